/*
 * Runs the oven scene as a chain in which each step enables the next. The small tin's flick leads
 * to the big tin, the big tin's to the switch, and the switch starts a timed sequence that ends in
 * the next scene. The two isIn flags hold the progress: they decide whether a flick hint is still
 * wanted and when the switch may be used. guide_ remembers the current hint, so that it can be
 * shown again after a touch that achieved nothing.
 */
#include "games/homes1to3/cake/P007_Cake_Bake.h"

#include "core/scene/Usable.h"
#include "core/state/GameManager.h"
#include "games/homes1to3/cake/P007_Cake_Deco.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::CakeBake, sceneOf<P007_Cake_Bake>);

enum Tag { SmallTinTag = 209, BigTinTag, SwitchTag };

constexpr int particleZ = 1000;
// Names of children that both tins have; forEachTin looks them up.
constexpr char risenCake[] = "002";
constexpr char steam[] = "004";
// What the switch's picture takes on while the oven bakes.
constexpr char litSuffix[] = "A";

} // namespace

bool P007_Cake_Bake::init() {
    if (!PBase::init() || !initSceneJson()) return false;
    // The star of the batter.
    setProgressStarNum(1, false);
    return true;
}

bool P007_Cake_Bake::initSceneJson() {
    if (!initSceneJson("game/json/p007_003.json")) return false;
    glow_ = sceneJson_->getSubSprite("ovenMask");
    switch_ = sceneJson_->getSubSprite("light_on");
    switch_->loadSpriteTextureRemoveSuffix("_");
    switch_->setTag(SwitchTag);
    addListener(switch_);
    // Stays off until checkIsCanBegin finds both tins in the oven.
    setUsable(switch_, false);
    initTin(bigTin_, "die001_b", BigTinTag, 600);
    initTin(smallTin_, "die002_b", SmallTinTag, 800);
    return true;
}

// The home must be read before the tin is lowered. With a home at y 350 and a depth of 600, the
// tin starts at -250, rises to 0 when it is offered, and reaches 350 only by the flick.
void P007_Cake_Bake::initTin(Tin& tin, const std::string& key, int tag, float depth) {
    tin.layer = sceneJson_->getSubLayer(key);
    tin.home = tin.layer->position();
    tin.layer->setPositionY(tin.home.y - depth);
    tin.layer->setTag(tag);
    initBakeColor(tin.layer);
    addListenerWithLayer(tin.layer);
}

void P007_Cake_Bake::initBakeColor(HXLayer* tin) {
    const std::string& colour = GameManager::sharedGameManager()->getChocoColor();
    // With any other colour the tins keep the pictures of the layout.
    if (colour != "mixW" && colour != "mixB") return;
    const std::string prefix = colour == "mixW" ? "bakeW_" : "bakeB_";
    for (Node* child : tin->children()) {
        const std::string key = sceneJson_->getSubKeyByNode(child);
        auto* picture = dynamic_cast<HXSprite*>(child);
        // Only sprites whose key contains "00" are repainted. For "mixW", a key "x001" would load
        // bakeW_x001.png from the bake folder.
        if (!picture || key.find("00") == std::string::npos) continue;
        picture->loadSpriteTexture("game/03_minigame/p007/bake/" + prefix + key + ".png");
    }
}

// The switch as it looks while the oven bakes.
Pictures P007_Cake_Bake::scenePictures() const {
    return PBase::scenePictures().add(HXUtils::addFileSuffix(switch_->getSpriteFileName(), "_", litSuffix));
}

// A tin is a tool that never follows the finger.
void P007_Cake_Bake::addListenerWithLayer(HXLayer* tin) {
    addListener(tin);
    tin->setOnWillMoveTo([this](Node* node, HXTouchEvent* event) {
        onToolLayerWillMoveTo(node, event);
        return false;
    });
}

void P007_Cake_Bake::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    const auto offerSmallTin = [this] {
        Common::sound.play("Common:0006");
        raiseTin(smallTin_);
    };
    guide_ = {{smallTin_.home.x, 30}, 400};
    // The tin sets off after 0.5 seconds and needs another 0.5 to rise, so the finger appears just
    // as it arrives.
    runAction(sequence(after(0.5f, offerSmallTin), after(0.5f, [this] { guideFlick(true, 5); })));
}

void P007_Cake_Bake::raiseTin(const Tin& tin) {
    tin.layer->runAction(moveTo(0.5f, {tin.home.x, 0}));
}

void P007_Cake_Bake::guideFlick(bool atOnce, float interval) {
    setMoveGuideParameter(guide_.start, guide_.distance, 90, 0, atOnce);
    startHandMoveGuide(interval);
}

bool P007_Cake_Bake::onToolItemTouchAble(Node* node, HXTouchEvent*) {
    stopHandMoveGuide();
    if (node->tag() == SwitchTag) {
        Common::sound.play("P007:0021");
        beginBakeCake();
    }
    return true;
}

// Called for each move of the finger. The tin stays put until the drag counts as an upward flick;
// flickIn then makes it unusable, so that it cannot be flicked twice.
void P007_Cake_Bake::onToolLayerWillMoveTo(Node* node, HXTouchEvent* event) {
    if (!event->isDragOutUp(30, 50, 10)) return;
    if (node->tag() == SmallTinTag) {
        flickIn(smallTin_, 0.5f, 0.75f, after(1, [this] { offerBigTin(); }));
    } else {
        // Counted from the flick, the push back is over at 0.8 seconds, the oven closes at 1.3 and
        // the switch is offered at 1.8.
        flickIn(bigTin_, 0.3f, 0.9f,
                sequence(after(0.8f, [this] { setOvenOpen(false); }),
                         after(0.5f, [this] { checkIsCanBegin(); })));
    }
}

void P007_Cake_Bake::onToolItemTouchEnded(Node*, HXTouchEvent*) {
    // Once both are in, the finger belongs to the switch.
    if (smallTin_.isIn && bigTin_.isIn) return;
    stopHandMoveGuide();
    guideFlick(false, 6);
}

// The tin flies to 20 below its home, then shrinks to the given scale while it covers the rest,
// which makes it seem to slide to the back. The follow-up is counted from the start of that push,
// 0.5 seconds after the flick.
void P007_Cake_Bake::flickIn(Tin& tin, float flightSeconds, float scale, Action* afterwards) {
    // Set at once, not on landing, because onToolItemTouchEnded and the delayed hint in
    // offerBigTin both test it.
    tin.isIn = true;
    setUsable(tin.layer, false);
    stopHandMoveGuide();
    tin.layer->runAction(moveTo(flightSeconds, tin.home - Vec2(0, 20)));
    // Holds the tin by reference and runs later, so flickIn must be given one of the scene's own
    // tins, never a local copy.
    const auto pushBack = [&tin, scale] {
        tin.layer->runAction(sequence(spawn(scaleTo(0.3f, scale), moveTo(0.3f, tin.home)),
                                      call([] { Common::sound.play("P007:0030"); })));
    };
    runAction(sequence(after(0.5f, pushBack), afterwards));
}

void P007_Cake_Bake::offerBigTin() {
    raiseTin(bigTin_);
    guide_ = {{bigTin_.home.x, 0}, 200};
    runAction(after(1, [this] {
        // The player may have flicked the tin during the one-second wait, and would then need no
        // hint.
        if (!bigTin_.isIn) guideFlick(true, 6);
    }));
}

void P007_Cake_Bake::setOvenOpen(bool open) {
    Common::sound.play("P007:0023");
    sceneJson_->getSubNode("oven002_A")->setVisible(open);
    sceneJson_->getSubNode("oven002_B")->setVisible(!open);
}

void P007_Cake_Bake::checkIsCanBegin() {
    // Does nothing unless both tins are in, whatever the order in which they got there.
    if (!smallTin_.isIn || !bigTin_.isIn) return;
    setUsable(switch_, true);
    scaleNode(switch_);
    stopHandMoveGuide();
    setMoveGuideParameter(switch_->getPositionInNode(sceneJson_) + Vec2(100, 200), 120, -115, -150, true);
    startHandMoveGuide(5);
}

void P007_Cake_Bake::beginBakeCake() {
    switch_->loadSpriteTextureAddSuffix("_", litSuffix);
    // Ends the pulsing that checkIsCanBegin started. It may stop at any size, hence the reset of
    // the scale.
    switch_->stopAllActions();
    switch_->setScale(1);
    // A second press would otherwise start the whole sequence again.
    setUsable(switch_, false);
    glow_->setVisible(true);
    // Made fully transparent first, so that the glow grows from nothing to 200 out of 255.
    glow_->setOpacity(0);
    glow_->runAction(fadeTo(3, 200));
    Common::sound.play("P007:0022");
    const auto cheer = [this] {
        celebrate("particles/yellowstar.plist");
        Common::sound.play("Common:0019");
    };
    // The delays add up: the cakes rise at 1 second, steam shows at 3, the oven opens at 5, steam
    // escapes at 5.5, the stars come at 6 and 8, and the scene changes at 9.
    runAction(sequence(after(1, [this] { riseCakes(); }), after(2, [this] { showSteam(); }),
                       after(2, [this] { openOven(); }), after(0.5f, [this] { letSteamOut(); }),
                       after(0.5f, cheer),
                       after(2, [this] { celebrate("particles/minigame_complete.plist"); }),
                       after(1, [] { goToNextScene(sceneOf<P007_Cake_Deco>); })));
}

// The visitors use the child without a check, so each tin must have one of that name.
void P007_Cake_Bake::forEachTin(const std::string& child, const std::function<void(Node*)>& visit) const {
    for (const Tin* tin : {&bigTin_, &smallTin_}) visit(tin->layer->childNamed(child));
}

void P007_Cake_Bake::riseCakes() {
    Common::sound.play("P007:0013_princess");
    forEachTin(risenCake, [](Node* cake) { cake->runAction(fadeIn(1)); });
}

void P007_Cake_Bake::showSteam() {
    forEachTin(steam, [](Node* wisps) { wisps->runAction(spawn(fadeIn(1), moveBy(1, {0, 30}))); });
}

void P007_Cake_Bake::openOven() {
    setEnabled(false, true);
    // Takes back the lit picture that beginBakeCake put on.
    switch_->loadSpriteTextureRemoveSuffix("_");
    setOvenOpen(true);
    glow_->runAction(fadeTo(0.2f, 0));
}

void P007_Cake_Bake::letSteamOut() {
    Common::sound.play("P007:0014_princess");
    Common::sound.play("P007:0024");
    forEachTin(steam, [](Node* wisps) {
        playParticle("particles/007stream.plist", wisps, {170, 85}, particleZ);
    });
}

void P007_Cake_Bake::celebrate(const std::string& particles) {
    playParticle(particles, sceneJson_->getSubNode("oven001_001"), {480, 230}, particleZ);
}

} // namespace kovra
