/*
 * Offers two framed treats and loads the game behind the one that is tapped. Set-up builds the
 * layout and the prince, then hides him and the background frame for the opening dialogue; the end
 * of that dialogue brings them back and starts his waiting animations. Both treats are handled by
 * loops over the same two records, and the user tag put on a frame during set-up is what leads a
 * tap back to its treat.
 */
#include "games/homes1to3/coffee/P006_Choose.h"

#include "core/characters/GuestModel.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::CoffeeOrCake, sceneOf<P006_Choose>, P006_Choose::asyncLoadSceneResource);

constexpr char layoutFile[] = "game/json/p006menu.json";
constexpr char whichTreatVoice[] = "P006:0016_prince";
// What a frame's picture takes on when its treat is chosen.
constexpr char chosenSuffix[] = "l";

struct Treat {
    int userTag;
    const char* frame;
    const char* icon;
    const char* voice;
    GameNumber game;
};

constexpr Treat coffee{1, "coffeeframe", "coffeeicon", "P006:0007_prince", GameNumber::Coffee};
constexpr Treat cake{2, "cakeframe", "cakeicon", "P007:0008_prince", GameNumber::CakeBatter};

} // namespace

void P006_Choose::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
}

bool P006_Choose::init() {
    if (!PBase::init() || !initSceneJson(layoutFile)) return false;
    // Must come after the layout, because it uses prince_ and the background frame without
    // checking them.
    initPlayNpcAni();
    return true;
}

bool P006_Choose::initSceneJson(const std::string& file) {
    if (!PBase::initSceneJson(file)) return false;
    setCommonButtonVisible(false);
    removeProgressAndStar();
    for (const Treat& treat : {coffee, cake}) {
        HXSprite* frame = sceneJson_->getSubSprite(treat.frame);
        // Later methods use the frames and icons unchecked, so a layout that lacks one has to fail
        // here.
        if (!frame || !sceneJson_->getSubSkeleton(treat.icon)) return false;
        frame->setUserTag(treat.userTag);
        frame->setOnClick([this](Node* node, HXTouchEvent* event) { onChooseNode(node, event); });
    }
    return initPrince();
}

bool P006_Choose::initPrince() {
    prince_ = GuestModel::create(PrinceB, true);
    if (!prince_) return false;
    sceneJson_->replaceSubNode("blackboy", prince_, true);
    prince_->getSkeleton()->setClickAble(true);
    prince_->setModelClickEvent();
    prince_->setStandbyAnimation({"aniSmile", "aniNod", "aniIdle01", "aniIdle02", "aniIdle03", "aniShake",
                                  "aniHappy", "aniShoke", "aniWave"});
    prince_->setStandbySound({whichTreatVoice});
    prince_->setVisible(true);
    return true;
}

NpcTalking* P006_Choose::initPlayNpcAni() {
    prince_->runActionFadeOut(0.01f);
    // The dialogue takes its still of the scene before that fade has had a tick.
    prince_->setVisible(false);
    sceneJson_->getSubNode("bgframe")->setVisible(false);
    return PBase::initPlayNpcAni();
}

void P006_Choose::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    prince_->runActionFadeIn(0.5f);
    sceneJson_->getSubNode("bgframe")->setVisible(true);
    Common::sound.play(whichTreatVoice);
    prince_->startPlayStandByAnimationAndSound(6);
}

void P006_Choose::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    for (const Treat& treat : {coffee, cake}) {
        sceneJson_->getSubSkeleton(treat.icon)->playAnimation("aniIdle", true);
        playBubbleEffectWithCurrentScale(sceneJson_->getSubNode(treat.frame));
    }
}

// The frames as they look when chosen.
Pictures P006_Choose::scenePictures() const {
    // Reads the frames from the layout, so initSceneJson must have succeeded. The separator and
    // suffix have to match those in onChooseNode, or the wrong pictures are listed.
    Pictures pictures = PBase::scenePictures();
    for (const Treat& treat : {coffee, cake}) {
        const HXSprite* frame = sceneJson_->getSubSprite(treat.frame);
        pictures.add(HXUtils::addFileSuffix(frame->getSpriteFileName(), "_", chosenSuffix));
    }
    return pictures;
}

void P006_Choose::onChooseNode(Node* node, HXTouchEvent*) {
    // Input goes off first, so that a second tap cannot start another change of scene during the
    // wait below.
    setEnabled(false, true);
    Common::sound.play("Common:0021");

    HXBase* frame = convertToHXBase(node);
    // Tag 1 gives coffee and anything else gives cake, so a third treat would need a real lookup
    // here.
    const Treat& treat = frame->getUserTag() == coffee.userTag ? coffee : cake;
    frame->loadSpriteTextureAddSuffix("_", chosenSuffix, false);
    sceneJson_->getSubSkeleton(treat.icon)->playAnimation("aniChoose");
    playParticle("particles/boom.plist", node, node->contentSize().center(), 1000);
    Common::sound.play(treat.voice);
    runAction(after(1.5f, [game = treat.game] { Loading::gotoScene(game); }));

    // With a pause of one second after each bounce, the two bounces start at about 0 and 1 second,
    // both before the scene changes at 1.5.
    node->runAction(repeat(sequence(call([node] { playItemBounceEffect(node, 0.15f); }), delay(1)), 2));
    prince_->playAnimation(prince_->playRandomAnimal({"aniSalute", "aniNod", "aniHappy"}), false,
                           ModelBase::mainTrack);
}

} // namespace kovra
