// The stove: the fire is lit, the pot is stirred three times while the sugar melts, and the fire is put out.
#include "core/scene/Usable.h"
#include "games/homes1to3/coffee/P006_Coffee.h"

namespace kovra {

namespace {

// How much of the sugar still shows after each stir that is needed.
constexpr int sugarOpacities[] = {180, 80, 0};
constexpr int stirsNeeded = std::size(sugarOpacities);
constexpr float swirlSpeed = 0.8f;
constexpr int hitMarkerZ = 10001;
constexpr char fireSound[] = "P006:0027";
// The switch's pictures while the fire burns and once it is out.
constexpr char switchOn[] = "switch_on.png";
constexpr char switchOff[] = "switch_off.png";

} // namespace

P006_Coffee::Stove P006_Coffee::stove() const {
    return static_cast<Stove>(static_cast<int>(atStove("switch_on")->getUserTag()));
}

void P006_Coffee::setStove(Stove state) {
    atStove("switch_on")->setUserTag(static_cast<int>(state));
}

void P006_Coffee::initStove() {
    setStove(Stove::Unlit);
    // Like any tool, the switch goes back to its saved place when it is let go.
    saveToolStatus(atStove("switch_on"));
    const Vec2 toSpoon = atStove("spoon")->contentSize().center() - Vec2(0, 15);
    stirEllipse_ = {.center = atStove("sugar")->position() + toSpoon, .a = 70, .c = 60};
}

void P006_Coffee::showStove() {
    stoveJson_->setVisible(true);
    // The steam that is already in the air would stay behind on the screen.
    inKitchen("sugar001")->removeAllChildren();
    for (Node* layout : {sceneJson_.get(), stoveJson_.get()})
        layout->setPositionY(layout->position().y - winSize_.height);
    // Fixed particles play in the kitchen's layout, where the stove would cover them.
    sceneJson_->setZ(stoveJson_->z() + 1);

    setMoveGuideParent(stoveJson_);
    pointAtSwitch();
    skeletons_[Stirring]->followNode(atStove("coffee004"), {}, true, true);
    play(Stirring, "aniSpin01", 0);
    hideFireParticle();
    playParticle(steamParticles, stoveJson_, placeOf(atStove("coffee004")), effectZ);
}

void P006_Coffee::pointAtSwitch() {
    guideHand(placeOf(atStove("switch_on")) + Vec2(150, 150), 100, -135, -135);
    scaleNode(atStove("switch_on"));
}

// Whether the touch is held.
bool P006_Coffee::onSwitchTouched() {
    if (stove() == Stove::Unlit) {
        lightFire();
        return false;
    }
    if (stove() == Stove::Stirred) putOutFire();
    return true;
}

Pictures P006_Coffee::switchPictures() {
    return {pictureFolder + std::string(switchOn), pictureFolder + std::string(switchOff)};
}

void P006_Coffee::turnSwitch(Stove state, const std::string& picture) {
    Common::sound.play("P006:0017");
    atStove("switch_on")->loadSpriteTexture(pictureFolder + picture);
    setStove(state);
}

void P006_Coffee::lightFire() {
    turnSwitch(Stove::Burning, switchOn);
    atStove("switch_on")->stopAllActions();
    showFireParticle();
    setUsable(atStove("spoon"), true);
    playParticle(steamParticles, stoveJson_, skeletons_[Stirring]->position(), effectZ);
    hitMarker_->removeFromParent();
    stoveJson_->addChild(hitMarker_, hitMarkerZ);
    blinkHitMarker(atStove("sugar")->position());
}

bool P006_Coffee::takeStirringSpoon() {
    const bool overFire = stove() == Stove::Burning || stove() == Stove::Stirred;
    setUsable(atStove("spoon"), overFire);
    if (overFire) hideHitMarker();
    return overFire;
}

void P006_Coffee::stir() {
    HXSprite* spoon = atStove("spoon");
    if (!spoon->actionWithTag(StirTag)) startStir();
    if (!stirPaused_) return;
    skeletons_[Stirring]->setTimeScale(swirlSpeed);
    spoon->resumeActions();
    atStove("sugar")->resumeActions();
}

void P006_Coffee::startStir() {
    runAction(repeat(sequence(call([] { Common::sound.play("P006:0026"); }), delay(0.1f)), 3));
    skeletons_[Stirring]->setTimeScale(swirlSpeed);
    atStove("spoon")->runAction(CircleBy::createWithDuration(1.5f, stirEllipse_), StirTag);
    if (++stirCount_ > stirsNeeded) return;

    HXSprite* sugar = atStove("sugar");
    sugar->runAction(fadeTo(0.5f, sugarOpacities[stirCount_ - 1]));
    if (stirCount_ == 2) playParticle("particles/008mix.plist", sugar, {50, 20}, effectZ);
    if (stirCount_ < stirsNeeded) return;

    playFixedParticle("yellowstar", winSize_.center());
    playParticle("particles/tapphotos.plist", stoveJson_, placeOf(skeletons_[Stirring]) + Vec2(30, 20),
                 effectZ);
    Common::sound.play("Common:0057");
    setStove(Stove::Stirred);
    pointAtSwitch();
}

void P006_Coffee::pauseStirring() {
    skeletons_[Stirring]->setTimeScale(0);
    stirPaused_ = true;
    atStove("spoon")->pauseActions();
    atStove("sugar")->pauseActions();
}

void P006_Coffee::putOutFire() {
    turnSwitch(Stove::Finished, switchOff);
    hideFireParticle();
    runAction(sequence(after(0.5f, [this] { setProgressStarNum(2, true); }),
                       after(2, [this] { showMaskLayer(); }), after(0.5f, [this] { showCup(); })));
}

void P006_Coffee::showFireParticle() {
    Common::sound.play(fireSound);
    dealWithFireParticle(true);
}

void P006_Coffee::hideFireParticle() {
    Common::sound.stop(fireSound);
    dealWithFireParticle(false);
}

void P006_Coffee::dealWithFireParticle(bool visible) {
    for (Node* child : stoveJson_->children()) {
        if (stoveJson_->getSubKeyByNode(child).find("fire") != std::string::npos) child->setVisible(visible);
    }
}

} // namespace kovra
