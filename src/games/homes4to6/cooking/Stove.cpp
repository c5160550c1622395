/*
 * Carries a cooking scene from lighting the stove to pouring and picking side dishes. The switch's
 * first tap sets `on_`, ends the hints and starts two timers on the scene, one for the flame's
 * sound and one for `onLit`. The hint methods check that flag and need the switch that `init` has
 * bound. `pour` takes over a skeleton, such as one from `addPourer`, and steps it through its
 * animations with one completion listener.
 */
#include "games/homes4to6/cooking/Stove.h"

#include "engine/skeleton/SkeletonAtlas.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "framework/utils/HXUtils.h"

#include <set>

namespace kovra {

namespace {

// What the lit switch adds to the name of its picture.
constexpr char litSuffix[] = "on";

} // namespace

bool StoveSwitch::init(PBase* scene, std::string clickSound, std::string flameSound,
                       std::function<void()> onLit, std::function<void()> onPressed) {
    scene_ = scene;
    switch_ = scene->getSceneJson()->getSubSprite("switch");
    if (!switch_) return false;
    // A tap or `resumeHint` can cut the pulse off at any size, so the size to return to is saved
    // first.
    switch_->saveCurrentScale();
    switch_->noClickMoveEffect()->setOnClick([=, this] {
        // Tested and set in one step, so a second tap cannot start the sounds and timers again.
        if (std::exchange(on_, true)) return;
        if (onPressed) onPressed();
        scene_->hideFingerTips();
        scene_->stopHandMoveGuide();
        switch_->stopAllActions();
        switch_->restoreSavedScale();
        switch_->loadSpriteTextureAddSuffix("_", litSuffix);
        Common::sound.play(clickSound);
        scene_->runAction(after(0.1f, [flameSound] { Common::sound.play(flameSound); }));
        scene_->runAction(after(1.5f, onLit));
    });
    return true;
}

Pictures StoveSwitch::pictures() const {
    if (!switch_) return {};
    return {HXUtils::addFileSuffix(switch_->getSpriteFileName(), "_", litSuffix)};
}

void StoveSwitch::showFingerOnSwitcher() {
    if (on_) return;
    const Vec2 place = switch_->worldPosition();
    scene_->moveFingerTipsWithRotation(place + Vec2(100, 100), place + Vec2(50, 40), 1000, 0, 1, 255);
    switch_->runAction(forever(after(1.5f, [this] { pulseOnce(switch_); })));
}

void StoveSwitch::resumeHint() {
    // Without this, the loop of an earlier hint would go on beside the one that
    // `showFingerOnSwitcher` starts.
    switch_->stopAllActions();
    switch_->restoreSavedScale();
    scene_->scheduleOnce("showFingerOnSwitcher", 3, [this] { showFingerOnSwitcher(); });
}

Pictures pourerPictures(const std::string& name) {
    Pictures pages;
    if (const auto atlas = SkeletonAtlas::load(name + ".atlas")) pages.addAll(atlas->pagePaths());
    return pages;
}

HXSkeletonAnimation* addPourer(const std::string& name, Node* parent, int z, const Node* vessel) {
    HXSkeletonAnimation* pourer = HXSkeletonAnimation::createWithFile(name);
    if (!pourer) return nullptr;
    pourer->setPosition(parent->toNode(vessel->worldPosition()));
    parent->addChild(pourer, z);
    return pourer;
}

void pour(HXSkeletonAnimation* pourer, const std::string& stem, int loops, std::function<void()> atEnd,
          std::function<void()> onFlow) {
    pourer->playAnimation(stem + "01");
    // Serves all three stages and tells them apart by the animation that has just ended. With
    // `loops` 3, "02" goes on after counts 1 and 2, and count 3 starts "03".
    pourer->setCompleteListener([=](int, int loopsDone) {
        const std::string ended = pourer->getAnimationName();
        if (ended == stem + "01") {
            pourer->playAnimation(stem + "02", true);
            if (onFlow) onFlow();
        } else if (ended == stem + "03") {
            atEnd();
        } else if (loopsDone >= loops) {
            pourer->playAnimation(stem + "03");
        }
    });
}

bool SideDishPicks::add(int item) {
    if (isComplete()) return false;
    picks_.push_back(item);
    return true;
}

ProgressStar SideDishPicks::stars() const {
    // Picks 4, 4 give 1 and picks 4, 7, 4 give 2; a lone pick gives 0.
    return picks_.size() < 2 ? 0 : static_cast<int>(std::set(picks_.begin(), picks_.end()).size());
}

} // namespace kovra
