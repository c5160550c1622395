/*
 * Loads the salon, puts the model into the layout and supplies the helpers that the washing and
 * styling steps share. init checks the layout's nodes before anything looks them up, then creates
 * the model and finally binds the washing tools. The model and the controls stay hidden until the
 * opening talk ends, and snapshots hide the controls again for a while.
 */
#include "games/homes4to6/salon/P008_Hair.h"

#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::HairSalon, sceneOf<P008_Hair>, P008_Hair::asyncLoadSceneResource);

constexpr char layoutFile[] = "game/json/p008.json";

} // namespace

void P008_Hair::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
    for (const std::string name : {"game/skeleton/p008/hair/hair", PrincessHairModel::styledSkeleton})
        HXSkeletonDataCache::getInstance()->addSkeletonDataAsync(name + ".json", name + ".atlas");
}

bool P008_Hair::init() {
    if (!PBase::init() || !initSceneJson(layoutFile) || !hasAllNodes() || !initModel()) return false;
    initPlayNpcAni();
    initHairToolEvent();
    return true;
}

// Later steps use these nodes without testing for null, so a name missing from the layout has to
// fail init here. A new node that is used in that way belongs in these lists, under the right
// kind.
bool P008_Hair::hasAllNodes() const {
    const auto all = [](std::initializer_list<const char*> names, auto find) {
        return std::ranges::all_of(names, find);
    };
    return all({"tool001", "tool002", "tool003", "tool1", "tool2", "tool3", "complete1", "complete2",
                "complete3", "lightstool"},
               [this](const char* name) { return sceneJson_->getSubSprite(name); }) &&
           all({"water", "spraytool", "style001", "style002", "style003", "style004"},
               [this](const char* name) { return sceneJson_->getSubSkeleton(name); }) &&
           all({"tool_layer", "layer", "stylelayer"},
               [this](const char* name) { return sceneJson_->getSubLayer(name); });
}

bool P008_Hair::initModel() {
    model_ = PrincessHairModel::create();
    if (!model_) return false;
    sceneJson_->replaceSubNode("kovra", model_, true);
    model_->setPrincessModelClickEvent();
    model_->getSkeleton()->setCustomizeTouchRect({-180, 180, 350, 900});
    model_->setPlayNameWithChannel1(ModelBase::idleAnimation);
    model_->setStandbyAnimation({"aniHaircomb", "aniHairwave01", "aniHairwave02", "aniIdle2", "aniIdle3"});
    model_->startPlayStandByAnimationAndSound(6);
    model_->playAnimation(ModelBase::idleAnimation, true, ModelBase::mainTrack);
    styledSkeletonData_ = HXSkeletonDataCache::getInstance()->getSkeletonData(
        fmt::format("{}.json", PrincessHairModel::styledSkeleton));
    model_->setVisible(false);
    setControlsVisible(false);
    // The result of replaceSubNode is not read; having a parent shows that the model really got
    // into the layout.
    return model_->parent() != nullptr;
}

void P008_Hair::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    Common::sound.play("P008:0007_princess");
    model_->setVisible(true);
    setControlsVisible(true);
}

void P008_Hair::setControlsVisible(bool visible) {
    // There is no menu during washing, so menu_ may be null. The tool layer was checked in init.
    if (menu_) menu_->setVisible(visible);
    sceneJson_->getSubNode("tool_layer")->setVisible(visible);
}

void P008_Hair::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    setControlsVisible(false);
}

void P008_Hair::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    setControlsVisible(true);
}

void P008_Hair::playParticleAndEffectFromToolShowed(Node* tool) {
    // A tool can be offered again before its last burst is gone, so the old one is removed first.
    tool->removeChildWithTag(defaultParticleTag);
    playParticle("particles/wand.plist", tool, tool->contentSize().center(), heldZ, defaultParticleTag);
    playNodeScaleAni(tool, 1, 1.5f);
    playSuspenEffect(tool, 1);
}

void P008_Hair::showEffect(Node* tool, bool shown) {
    // Tools without an effect child are accepted and left unchanged.
    if (Node* effect = tool->childWithTag(effectTag)) effect->setVisible(shown);
}

void P008_Hair::startGuideFrom(Vec2 pointInLayout) {
    // The point must be in the layout's coordinates, which is why offerTool converts the tool's
    // world position first.
    setMoveGuideParameter(pointInLayout, -300, -30);
    startHandMoveGuide(4);
}

} // namespace kovra
