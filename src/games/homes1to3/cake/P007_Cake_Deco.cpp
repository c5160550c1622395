/*
 * Leads the player through four menus, one for the cream and three for decorations, and then
 * passes the cake on to the tea party. phase_ says which menu is in use, and the next button is
 * what moves it on. The menus are all created at set-up and parked, so that a change of step only
 * slides one out and another in.
 */
#include "games/homes1to3/cake/P007_Cake_Deco.h"

#include "core/scene/Usable.h"
#include "core/state/FirstTime.h"
#include "core/state/Food.h"
#include "core/state/GameManager.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::CakeDeco, sceneOf<P007_Cake_Deco>);

constexpr int knifeTag = 212;
constexpr int parkedKnifeZ = 1001;
constexpr int menuZ = 2000;
constexpr float menuGapSeconds = 0.8f;

// Both addMenu and scenePictures read these entries, so a menu and its list of pictures cannot
// disagree on prefix or count.
struct Menu {
    const char* prefix;
    int count;
};

// In the order of the steps.
constexpr Menu creamMenu{"P007_cream_", 9};
constexpr Menu decoAMenu{"P007_decoA_", 9};
constexpr Menu decoBMenu{"P007_decoB_", 9};
constexpr Menu decoCMenu{"P007_decoC_", 13};

} // namespace

bool P007_Cake_Deco::init() {
    // The menus come last because addMenu places them in sceneJson_.
    if (!PBase::init() || !initSceneJson() || !initRenderTexture() || !initScroller()) return false;
    // The star of the batter.
    setProgressStarNum(1, false);
    // With any other colour, cakeDone002 stays as the layout has it.
    if (GameManager::sharedGameManager()->getChocoColor() == "mixW") {
        sceneJson_->getSubNode("cakeDone002")->setVisible(true);
    }
    return true;
}

bool P007_Cake_Deco::initSceneJson() {
    if (!initSceneJson("game/json/p007_004.json")) return false;
    cream_ = sceneJson_->getSubSprite("cream");
    knifeCream_ = sceneJson_->getSubSprite("knifeCream");
    knife_ = sceneJson_->getSubSprite("knife");
    knife_->setTag(knifeTag);
    knife_->setZ(parkedKnifeZ);
    addListener(knife_);
    toppers_ = sceneJson_->getSubLayer("decoC");
    toppers_->setZ(decorationZ);
    for (const char* key : {"bg007", "bg017", "bg018", "bg019", "bg020", "bg021", "bg024", "bg025"}) {
        sceneJson_->setSubNodeOnClick(
            key, [](Node* prop, HXTouchEvent*) { playNodeScaleAni(prop, 1, 1.5f); },
            HXLayerJson::noPressEffect);
    }
    return true;
}

bool P007_Cake_Deco::initScroller() {
    // Asked once and shared, so that all four menus get the same answer.
    const bool rollIn = takeFirstTime(FirstTime::CakeMenus);
    creamMenu_ = addMenu(creamMenu.prefix, creamMenu.count, rollIn);
    decoAMenu_ = addMenu(decoAMenu.prefix, decoAMenu.count, rollIn);
    decoBMenu_ = addMenu(decoBMenu.prefix, decoBMenu.count, rollIn);
    decoCMenu_ = addMenu(decoCMenu.prefix, decoCMenu.count, rollIn);
    // Has to come before the handlers are set, which use the menus without a check.
    if (!creamMenu_ || !decoAMenu_ || !decoBMenu_ || !decoCMenu_) return false;
    creamMenu_->setClickScrollItemEvent([this](ScrollItem* cell) { onClickKnifeCreamScrollItem(cell); });
    creamMenu_->setClickCancelItemEvent([this] { onClickCancelScrollItem(); });
    bindDecorationMenus();
    return true;
}

ScrollLayer* P007_Cake_Deco::addMenu(const std::string& prefix, int count, bool rollIn) {
    ScrollLayer* menu = ScrollLayer::create(prefix, ScrollDragDir::Left, count, true, rollIn);
    if (!menu) return nullptr;
    menu->setPosition(ScrollLayer::parkingPlace(sceneJson_));
    // Saved after the menu has been moved, so that the place it remembers is the parking place.
    menu->saveCurrentPosition();
    sceneJson_->addChild(menu, menuZ);
    return menu;
}

void P007_Cake_Deco::onEnter() {
    PBase::onEnter();
    addTouchEventListener();
}

// What the menus' cells put on the cake, and a chosen cell's frame.
Pictures P007_Cake_Deco::scenePictures() const {
    Pictures pictures = PBase::scenePictures();
    for (const Menu& menu : {creamMenu, decoAMenu, decoBMenu, decoCMenu})
        pictures.add(ScrollLayer::pictures(menu.prefix, menu.count));
    return pictures;
}

void P007_Cake_Deco::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    runAction(after(0.5f, [this] { beginCreamStep(); }));
}

// Until this has run, phase_ is Entering and the next button changes no menu.
void P007_Cake_Deco::beginCreamStep() {
    Common::sound.play("P007:0015_princess");
    // Places the knife 250 from the right edge: at a width of 1024, that is x 774. The position
    // must be set before saveToolStatus, which would otherwise record the old one.
    knife_->setPositionWorld({visibleSize_.width - 250, knife_->position().y});
    knife_->setVisible(false);
    setUsable(knife_, false);
    saveToolStatus(knife_);
    creamMenu_->show(0.5f);
    phase_ = Phase::Cream;
}

void P007_Cake_Deco::onClickNextButton() {
    // Drops a press that follows too soon on the last, so that a double tap cannot skip a step.
    if (!HXUtils::canClick("click007next", 3000)) return;
    PBase::onClickNextButton();
    switch (phase_) {
    case Phase::Entering: break;
    case Phase::Cream:
        // Each case sets the new phase before it calls changeMenu, whose delayed part reads it.
        phase_ = Phase::DecoA;
        endCreamStep();
        changeMenu(creamMenu_, decoAMenu_);
        break;
    case Phase::DecoA:
        phase_ = Phase::DecoB;
        changeMenu(decoAMenu_, decoBMenu_);
        break;
    case Phase::DecoB:
        phase_ = Phase::DecoC;
        changeMenu(decoBMenu_, decoCMenu_);
        break;
    case Phase::DecoC: handOver(); break;
    }
}

// The old menu leaves in 0.5 seconds and the new one starts at 0.8, so the screen is free of menus
// for about 0.3 seconds. The phase is tested when the delay is over, by which time it is already
// that of the new menu: DecoA means the cream has just ended.
void P007_Cake_Deco::changeMenu(ScrollLayer* from, ScrollLayer* to) {
    from->moveOutSideScene(0.5f, false);
    runAction(after(menuGapSeconds, [this, to] {
        // After the cream the button is already on its way out.
        if (phase_ != Phase::DecoA) hideNextButton();
        to->show(0.5f);
    }));
}

// The cake travels on as a Food made from the cakeOK node and the number of stars reached.
void P007_Cake_Deco::handOver() {
    setEnabled(false, true);
    decoCMenu_->moveOutSideScene(0.5f, false);
    Common::sound.play("P007:0010_princess");
    Loading::gotoScene(GameNumber::TeaParty,
                       Food(FoodType::Cake, sceneJson_->getSubNode("cakeOK"), getProgressStarNum()));
}

void P007_Cake_Deco::onSnapshotBefore() {
    // Hidden before the base does its part, so that no menu gets into the picture.
    setMenusVisible(false);
    PBase::onSnapshotBefore();
}

void P007_Cake_Deco::onSnapshotClosed() {
    setMenusVisible(true);
    PBase::onSnapshotClosed();
}

// Switches all four alike. A menu that is not in use is kept out of view by its position, not by
// this flag, so showing them all brings back just the one in use.
void P007_Cake_Deco::setMenusVisible(bool visible) {
    for (const auto& menu : {creamMenu_, decoAMenu_, decoBMenu_, decoCMenu_}) menu->setVisible(visible);
}

} // namespace kovra
