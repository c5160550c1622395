// The knife paints white on a canvas, and the cream's picture is multiplied into that: a stroke shows the
// cream wherever both have colour.
#include "core/scene/Surfaces.h"
#include "core/scene/Usable.h"
#include "framework/canvas/HXCanvas.h"
#include "games/homes1to3/cake/P007_Cake_Deco.h"

namespace kovra {

namespace {

// Spreads cream with a dragged knife and finds out when enough of it is on. While the knife moves,
// the canvas and the cream's picture are combined in strokeTexture_; on release the stroke is
// merged by way of displayTexture_ into committedTexture_, which holds the strokes so far and
// which the grid is tested against. Once enough is painted, the whole cream fills the gaps.
// knifeIdle_ is false from the touch until the knife is back, and a step ended in between waits
// for that.
enum Z {
    FullCreamZ = 100,
    CommittedZ = 800,
    DisplayZ = 900,
    // 901, over the spread cream; held, the knife goes to 999, over the stroke at 990.
    RestingKnifeZ,
    StrokeZ = 990,
    HeldKnifeZ = 999,
    CanvasZ
};

// What lies below is multiplied by the picture: white, 1, under a cream of 0.8 gives 0.8, and
// empty, 0, stays 0.
constexpr BlendFunc multiply{BlendFactor::Zero, BlendFactor::SrcColor};
// Adds the picture itself, so on an empty surface it shows as it is, where multiply would leave
// nothing.
constexpr BlendFunc ownColours{BlendFactor::One, BlendFactor::SrcColor};
const Vec2 fingerToBlade(-80, 110);

} // namespace

bool P007_Cake_Deco::initRenderTexture() {
    const Size size = cream_->contentSize();
    canvas_ = HXCanvas::create(size.width, size.height);
    HXPen* pen = HXPen::create("pen/solid_brush.png");
    if (!canvas_ || !pen) return false;
    pen->setPenSize(2.5f);
    canvas_->setPen(pen);
    canvas_->setIgnoresAnchorForPosition(false);
    canvas_->setAnchor({0.5f, 0.5f});
    canvas_->setPosition(cream_->position());
    // The canvas takes no touches itself: the knife's handlers pass them on.
    canvas_->setTouchDrawEnabled(false);
    canvas_->setTouchDrawOutside(true);
    canvas_->setTouchDrawOffset(fingerToBlade);
    canvas_->setVisible(false);
    sceneJson_->addChild(canvas_, CanvasZ);

    // The canvas has to exist by now, as addSurface takes its size from it; separRect below needs
    // fullCreamTexture_.
    fullCreamTexture_ = addSurface(FullCreamZ);
    committedTexture_ = addSurface(CommittedZ);
    displayTexture_ = addSurface(DisplayZ);
    strokeTexture_ = addSurface(StrokeZ);
    separRect();
    return true;
}

RenderTexture* P007_Cake_Deco::addSurface(int z) {
    const Size size = canvas_->getCanvasSize();
    RenderTexture* surface = RenderTexture::create(size.width, size.height);
    surface->setPosition(cream_->position());
    surface->setVisible(false);
    sceneJson_->addChild(surface, z);
    return surface;
}

void P007_Cake_Deco::redraw(RenderTexture* surface, std::initializer_list<Node*> layers) const {
    repaint(surface, layers, canvas_->getCanvasSize().center());
}

void P007_Cake_Deco::drawWholeCream(RenderTexture* surface) const {
    cream_->setBlendFunc(ownColours);
    redraw(surface, {cream_});
    // Set back at once, or the next stroke would show the whole cream and not just the part
    // painted.
    cream_->setBlendFunc(multiply);
}

void P007_Cake_Deco::separRect() {
    drawWholeCream(fullCreamTexture_);
    grid_.separRect(fullCreamTexture_->image());
}

// What has been spread stays, and so does the grid: all creams have one shape.
void P007_Cake_Deco::onClickKnifeCreamScrollItem(ScrollItem* cell) {
    cream_->loadSpriteTexture(cell->getItemFilePath());
    cream_->setBlendFunc(multiply);
    knifeCream_->setVisible(true);
    knifeCream_->loadSpriteTexture(
        HXUtils::createFileName("game/03_minigame/p007/knifeCream_", cell->getItemIndex() + 1, 3));

    knife_->setVisible(true);
    setUsable(knife_, true);
    knife_->setZ(RestingKnifeZ);
    playParticle("particles/magic.plist", knife_, {50, 100}, particleZ);
    Common::sound.play("Common:0067");
    // A knife that floats was offered before, so another cream starts neither a second float nor
    // the guide.
    if (knife_->actionWithTag(FloatTag)) return;
    playSuspenEffect(knife_, 1);
    setMoveGuideParameter(knife_->position(), 200, 180);
    startHandMoveGuide(5);
}

void P007_Cake_Deco::onClickCancelScrollItem() {
    Common::sound.play("Common:0069");
    fullCreamShown_ = false;
    displayTexture_->clear();
    // Cleared as well, or the next stroke would bring the old ones back from it.
    committedTexture_->clear();
    separRect();
    hideNextButton();
}

bool P007_Cake_Deco::onToolItemTouchAble(Node*, HXTouchEvent* event) {
    knifeIdle_ = false;
    Common::sound.play("P007:0025");
    knife_->setMoveAble(true);
    knife_->setZ(HeldKnifeZ);
    stopHandMoveGuide();
    hideShadow(sceneJson_, knife_);
    knife_->stopAllActions();
    knife_->runAction(spawn(moveTo(0.2f, event->touchPoint + Vec2(-10, 0)), rotateBy(0.2f, -30)));

    // Each stroke starts on an empty canvas; the former ones are kept in committedTexture_.
    canvas_->clear(0, 0, 0, 0);
    canvas_->doTouchBegan(event->touch);
    strokeTexture_->clear();
    strokeTexture_->setVisible(true);
    if (!knifeCream_->childWithTag(defaultParticleTag)) {
        playParticle("particles/008tool.plist", knifeCream_, knifeCream_->contentSize().center(), particleZ);
    }
    showKnifeTrail(false);
    return true;
}

bool P007_Cake_Deco::onToolItemWillMoveTo(Node*, HXTouchEvent* event) {
    if (HXUtils::canClick("canClick", 500)) Common::sound.play("P007:0026");
    canvas_->doTouchMoved(event->touch);
    redraw(strokeTexture_, {canvas_, cream_});
    showKnifeTrail(true);
    return true;
}

void P007_Cake_Deco::onToolItemTouchEnded(Node*, HXTouchEvent* event) {
    showKnifeTrail(false);
    restoreToolStatus(knife_);
    // Before the test, which looks at committedTexture_ and must find this stroke in it.
    dealWithRenderFinal(event->touch);
    if (!grid_.checkPaintFinished(*committedTexture_)) return;
    creamWasCompleted_ = true;
    if (!fullCreamShown_) dealWithRenderHaveBlank();
    grid_.finish();
    setProgressStarNum(2, true);
}

// The trail removes itself when it has run out.
void P007_Cake_Deco::showKnifeTrail(bool shown) {
    if (Node* trail = knifeCream_->childWithTag(defaultParticleTag)) trail->setVisible(shown);
}

void P007_Cake_Deco::dealWithRenderFinal(const Touch& touch) {
    canvas_->doTouchEnded(touch);
    redraw(displayTexture_, {committedTexture_, strokeTexture_});
    // The merge goes through the display because committedTexture_ can't be drawn from and into at
    // once.
    redraw(committedTexture_, {displayTexture_});
    displayTexture_->setVisible(true);
    strokeTexture_->setVisible(false);
}

// Fills the gaps that are left with the present cream.
void P007_Cake_Deco::dealWithRenderHaveBlank() {
    fullCreamShown_ = true;
    drawWholeCream(fullCreamTexture_);
    // The strokes go over the whole cream, so those made with other creams keep their look.
    redraw(displayTexture_, {fullCreamTexture_, committedTexture_});
    redraw(committedTexture_, {displayTexture_});
}

void P007_Cake_Deco::onNotifyOverToolRestored(Node* tool) {
    PBase::onNotifyOverToolRestored(tool);
    knifeIdle_ = true;
    showShadow(sceneJson_, tool);
    // endCreamStep came while the knife was out, so it leaves now and gets neither float nor
    // button.
    if (knifeExitPending_) return sendKnifeAway();
    if (!tool->actionWithTag(FloatTag)) playSuspenEffect(tool, 1);
    if (creamWasCompleted_) showNextButton();
}

void P007_Cake_Deco::endCreamStep() {
    hideNextButton();
    stopHandMoveGuide();
    knifeExitPending_ = !knifeIdle_;
    if (knifeIdle_) sendKnifeAway();
}

void P007_Cake_Deco::sendKnifeAway() {
    // Caught on its way out, it would go back to its place and stay.
    setUsable(knife_, false);
    knife_->stopAllActions();
    knife_->runAction(sequence(moveBy(0.5f, {500, 0}), removeSelf()));
}

} // namespace kovra
