// Changing a list after it was built, and its backgrounds.
#include "engine/actions/Actions.h"
#include "framework/scroll/HXScrollLayer.h"
#include "framework/utils/HXUtils.h"

#include <algorithm>

namespace kovra {
namespace {

constexpr int backgroundZ = -1000;

// Runs once an entry has come to rest, after its slide or after joining the list, so the saved
// position is never one from halfway through a move.
void savePosition(Node* node) {
    HXBase::convertToHXBase(node)->saveCurrentPosition();
}

} // namespace

// Shared by all lists and only ever counted up, so edits that overlap in time get different
// schedule keys and one doesn't take the place of another.
int HXScrollLayer::s_scheduleNo = 0;

// The entry is in items_ at once, so counts and later edits see it immediately, but its node joins
// the list only after wait + duration. An index outside the list is clamped: 9 in a list of 4
// appends. Without an item or a content node nothing changes, the callback never runs and a zero
// vector comes back.
Vec2 HXScrollLayer::insertItem(int index, HXScrollItem* item, float duration, ListCallback callback,
                               float wait) {
    const Ref<Node> node = item ? item->getContentNode() : nullptr;
    if (!node) return {};
    index = std::clamp(index, 0, getItemCount());
    items_.emplace(items_.begin() + index, item);
    // Has to follow the emplace, because insertionPoint() reads items_[index] and compares the
    // index with the new count.
    const Vec2 place = insertionPoint(index);
    node->setTag(index);
    // The entries that stood at index and beyond are now one further on, so the slide starts
    // behind the new one.
    slideEntriesFrom(index + 1, 1, along(item->getSize()), duration, wait);
    // The captured Ref keeps the node alive until the scheduled call. A node that is already a
    // child stays attached, and only its coordinate along the scroll axis is replaced.
    const auto join = [this, node, place] {
        if (node->parent() != this) {
            node->removeFromParent(false);
            addChild(node);
        }
        Vec2 position = node->position();
        position[axis()] = place[axis()];
        node->setPosition(position);
        savePosition(node);
    };
    finishEditLater("scrollInsertItemKey", wait + duration, join, std::move(callback));
    return place;
}

Vec2 HXScrollLayer::addItem(HXScrollItem* item, float duration, ListCallback callback, float wait) {
    return insertItem(getItemCount(), item, duration, std::move(callback), wait);
}

// The first and the last entry stand flush with their end of the list, the others in the middle of their
// cells.
Vec2 HXScrollLayer::insertionPoint(int index) const {
    const HXScrollItem& item = *items_[index];
    const float cell = along(item.getSize());
    const float content = along(item.getContentBase()->getContentScaleSize());
    // With a cell of 100 and a content of 60 the offset is 30 for the first entry, 70 for the last
    // and 50 for those between. A lone entry counts as the first.
    float offset = cell / 2;
    if (index == 0) {
        offset = content / 2;
    } else if (index == getItemCount() - 1) {
        offset = cell - content / 2;
    }
    const float start = leadingEdge(builtFromSubNodes_ ? Rect(Vec2(), contentSize()) : scrollRect_);
    Vec2 point = item.getContentNode()->position();
    point[axis()] = start + forward() * (lengthBefore(index, 0) + offset);
    return point;
}

void HXScrollLayer::removeItem(int index, float duration, bool removeNode, ListCallback callback) {
    // This reference keeps the item alive after the erase, since its size and node are still
    // needed below.
    const Ref<HXScrollItem> item = getItem(index);
    if (!item) return;
    items_.erase(items_.begin() + index);
    // After the erase, index already names the entry that followed. With a size of 100 and a gap
    // of 10, it and those behind it move back by 110.
    slideEntriesFrom(index, -1, -(along(item->getSize()) + itemSpace_), duration, 0);
    if (removeNode && item->getContentNode()) item->getContentNode()->removeFromParent();
    finishEditLater("scrollRemoveItemKey", duration, {}, std::move(callback));
}

void HXScrollLayer::removeItem(HXScrollItem* item, float duration, bool removeNode, ListCallback callback) {
    const auto found = std::ranges::find(items_, item, &Ref<HXScrollItem>::get);
    removeItem(static_cast<int>(found - items_.begin()), duration, removeNode, std::move(callback));
}

void HXScrollLayer::removeItem(Node* node, float duration, bool removeNode, ListCallback callback) {
    removeItem(getItemIndex(node), duration, removeNode, std::move(callback));
}

// Tags change at once and positions only over time, so during the slide a tag already tells the
// new index. Entries without a node are passed over.
void HXScrollLayer::slideEntriesFrom(int index, int tagStep, float distance, float duration, float wait) {
    Vec2 shift;
    shift[axis()] = forward() * distance;
    for (; index < getItemCount(); ++index) {
        Node* node = items_[index]->getContentNode();
        if (!node) continue;
        node->setTag(node->tag() + tagStep);
        node->runAction(sequence(delay(wait), moveBy(duration, shift), callOnNode(savePosition)));
    }
}

// The order matters: the step completes the edit, then the length and resting place are worked out
// from it, and only then does the callback see the list.
void HXScrollLayer::finishEditLater(const std::string& key, float wait, std::function<void()> step,
                                    ListCallback callback) {
    scheduleOnce(HXUtils::stringAddInt(key, ++s_scheduleNo), wait, [this, step, callback] {
        if (step) step();
        refreshScrollContent();
        if (callback) callback(this);
    });
}

void HXScrollLayer::refreshScrollContent() {
    contentLength_ = lengthBefore(getItemCount(), itemSpace_) * axisScale();
    // A changed length moves the limits, so the list may have to be pulled back inside them. While
    // paused it stays where it is and only the length is updated.
    if (!scrollPaused_) updateScrollPosition();
}

void HXScrollLayer::setBackground(HXBase* background, float x, float y) {
    if (scrollBackground_) scrollBackground_->removeFromParent();
    scrollBackground_ = background ? background->nodeInstance() : nullptr;
    if (!background) return;
    scrollBackground_->setPosition(x, y);
    addChild(scrollBackground_, backgroundZ);
}

void HXScrollLayer::lockLayerJsonBackground() {
    if (hasProtectedNode()) startUpdates();
}

void HXScrollLayer::update(float dt) {
    HXLayer::update(dt);
    if (!hasProtectedNode()) return;
    // The window is fixed in the parent's space while the pieces live in the moving list's. For an
    // unscaled list and a window centre at 200, a piece goes to 170 when the list is at 30 and to
    // 150 when it is at 50, so it seems to stand still.
    const Vec2 windowCenter = transformPoint(invert(nodeToParent()), scrollRect_.center());
    for (Node* piece : getProtectedNode()->children()) {
        if (piece->tag() == backgroundTag) piece->setPosition(windowCenter);
    }
}

} // namespace kovra
