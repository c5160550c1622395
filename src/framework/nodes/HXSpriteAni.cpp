#include "framework/nodes/HXSpriteAni.h"

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

HXSpriteAni* HXSpriteAni::create(const std::string& file) {
    auto* sprite = make<HXSpriteAni>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

void HXSpriteAni::initAni(const std::string& prefix, int count, float delayPerFrame, unsigned loops,
                          bool restoreOriginalFrame, int startIndex, int digits) {
    stopAllActions();
    animation_ = makeRef<FrameAnimation>();
    animation_->delayPerFrame = delayPerFrame;
    animation_->loops = loops;
    animation_->restoresOriginalFrame = restoreOriginalFrame;
    for (const std::string& file : HXUtils::createFileList(prefix, count, startIndex, digits)) {
        if (Texture* texture = TextureCache::instance().load(file)) {
            animation_->frames.push_back(SpriteFrame::whole(texture));
        }
    }
}

void HXSpriteAni::playAni(bool endless, bool restoreFirst, bool reverse) {
    if (!animation_ || animation_->frames.empty()) return stopAni(restoreFirst);
    Action* once = animate(reverse ? animation_->reversed() : animation_.get());
    playAni(endless ? forever(once) : once, restoreFirst);
}

void HXSpriteAni::playAni(Action* action, bool restoreFirst) {
    stopAni(restoreFirst);
    runAction(action, frameAnimationTag);
}

void HXSpriteAni::stopAni(bool restore) {
    stopActionsWithTag(frameAnimationTag);
    if (restore) restoreToOriginalFrame();
}

} // namespace kovra
