/*
 * Loads a character's skeleton by its row in the model table and runs it on the main track, where
 * one named animation loops and others can give way to it again once they finish. Standby fidgets,
 * started by a timer or a tap, begin only while that animation is playing, so they do not cut into
 * another one. Animations started here go through playAnimation, which adds the heroine's bound
 * voices; standby sounds take a separate path that playSound_ can mute. Completions and clicks
 * reach derived classes through virtual hooks.
 */
#include "core/characters/ModelBase.h"

#include "core/app/Common.h"
#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "framework/utils/HXUtils.h"
#include "tables/ModelTemplate.h"

namespace kovra {

namespace {

constexpr int skeletonZ = 10;
constexpr int heartsZ = 2000;
constexpr int draggedZ = 99998;
constexpr char standbyTimer[] = "standby";
constexpr Rect humanBody{-135, 70, 280, 500};

constexpr std::pair<const char*, const char*> heroineVoices[] = {
    {"aniSmile", "Common:0025_princess"},      {"aniWave", "Common:0026_princess"},
    {"aniHappy", "Common:0027_princess"},      {"aniIdle2", "Common:0028_princess"},
    {"aniCoversmile", "Common:0029_princess"}, {"aniLookdown", "Common:0030_princess"},
    {"aniLookdown2", "Common:0031_princess"},  {"aniLookup", "Common:0032_princess"},
    {"aniSalute", "Common:0033_princess"},     {"aniHair", "Common:0034_princess"},
    {"aniNod", "Common:0037_princess"},
};

const char* greetingOf(int modelType) {
    switch (modelType) {
    case ModelTemplate::Prince: return "Common:0039_prince";
    case ModelTemplate::Princess: return "Common:0038_otherprincess";
    case ModelTemplate::Cat: return "Common:0035";
    case ModelTemplate::Dog: return "Common:0036";
    default: return nullptr;
    }
}

} // namespace

bool ModelBase::init() {
    if (!HXLayer::init()) return false;
    setContentSize(layerSize);
    setIgnoresAnchorForPosition(false);

    const auto* row = ConfigDataTemplate<ModelTemplate>::find(fmt::format("model{}", modelNo_));
    auto* skeleton = row ? HXSkeletonAnimation::createWithFile(row->jsonFile, row->atlasFile) : nullptr;
    if (!skeleton) {
        logError("ModelBase: model {} cannot be loaded", modelNo_);
        return false;
    }
    modelType_ = row->modelType;
    isAnimal_ = row->isAnimal;
    useSkeleton(skeleton, row->skinName);
    return true;
}

// The old skeleton takes its listeners, position and skin with it, so each new one is wired from
// scratch. The touch rectangle and click handler from fidgetWhenTapped are not set again here.
void ModelBase::useSkeleton(HXSkeletonAnimation* skeleton, const std::string& skin) {
    if (skeleton_) skeleton_->removeFromParent();
    skeleton_ = skeleton;
    skeleton_->setPosition(skeletonPosition);
    skeleton_->setCompleteListener(
        [this](int track, int loopCount) { onCompletedListener(track, loopCount); });
    skeleton_->setToSetupPose();
    skeleton_->setSkin(skin);
    skeleton_->setTouchSwallowsTouches(false);
    skeleton_->noClickMoveEffect()->setOnClick(
        [this](Node* node, HXTouchEvent* event) { onClickSkeleton(node, event); });
    addChild(skeleton_, skeletonZ);
}

void ModelBase::onEnter() {
    HXLayer::onEnter();
    // The observer captures this, so onExit must forget it. Entering again does not turn
    // playSound_ back on.
    notifications().observe(this, "showcompleted", [this](Object*) { playSound_ = false; });
}

void ModelBase::onExit() {
    notifications().forget(this);
    HXLayer::onExit();
}

// Compares with playNameWithChannel1_, not with the idleAnimation constant: a model whose return
// animation has another name counts as idling only in that one.
bool ModelBase::isIdling() const {
    return skeleton_->getPlayingAnimationName(mainTrack) == playNameWithChannel1_;
}

TrackHandle ModelBase::playAnimation(const std::string& name, bool loop, int track) {
    playModelAniBindSound(name);
    return skeleton_->playAnimation(name, loop, track);
}

// Drops the last pick before drawing, so {"a", "b"} after "a" must give "b". A single name is kept
// and may repeat. An empty list returns the previous pick, which is an empty string if there was
// none.
std::string ModelBase::playRandomAnimal(Names names) {
    if (names.size() > 1) std::erase(names, lastPlayRanAni_);
    if (!names.empty()) lastPlayRanAni_ = names[HXUtils::randomInt(names.size())];
    return lastPlayRanAni_;
}

void ModelBase::playStandbyAnimation(Names animations, Names sounds, float interval) {
    setStandbyAnimation(std::move(animations));
    setStandbySound(std::move(sounds));
    startPlayStandByAnimationAndSound(interval);
}

void ModelBase::startPlayStandByAnimationAndSound(float interval) {
    schedule(standbyTimer, interval, [this](float) { startPlayStandbyAnimation(); });
}

void ModelBase::stopStandbyAnimation() {
    unschedule(standbyTimer);
}

void ModelBase::playStandby(bool withSound) {
    if (randomFindStandByAniIndex()) playCurAggreagteAniAndSound(standbyIndex_, false, mainTrack, withSound);
}

// Draws again until the index differs from the last one; the count > 1 test keeps a single
// animation from looping here forever. The index stays untouched when the model is not idling.
bool ModelBase::randomFindStandByAniIndex() {
    const int count = standbyAnimations_.size();
    if (count == 0 || !isIdling()) return false;
    const int last = standbyIndex_;
    do standbyIndex_ = HXUtils::randomInt(count);
    while (count > 1 && standbyIndex_ == last);
    return true;
}

// Checks idling and the index itself, because callers can also come here directly with their own
// index. With three animations, three sounds are matched by index, one sound serves them all, and
// two sounds give silence.
void ModelBase::playCurAggreagteAniAndSound(int index, bool loop, int track, bool withSound) {
    if (!isIdling() || index < 0 || index >= std::ssize(standbyAnimations_)) return;
    playAnimation(standbyAnimations_[index], loop, track);
    if (!withSound) return;
    if (standbySounds_.size() == standbyAnimations_.size())
        playSoundWithPlayAni(standbySounds_[index]);
    else
        playStandbyOneSoundEach();
}

void ModelBase::playStandbyOneSoundEach() {
    if (standbySounds_.size() == 1) playSoundWithPlayAni(standbySounds_.front());
}

void ModelBase::playSoundWithPlayAni(const std::string& id) const {
    if (playSound_) Common::sound.play(id);
}

void ModelBase::playModelAniBindSound(const std::string& animation) const {
    if (modelNo_ != Heroine || !soundIsBindAni_) return;
    for (const auto& [name, voice] : heroineVoices) {
        if (animation == name) Common::sound.play(voice);
    }
}

void ModelBase::playSoundWhenPutIntoScene() const {
    if (const char* greeting = greetingOf(modelType_)) Common::sound.play(greeting);
}

void ModelBase::initMoveEventWithPhoto() {
    setMoveAble(true);
    // The press effect would let the limbs show through the clothes.
    noClickMoveEffect();
    // The model is raised as soon as the touch is accepted, so it is drawn over its siblings while
    // dragged. This class does not lower it again afterwards.
    setOnTouchAble([this] {
        setZ(draggedZ);
        return true;
    });
    setOnTouchEnded([this](Node* node, HXTouchEvent* event) { doEventModelTouchEndCallBack(node, event); });
}

void ModelBase::doEventModelTouchEndCallBack(Node* node, HXTouchEvent* event) {
    // Calls a copy, so that the callback may replace or clear modelTouchEndCallBack_ while it
    // runs.
    if (const HXTouchCallback callback = modelTouchEndCallBack_) callback(node, event);
}

void ModelBase::setFoodCallback(FoodCallback callback, std::string slot, std::string file, bool flag) {
    foodCallback_ = std::move(callback);
    foodSlotName_ = std::move(slot);
    foodFileName_ = std::move(file);
    foodFlag_ = flag;
}

bool ModelBase::reportFood(const SkeletonEvent& event) {
    if (!foodCallback_ || event.name != "food" || !event.stringValue) return false;
    // The callback and both strings are copied because the callback may call setFoodCallback,
    // which would overwrite them in the middle of the call.
    const FoodCallback callback = foodCallback_;
    callback(skeleton_, std::string(foodSlotName_), std::string(foodFileName_), foodFlag_);
    foodFlag_ = !foodFlag_;
    return true;
}

void ModelBase::playParticleWithFace(Vec2 offset) {
    // The base point lies 350 above skeletonPosition; an offset of (0, -50) puts the hearts at
    // (681, 684).
    HXUtils::playParticle("particles/love.plist", this, heartsZ, true, false, Vec2(681, 734) + offset);
}

void ModelBase::startIdling() {
    if (playIdle_) playAnimation(idleAnimation, true, mainTrack);
}

// Only the first completion on the main track counts. The return animation completes its own loops
// too, and the name check keeps it from being restarted then. Without a return name the model
// stays as the finished animation left it.
void ModelBase::returnToIdle(int track, int loopCount) {
    if (track != mainTrack || loopCount != 1 || playNameWithChannel1_.empty()) return;
    if (skeleton_->getAnimationName(mainTrack) != playNameWithChannel1_)
        playAnimation(playNameWithChannel1_, true, mainTrack);
}

void ModelBase::fidgetWhenTapped() {
    skeleton_->setCustomizeTouchRect(humanBody);
    skeleton_->setOnClick([this] {
        // The size is read at the tap, so the standby list may be set after this wiring. With
        // fewer than two animations a tap does nothing.
        if (standbyAnimations_.size() >= 2) startPlayClickStandbyAnimation();
    });
}

} // namespace kovra
