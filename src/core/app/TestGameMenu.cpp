/*
 * Lays out one text item for each scene number and shows the layer in a modal dialog on the
 * running scene. A tap on an item starts a normal Loading change.
 */
#include "core/app/TestGameMenu.h"

#include "core/app/Common.h"
#include "core/app/Loading.h"
#include "engine/text/TextMenu.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {

namespace {

constexpr int columns = 3;
constexpr Size cell{300, 50};
constexpr Size grid{900, 450};

} // namespace

void TestGameMenu::show() {
    KRModalDialog* dialog = KRModalDialog::create(makeAndInit<TestGameMenu>(), true);
    director().runningScene()->addChild(dialog);
    dialog->show(KRModalDialog::Animation::FadeAndScale);
}

bool TestGameMenu::init() {
    if (!HXLayer::init()) return false;
    const Vec2 middle = windowSize().center();
    // The centre of the top left cell: 300 left of the middle and 225 above it.
    const Vec2 first = middle + Vec2((cell.width - grid.width) / 2, grid.height / 2);

    Label* title = Label::createWithSystemFont("Test Menu", "", 28);
    title->setPosition(middle.x, first.y + 100);
    addChild(title);

    TextMenu* menu = TextMenu::create();
    Vec2 place;
    for (int i = 0; i < static_cast<int>(GameNumber::WorldMap); ++i) {
        // Skips None: i runs from 0 to 24, the numbers from 1 to 25.
        const GameNumber number{i + 1};
        // Item 4 is in column 1 of row 1, so 300 right of and 50 below the first.
        place = first + Vec2(i % columns, -(i / columns)) * cell.toVec();
        menu->addItem(Common::getGameName(number), place, [number](Label*) { onMenuItemClick(number); });
    }
    // place still holds the last item's position, so Back stays below the grid however many rows
    // there are.
    menu->addItem("Back", {middle.x, place.y - 100}, [this](Label*) { onMenuItemBackClick(); });
    addChild(menu);
    return true;
}

void TestGameMenu::onMenuItemClick(GameNumber number) {
    if (PLoader::getLoader(number)) Loading::gotoScene(number);
}

void TestGameMenu::onMenuItemBackClick() {
    if (auto* dialog = dynamic_cast<KRModalDialog*>(parent())) dialog->close();
}

} // namespace kovra
