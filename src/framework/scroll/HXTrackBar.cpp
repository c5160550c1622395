/*
 * Draws a row of dots tagged with their index and lays a marker over the selected one, which is
 * hidden meanwhile. A change of pictures or count goes through recreateSprites(), which throws the
 * row away and builds it anew with the marker hidden. A selection therefore has to follow a
 * rebuild before the marker shows.
 */
#include "framework/scroll/HXTrackBar.h"

#include "framework/nodes/HXSprite.h"

namespace kovra {

HXTrackBar* HXTrackBar::create() {
    return makeAndInit<HXTrackBar>();
}

bool HXTrackBar::init() {
    setIgnoresAnchorForPosition(false);
    setAnchor({0.5f, 0.5f});
    return HXLayer::init();
}

void HXTrackBar::setSpriteFile(const std::string& dotFile, const std::string& markerFile, float scale,
                               float spacing) {
    dotFile_ = dotFile;
    markerFile_ = markerFile;
    dotScale_ = scale;
    spacing_ = spacing;
    recreateSprites();
}

void HXTrackBar::setCount(int count) {
    if (count <= 0) return;
    count_ = count;
    recreateSprites();
    // With a count of 1 no dot has this index, and the call changes nothing.
    setSelectIndex(1);
}

Node* HXTrackBar::createSprite(const std::string& file) const {
    HXSprite* sprite = HXSprite::create(file);
    if (!sprite) return nullptr;
    sprite->setScale(dotScale_);
    sprite->setAnchor({0, 0});
    return sprite;
}

void HXTrackBar::recreateSprites() {
    removeAllChildren();
    // Cleared before the early returns, so setSelectIndex() does nothing while the row is
    // incomplete.
    marker_ = nullptr;
    if (count_ <= 0 || dotFile_.empty()) return;
    Node* marker = createSprite(markerFile_);
    if (!marker) return;
    // The marker's scaled size sets the grid for the dots too. Four dots at a width of 20 and a
    // spacing of 5 stand at 0, 25, 50 and 75, and the row is 95 wide.
    const Size cell = marker->boundingBox().size();
    const float step = cell.width + spacing_;
    for (int i = 0; i < count_; ++i) {
        Node* dot = createSprite(dotFile_);
        if (!dot) return;
        dot->setPosition(static_cast<float>(i) * step, 0);
        addChild(dot, 0, i);
    }
    marker->setVisible(false);
    addChild(marker, 1);
    marker_ = marker;
    setContentSize({static_cast<float>(count_) * step - spacing_, cell.height});
}

void HXTrackBar::setSelectIndex(int index) {
    Node* dot = index >= 0 ? childWithTag(index) : nullptr;
    if (!dot || !marker_) return;
    // The former dot is shown before the new one is hidden; the other way round, selecting the
    // same index twice would leave the dot visible under the marker.
    if (Node* previous = childWithTag(selectedIndex_)) previous->setVisible(true);
    marker_->setVisible(true);
    marker_->setPosition(dot->position());
    dot->setVisible(false);
    selectedIndex_ = index;
}

HXTrackBar* HXTrackBar::clone(bool, bool) {
    HXTrackBar* copy = create();
    copyProperties(this, copy, true);
    // Set directly, so that the row is built just once, by setSpriteFile().
    copy->count_ = count_;
    copy->setSpriteFile(dotFile_, markerFile_, dotScale_, spacing_);
    copy->setSelectIndex(selectedIndex_);
    return copy;
}

} // namespace kovra
