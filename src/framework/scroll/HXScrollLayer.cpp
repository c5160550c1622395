// Building a list, its range and its entries.
#include "framework/scroll/HXScrollLayer.h"

#include <algorithm>

namespace kovra {

HXScrollLayer::HXScrollLayer(bool horizontal) {
    setMoveAble(true);
    setRelativeMove(false);
    setHorizontalMove(horizontal);
    setVerticalMove(!horizontal);
    setMoveEffect(false);
}

void HXScrollLayer::initWithItems(const HXScrollItems& items, const Rect& scrollRect,
                                  std::optional<Rect> touchRect, bool lazyLoad, int effectOpacity,
                                  Rgb effectColor, bool clickAble, bool itemTouchRect, bool clip, float space,
                                  float firstSpace) {
    // Removed nodes live to the end of the frame, so the list's own entries survive this.
    removeAllChildren();
    scrollBackground_ = nullptr;
    items_ = items;
    std::erase_if(items_, [](const HXScrollItem* item) { return !item || !item->getContentNode(); });
    builtFromSubNodes_ = false;
    lazyLoad_ = lazyLoad;
    itemSpace_ = std::max(space, 0.0f);
    selectedItem_ = -1;
    preSelectedItem_ = -2;
    useRects(scrollRect, touchRect.value_or(scrollRect));
    if (items_.empty()) return;
    if (clip) setClipArea(scrollRect_, true);

    float cursor = leadingEdge(scrollRect_) + forward() * firstSpace;
    for (int index = 0; index < getItemCount(); ++index) {
        const HXScrollItem& item = *items_[index];
        HXBase& entry = *item.getContentBase();
        const float offset = placeInCell(item, cursor);
        cursor += forward() * (along(item.getSize()) + itemSpace_);
        entry.saveCurrentProperties();
        shareTouchesWith(entry);
        setUpTaps(entry, clickAble || selectOnClick, effectOpacity, effectColor);
        if (itemTouchRect && entry.getHXInstanceType() == HXInstanceType::Layer) {
            entry.setCustomizeTouchRect(cellTouchRect(item, offset), true);
        }
        item.getContentNode()->setTag(index);
        addChild(item.getContentNode());
    }
    contentLength_ = lengthBefore(getItemCount(), itemSpace_) * axisScale();
    resetPages();
}

// Returns how far the node stands from the start of its cell.
float HXScrollLayer::placeInCell(const HXScrollItem& item, float cursor) const {
    Node* node = item.getContentNode();
    const float leadingAnchor = isHScrollbox() ? 0 : 1;
    Vec2 anchor = node->anchor();
    if (itemSpace_ > 0) {
        anchor[axis()] = leadingAnchor;
        node->setAnchor(anchor);
    }
    const float offset = along(item.getSize()) * forward() * (anchor[axis()] - leadingAnchor);
    Vec2 position = node->position();
    position[axis()] = cursor + forward() * offset;
    node->setPosition(position);
    return offset;
}

Rect HXScrollLayer::cellTouchRect(const HXScrollItem& item, float offset) const {
    const Vec2 corner = touchRect_.origin() - item.getContentNode()->position();
    if (isHScrollbox()) return {-offset, corner.y, item.getWidth(), touchRect_.height};
    return {corner.x, -offset, touchRect_.width, item.getHeight()};
}

// The list must see every touch that an entry takes, and see it second.
void HXScrollLayer::shareTouchesWith(HXBase& entry) const {
    entry.setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0) entry.setTouchPriority(getTouchPriority() - 1);
}

void HXScrollLayer::setUpTaps(HXBase& entry, bool clickAble, int effectOpacity, Rgb effectColor) {
    entry.setClickAble(clickAble);
    if (effectOpacity == 255 && effectColor == Rgb::white()) {
        entry.noClickMoveEffect();
    } else {
        entry.setEffectOpacity(effectOpacity);
        entry.setEffectColor(effectColor);
    }
    if (!itemSelectedSuffix_.empty()) entry.setSelectedSpriteSuffix(itemSelectedSuffix_, itemSelectedFile_);
    if (!clickAble) return;
    // An entry that is taken out may outlive the list.
    entry.setOnClick([list = Weak<HXScrollLayer>(this)](Node* node, HXTouchEvent* event) {
        if (list) list->onItemClick(node, event);
    });
}

void HXScrollLayer::initWithSubNodes(bool clip) {
    builtFromSubNodes_ = true;
    useRects(boundingBox(), boundingBox());
    if (clip) setClipArea(scrollRect_, true);
    selectedItem_ = -1;
    preSelectedItem_ = -2;
    items_.clear();

    std::vector<Node*> nodes(children().begin(), children().end());
    std::ranges::stable_sort(nodes, {},
                             [this](const Node* node) { return forward() * node->position()[axis()]; });
    const auto nearEdge = [this](const Node* node) { return leadingEdge(node->boundingBox()); };
    const auto farEdge = [this](const Node* node) { return trailingEdge(node->boundingBox()); };
    const Node* previous = nullptr;
    std::optional<float> reach;
    for (size_t i = 0; i < nodes.size(); ++i) {
        Node* node = nodes[i];
        HXBase* entry = convertToHXBase(node);
        if (!entry) continue;
        shareTouchesWith(*entry);
        // Neighbouring cells meet in the middle of the gap.
        const float start =
            previous ? (farEdge(previous) + nearEdge(node)) / 2 : leadingEdge(getSelfRectInNode());
        const float end = i + 1 < nodes.size() ? (farEdge(node) + nearEdge(nodes[i + 1])) / 2 : farEdge(node);
        Vec2 cell = contentSize().toVec();
        cell[axis()] = forward() * (end - start);
        node->setTag(getItemCount());
        items_.push_back(HXScrollItem::create(entry, cell.x, cell.y));
        reach = std::max(reach.value_or(forward() * farEdge(node)), forward() * farEdge(node));
        previous = node;
    }
    contentLength_ = reach ? std::max(0.0f, *reach * axisScale() + (isHScrollbox() ? 0 : windowLength())) : 0;
    startPosition_ = position();
    resetPages();
}

void HXScrollLayer::setSpriteItemSelectedSuffix(const std::string& suffix, const std::string& file) {
    itemSelectedSuffix_ = suffix;
    itemSelectedFile_ = file;
}

void HXScrollLayer::useRects(const Rect& scrollRect, const Rect& touchRect) {
    scrollRect_ = scrollRect;
    touchRect_ = touchRect;
    setCustomizeTouchRect(touchRect_, true);
}

void HXScrollLayer::setScrollRect(const Rect& rect) {
    const bool clipped = isClipAreaEnabled();
    setClipArea(rect, true);
    setClipEnabled(clipped);
    useRects(rect, rect);
    updateScrollPosition();
}

void HXScrollLayer::resetScrollRectWithBoundingBox() {
    startPosition_ = position();
    setScrollRect(boundingBox());
}

void HXScrollLayer::setScrollFirstLastSpace(float first, float last) {
    firstScrollSpace_ = first;
    lastScrollSpace_ = last;
    updateScrollPosition();
}

void HXScrollLayer::setScrollContentLength(float length) {
    contentLength_ = length;
}

void HXScrollLayer::setLimitScroll(bool limited, float afterMax, float beforeMin) {
    constexpr float far = 10000;
    limitScroll_ = limited;
    if (!limited) return setMoveAbleRect({});
    const float low = getMinPosition() - beforeMin;
    const float length = getMaxPosition() + afterMax - low;
    setMoveAbleRect(isHScrollbox() ? Rect(low, -far, length, 2 * far) : Rect(-far, low, 2 * far, length));
}

float HXScrollLayer::getMinPosition() const {
    return startPosition_[axis()] - (isHScrollbox() ? hiddenLength() + lastScrollSpace_ : firstScrollSpace_);
}

float HXScrollLayer::getMaxPosition() const {
    return startPosition_[axis()] + (isHScrollbox() ? firstScrollSpace_ : hiddenLength() + lastScrollSpace_);
}

Vec2 HXScrollLayer::getLastPagePosition() const {
    return positionAt(isHScrollbox() ? getMinPosition() : getMaxPosition());
}

float HXScrollLayer::getItemScrollPosition(int index) const {
    const float length = lengthBefore(index + 1, itemSpace_) * axisScale();
    return isHScrollbox() ? std::max(-length, getMinPosition()) : std::min(length, getMaxPosition());
}

Vec2 HXScrollLayer::positionAt(float coordinate) const {
    Vec2 point = position();
    point[axis()] = coordinate;
    return point;
}

float HXScrollLayer::lengthBefore(int index, float gap) const {
    float length = 0;
    for (int i = 0; i < std::min(index, getItemCount()); ++i) length += along(items_[i]->getSize()) + gap;
    return length;
}

HXScrollItem* HXScrollLayer::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[index].get() : nullptr;
}

HXBase* HXScrollLayer::entryAt(int index) const {
    const HXScrollItem* item = getItem(index);
    return item ? item->getContentBase() : nullptr;
}

void HXScrollLayer::setSelectedItem(int index) {
    preSelectedItem_ = selectedItem_;
    if (HXBase* previous = entryAt(preSelectedItem_)) previous->setIsSelected(false);
    selectedItem_ = index;
    if (HXBase* entry = entryAt(index)) entry->setIsSelected(true);
}

void HXScrollLayer::onItemClick(Node* node, HXTouchEvent* event) {
    if (!touchRect_.contains(worldToParent(event->touch.location))) return;
    if (selectOnClick) setSelectedItem(getItemIndex(node));
    if (const HXTouchCallback callback = onItemClick_) callback(node, event);
}

} // namespace kovra
