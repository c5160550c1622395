/*
 * Runs a scene in which things are dragged into a trunk in the order a bubble asks for. The things
 * stand in one shuffled vector, and the count of packed ones is also the index of the wanted one,
 * so a right drop moves both on. Other drops send the thing home, and those on the trunk also
 * count as wrong. The box is counted as packed before its dialog opens, and closing the dialog
 * early takes that step back. Picking a thing up switches the hints off, and every path on which
 * play goes on must switch them on again.
 */
#include "games/homes1to3/trunk/P003.h"

#include "core/characters/PrincessModel.h"
#include "core/scene/Shuffle.h"
#include "games/homes1to3/trunk/P003_MakeupDialog.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::Trunk, sceneOf<P003>, P003::asyncLoadSceneResource);

// With the box there are twelve things, of which the anchors place ten.
constexpr int itemCount = 11;
constexpr int anchorCount = 10;
constexpr int forgivenDrops = 3;
constexpr int trunkCycleTag = 308;
constexpr char idleVoice[] = "P003:0002_princess";
constexpr char boxVoice[] = "P003:0003_princess";

} // namespace

bool P003::init() {
    if (!PBase::init() || !initSceneJson("game/json/p003.json")) return false;
    trunk_ = sceneJson_->getSubSkeleton("sk_trunk");
    bubble_ = sceneJson_->getSubSprite("bubble");
    if (!trunk_ || !bubble_ || !initKovra() || !initItems()) return false;
    trunk_->noClickMoveEffect();
    trunk_->setOnClick([this] { wakeTrunk(); });
    // Reads things_, so it can only come after initItems.
    setBubbleItem(wanted(), false);
    startHints(usualHintDelay);
    return true;
}

// The same animations serve for idling and for clicks.
bool P003::initKovra() {
    PrincessModel* model = PrincessModel::create(false);
    kovra_ = Character::create(model, nullptr);
    if (!kovra_) return false;
    sceneJson_->replaceSubNode("kovra", model, true);
    const ModelBase::Names moods{"aniIdle3",  "aniCure",       "aniSmile", "aniLookup",
                                 "aniSalute", "aniCoversmile", "aniHappy", "aniWave"};
    kovra_->setIdleAniNames(moods);
    kovra_->setClickAniNames(moods);
    model->noClickMoveEffect();
    model->setOnClick([this] { onClickKovra(); });
    return true;
}

bool P003::initItems() {
    for (int number = 1; number <= itemCount; ++number) {
        const std::string digits = HXUtils::stringAddInt("", number, 3);
        things_.emplace_back(findThing("itemlayer" + digits, "t" + digits));
    }
    // Only the eleven numbered things are shuffled; the box joins afterwards so that its turn can
    // be controlled.
    shuffle(things_);
    box_ = findThing("itemlayerbox", "tbox");
    things_.push_back(box_);
    // The box goes from the end, index 11, to index 2 or 3. If 1 is drawn it lands at index 3 and
    // is asked for fourth, while the thing from there moves to the end and is not asked for at
    // all.
    std::swap(things_[2 + HXUtils::randomInt(2)], things_.back());

    // The null test stands first because scatterItems uses the things without checking them.
    if (std::ranges::any_of(things_, [](const HXLayer* thing) { return !thing; }) || !scatterItems())
        return false;
    // Only after scattering, since listenTo records the current position as the one to return to.
    for (HXLayer* thing : things_) listenTo(thing);
    return true;
}

// The last two things stay where the layout has them.
bool P003::scatterItems() {
    const auto anchors = shuffledNodes(sceneJson_, "p", anchorCount);
    for (int k = 0; k < anchorCount; ++k) {
        if (!anchors[k]) return false;
        things_[k]->setAnchor(anchors[k]->anchor());
        things_[k]->setPositionWorld(anchors[k]->worldPosition());
    }
    return true;
}

void P003::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    kovra_->startIdleAnimationsWithSound(idleVoice);
    playBubbleEffect(bubble_);
    scheduleTrunkAniScale();
    Common::sound.play("P003:0001_princess");
}

// The make-up box opens as a dialog.
Pictures P003::scenePictures() const {
    return PBase::scenePictures().add(P003_MakeupDialog::pictures());
}

void P003::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    hideFingerTips();
}

// A clone goes into the bubble, so the thing on the floor keeps its picture. With null the bubble
// is only cleared, without the sound.
void P003::setBubbleItem(const HXLayer* thing, bool sparkle) {
    bubble_->removeAllChildren();
    if (HXSprite* copy = thing ? pictureOf(thing)->clone(false, true) : nullptr) {
        copy->setAnchor({0.5f, 0.5f});
        copy->setScale(0.8f);
        copy->setPosition(150, 140);
        bubble_->addChild(copy);
        Common::sound.play("P003:0009");
    }
    if (sparkle)
        playParticle("particles/tapbutton.plist", bubble_->parent(), bubble_->position() + Vec2(0, 40),
                     effectZ);
}

void P003::onItemTouchAble(HXLayer* thing) {
    PackingGame::onItemTouchAble(thing);
    // The warning that giveHint left hangs on the things' parent under the default tag. It stops
    // emitting at once, and the two seconds let the last particles die out before it is removed.
    if (auto* warning = dynamic_cast<ParticleSystem*>(thing->parent()->childWithTag(defaultParticleTag))) {
        warning->stopEmitting();
        warning->runAction(sequence(delay(2), removeSelf()));
    }
}

void P003::onItemTouchEnded(HXLayer* thing) {
    // After the sixth thing wanted() is null: the remaining things can still be carried, but they
    // just go back and the hints stay off.
    if (wanted() && liesIn(thing, trunk_)) {
        if (thing == wanted()) return pack(thing);
        matchWrong();
    }
    sendBack(thing);
    if (wanted()) resumeHints();
}

void P003::matchWrong() {
    playAnimation(HXUtils::randomInt(2) == 0 ? "aniShake" : "aniSad");
    Common::sound.play("P003:0004_princess");
    ++wrongDrops_;
}

// The hints have been off since the thing was picked up.
void P003::pack(HXLayer* thing) {
    playAnimation("aniNod");
    hideFingerTips();
    thing->setVisible(false);
    // The thing's own layer is hidden and the sprite tied to it shows it packed. onMakeUpBoxClosed
    // reverses both for the box.
    placeOf(thing)->setVisible(true);
    playParticle("particles/place.plist", trunk_->parent(), trunk_->position() + Vec2(-100, 150), effectZ);
    wakeTrunk();
    Common::sound.play("Common:0067");
    Common::sound.play("P003:0014");
    Common::sound.play(thing == box_ ? boxVoice : "P003:0005_princess");

    // From here wanted() already means the next thing. The box is third or fourth and so is never
    // the sixth, which lets this test stand before the one for the box.
    if (++packed_ == wantedCount) return finish();
    // The next picture, the star and the hints wait until the dialog has closed.
    if (thing == box_) return openMakeUpBox();
    // True only for the first thing packed; after that the star count is no longer 0.
    if (getProgressStarNum() == 0) awardStar(1);
    setBubbleItem(wanted(), true);
    resumeHints();
}

void P003::awardStar(ProgressStar star) {
    Common::sound.play("Common:0073");
    setProgressStarNum(star, false);
}

void P003::openMakeUpBox() {
    KRModalDialog* modal = KRModalDialog::create(P003_MakeupDialog::create(), true);
    // If the dialog cannot be made, the box counts as tidied without wrong drops, so that the game
    // can go on.
    if (!modal) return onMakeUpBoxClosed(true, 0);
    modal->setOnDialogClose([this](KRModalDialog* closing) { onDialogClose(closing); });
    addChild(modal, dialogZ);
    modal->show(KRModalDialog::Animation::FadeAndScale);
    Common::sound.play("Common:popup");
    Common::sound.play(boxVoice);
}

void P003::onDialogClose(KRModalDialog* modal) {
    Common::sound.play("Common:close");
    // The cast relies on openMakeUpBox having given the modal this type of content.
    const auto* dialog = static_cast<P003_MakeupDialog*>(modal->getContentNode());
    onMakeUpBoxClosed(dialog->getCompleted(), dialog->getWrongCnt());
}

void P003::onMakeUpBoxClosed(bool tidy, int wrongDrops) {
    if (tidy) {
        awardStar(2);
        setBubbleItem(wanted(), true);
    } else {
        // Closed too early, the box is wanted again. As the third thing it had raised packed_ from
        // 2 to 3, and now index 2 is next once more. The bubble still shows the box, because pack
        // left it unchanged.
        --packed_;
        box_->restoreSavedPosition();
        box_->restoreSavedZOrder();
        box_->setVisible(true);
        shadowOf(box_)->setVisible(true);
        placeOf(box_)->setVisible(false);
    }
    // Each opening makes a new dialog that counts from 0, so adding its count after every close
    // counts no drop twice.
    wrongDrops_ += wrongDrops;
    resumeHints();
}

void P003::finish() {
    Common::sound.play("P003:0011_princess");
    // Three wrong drops still earn the star and a fourth loses it. Those from the dialog are
    // already included.
    if (wrongDrops_ <= forgivenDrops) awardStar(3);
    setBubbleItem(nullptr, true);
    bubble_->runActionDelayRemoveSelf(1);
    playParticle("particles/complete.plist", sceneJson_, layoutCentre, effectZ);
    Common::sound.play("Common:0054");
    // Home is still in reach while the result is on its way.
    keepResultStars(getProgressStarNum());
    runAction(
        after(1, [this] { delayShowThreeStarAni(getProgressStarNum(), true, GameNumber::Room, 0.5f); }));
}

void P003::giveHint() {
    const HXLayer* thing = wanted();
    if (!thing) return;
    // Only the first thing gets the moving finger; later ones just the particles.
    if (packed_ == 0) moveFingerTips(thing->worldPosition(), trunk_->worldPosition() + Vec2(-50, 150));
    Node* floor = thing->parent();
    // One warning at a time: as long as the last one hangs there, no second is added.
    if (floor->childWithTag(defaultParticleTag)) return;
    playParticle("particles/warn02.plist", floor, floor->toNode(pictureOf(thing)->worldPosition()), effectZ);
    Common::sound.play("P003:0008");
}

void P003::playAnimation(const std::string& name) {
    // Must come first, as it installs the listener that makes her idle again when this animation
    // ends.
    interruptKovra();
    kovra_->getModel()->playAnimation(name, false, 0);
}

void P003::onClickKovra() {
    // A click does not cut short her answer to a drop or to an earlier click.
    if (kovra_->getBusying()) return;
    interruptKovra();
    kovra_->playClickAnimation();
    Common::sound.play("P003:0013_princess");
}

// She is busy until the next animation that she is given has ended.
void P003::interruptKovra() {
    kovra_->stopAllActions();
    kovra_->setBusying(true);
    kovra_->getModel()->getSkeleton()->setCompleteListener([this](int, int) {
        kovra_->startIdleAnimationsWithSound(idleVoice);
        kovra_->setBusying(false);
    });
}

void P003::playTrunkAnimation() {
    trunk_->stopAllAnimation();
    trunk_->playAnimation("aniChoose", true);
    trunk_->setCompleteListener([this](int, int loops) {
        // Back to idling at the end of the second loop, where the listener also takes itself off.
        if (loops != 2) return;
        trunk_->playAnimation("aniIdle", true);
        trunk_->setCompleteListener({});
    });
    // Hints are off while a thing is carried or packed and while the dialog is open, so the trunk
    // then moves without this sound.
    if (hintsAllowed()) Common::sound.play("P003:0012");
}

void P003::scheduleTrunkAniScale() {
    // The old cycle is dropped first, so a waking starts the wait afresh. The automatic plays
    // follow after 6 s and then every 7.5 s, at 13.5 and 21.
    stopActionWithTag(trunkCycleTag);
    runAction(forever(sequence(after(6, [this] { playTrunkAnimation(); }), delay(1.5f))), trunkCycleTag);
}

void P003::wakeTrunk() {
    scheduleTrunkAniScale();
    playTrunkAnimation();
}

} // namespace kovra
