// What can be tapped in the room: the chest, the trunk, the mirror, the clothes and the table.
#include "games/homes1to3/room/P001.h"

namespace kovra {

namespace {

enum Z { TwinkleZ = 100, HeartsZ = 1000 };
// Two tags tell an idle swing from one started by a tap; playClothActionByTag looks for both
// before it starts another.
enum SwingTag { IdleSwingTag = 1105, TapSwingTag };

constexpr int clothCount = 5;
constexpr char clothTimer[] = "clothIdle";
constexpr char trunkCall[] = "aniChoose2";
constexpr char twinkles[] = "particles/trunk.plist";

// The touch goes on to the panorama, so the room can be dragged by anything in it.
void makeTappable(HXBase* thing, HXTouchCallback onTap) {
    thing->setOnClick(std::move(onTap));
    thing->noClickMoveEffect();
    thing->setTouchSwallowsTouches(false);
    // onClickItem reads the scale saved here, so this must run before any animation changes it.
    thing->saveCurrentProperties();
}

void burstHearts(Node* thing) {
    playParticle("particles/p001.plist", thing, thing->contentSize().center(), HeartsZ);
}

} // namespace

bool P001::initEvent() {
    chest_ = sceneJson_->getSubSprite("puzzlechest");
    trunk_ = sceneJson_->getSubSkeleton("trunk");
    mirror_ = sceneJson_->getSubSkeleton("mirror");
    desk_ = sceneJson_->getSubSprite("bg002");
    // A layout that lacks one of these, or one of the clothes below, makes the whole scene fail to
    // start.
    if (!chest_ || !trunk_ || !mirror_ || !desk_) return false;

    makeTappable(chest_, [this] { onClickItem(); });
    chest_->setCustomizeTouchRect({80, 80, 270, 380});
    playNodeScaleAniForever(chest_, 8);
    playParticle(twinkles, chest_, chest_->contentSize().center(), TwinkleZ);

    makeTappable(trunk_, [this] { onClickTrunk(); });
    playParticle(twinkles, trunk_, trunk_->contentSize().center() + Vec2(80, 180), TwinkleZ);
    trunk_->runActionRepeatForever(10, [this] { callToTrunk(); });

    makeTappable(mirror_, [this] { onClickMirrorSkeleton(); });
    makeTappable(desk_, [this] { onClickDesk(); });

    for (int number = 1; number <= clothCount; ++number) {
        HXSprite* cloth = sceneJson_->getSubSprite(HXUtils::stringAddInt("yifu", number, 3));
        if (!cloth) return false;
        makeTappable(cloth, [=, this] { onClickCloth(cloth); });
        clothes_.emplace_back(cloth);
    }
    return true;
}

void P001::onClickItem() {
    Common::sound.play("P001:0017");
    // Factors are applied to the saved scale, since the endless idle animation may have left the
    // chest at another size when it is tapped.
    const auto swell = [rest = chest_->getSavedScale()](Ease curve, float factor) {
        return ease(curve, scaleTo(0.25f, rest * factor));
    };
    chest_->stopAllActions();
    // Four swells of 0.25 seconds and the pause of 0.5 put the change of scene at 1.5 seconds. It
    // belongs to the chest's own actions, so a second tap cancels it and starts the count again.
    chest_->runAction(sequence(swell(Ease::SineOut, 1.15f), swell(Ease::SineOut, 1),
                               swell(Ease::SineOut, 1.075f), swell(Ease::SineIn, 1),
                               after(0.5f, [] { Loading::gotoScene(GameNumber::PuzzleChoice); })));
    burstHearts(chest_);
}

void P001::onClickTrunk() {
    burstHearts(trunk_);
    // Input goes off first, so nothing else can be tapped in the 1.5 seconds before the trunk's
    // game opens.
    setEnabled(false, true);
    trunk_->playAnimation(trunkCall);
    scheduleOnce("toTrunk", 1.5f, [] { Loading::gotoScene(GameNumber::Trunk); });
}

// Runs every 10 seconds. It holds back while the trunk is disabled or already playing this
// animation, which would otherwise jump back to its start.
void P001::callToTrunk() {
    if (trunk_->isEnabled() && trunk_->getPlayingAnimationName() != trunkCall)
        trunk_->playAnimation(trunkCall);
}

void P001::onClickMirrorSkeleton() {
    // An empty name means that nothing is playing, so taps during the animation are ignored.
    if (mirror_->getPlayingAnimationName().empty()) mirror_->playAnimation("aniMirror");
}

void P001::onClickCloth(Node* cloth) {
    // One key serves all the clothes, so a tap on one garment also holds back the others.
    if (!HXUtils::canClick("clickCloth", 3500)) return;
    Common::sound.play("P001:0015");
    burstHearts(cloth);
    makeUpLayer_->show(1);
    playClothActionByTag(0.3f, 10, 6, TapSwingTag);
}

void P001::onClickDesk() {
    Common::sound.play("Common:cute");
    // Stays off for the half second of the jump, so that jumps cannot pile up. The jump has no
    // displacement and lands where it began.
    desk_->setEnabled(false);
    desk_->runAction(sequence(jumpBy(0.5f, {}, 60, 2), call([this] { desk_->setEnabled(true); })));
}

void P001::startPlayClothIdleAni() {
    startSchedule(clothTimer, 6, [this] { playClothActionByTag(0.3f, 5, 2.5f, IdleSwingTag); });
}

void P001::stopClothIdleAni() {
    stopSchedule(clothTimer);
}

// Swings all the clothes, whichever was tapped. The turns add up to zero: 10 and 6 lead through
// -10, 0, 10, 0, -6, 0, 6 and back to 0, in 8 * 0.3 = 2.4 seconds.
void P001::playClothActionByTag(float stepSeconds, float wide, float narrow, int tag) {
    for (Node* cloth : clothes_) {
        // The turns are relative, so a swing cut short would leave the garment tilted for good.
        // One that is still swinging is therefore left to finish.
        if (cloth->actionWithTag(IdleSwingTag) || cloth->actionWithTag(TapSwingTag)) continue;
        std::vector<Action*> swing;
        for (float degrees : {-wide, wide, wide, -wide, -narrow, narrow, narrow, -narrow})
            swing.push_back(rotateBy(stepSeconds, degrees));
        cloth->stopAllActions();
        cloth->runAction(sequence(swing), tag);
    }
}

} // namespace kovra
