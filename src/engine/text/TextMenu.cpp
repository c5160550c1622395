/*
 * Turns touches into taps on text labels. The listener set up in init claims a touch only when it
 * begins on a visible item, follows the finger through itemAt and highlight, and runs the item's
 * callback when the touch ends on one.
 */
#include "engine/text/TextMenu.h"

#include "engine/input/Input.h"

namespace kovra {
namespace {

constexpr float itemFontSize = 32;
constexpr float pressedScale = 1.2f;

} // namespace

TextMenu* TextMenu::create() {
    return makeAndInit<TextMenu>();
}

bool TextMenu::init() {
    auto* listener = make<TouchListener>();
    listener->swallows = true;
    listener->began = [this](const Touch& touch) {
        const Item* item = isVisibleInTree() ? itemAt(touch.location) : nullptr;
        highlight(item);
        return item != nullptr;
    };
    listener->moved = [this](const Touch& touch) { highlight(itemAt(touch.location)); };
    listener->cancelled = [this](const Touch&) { highlight(nullptr); };
    listener->ended = [this](const Touch& touch) {
        const Item* found = itemAt(touch.location);
        highlight(nullptr);
        if (!found || !found->onTap) return;
        // A copy, because the callback may add items: items_ could then reallocate and leave found
        // dangling while its function is still running.
        const Item item = *found;
        item.onTap(item.label);
    };
    input().add(listener, this);
    return true;
}

Label* TextMenu::addItem(const std::string& text, Vec2 position, std::function<void(Label*)> onTap) {
    Label* label = Label::createWithSystemFont(text, "", itemFontSize);
    label->setPosition(position);
    addChild(label);
    items_.push_back({label, std::move(onTap)});
    return label;
}

// Where boxes overlap, the item added first wins. The pointer holds only until items_ next
// changes.
const TextMenu::Item* TextMenu::itemAt(Vec2 worldPoint) const {
    for (const Item& item : items_)
        if (item.label->isVisible() && item.label->worldBox().contains(worldPoint)) return &item;
    return nullptr;
}

// Compares addresses, so null matches no item and puts each label back to scale 1.
void TextMenu::highlight(const Item* pressed) {
    for (const Item& item : items_) item.label->setScale(&item == pressed ? pressedScale : 1);
}

} // namespace kovra
