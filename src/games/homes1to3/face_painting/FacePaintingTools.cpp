// The paint phase: the menu of designs, the wand, the eraser and the star.
#include "games/homes1to3/face_painting/P004.h"

namespace kovra {

namespace {

constexpr int sparkleZ = 1000;
constexpr float wandPenSize = 2;
// From the finger to the wand, and from there to its tip.
const Vec2 wandGrip{30, -40};
// Measured from the wand's position, not from the finger. Where the canvas runs to the same scale
// and direction as the wand's parent, beginStroke adds both steps, and the pen draws at (30 - 65,
// -40 + 95) = (-35, 55) from the finger.
const Vec2 wandReach{-65, 95};
constexpr char hummingTimer[] = "makeFaceSound";

void setNodeChildVisible(Node* node, const std::string& name, bool visible) {
    if (Node* child = node->childNamed(name)) child->setVisible(visible);
}

void showWandAtWork(Node* wand, bool working) {
    setNodeChildVisible(wand, "pen_plist", working);
    setNodeChildVisible(wand, "wand_plist", !working);
}

void playMakeFaceSound() {
    Common::sound.play("P004:0013");
}

} // namespace

// Fails if one of the four sprites is missing from the layout, and init then fails too; the
// callbacks below can therefore use them without a test.
bool P004::initEvent() {
    wand_ = sceneJson_->getSubSprite("pen");
    wandTip_ = sceneJson_->getSubSprite("penfront");
    eraser_ = sceneJson_->getSubSprite("eraser");
    eraserDish_ = sceneJson_->getSubSprite("clean");
    if (!wand_ || !wandTip_ || !eraser_ || !eraserDish_) return false;

    wand_->setOnTouchAble(std::bind_front(&P004::onToolTouchAble, this));
    wand_->setOnWillMoveTo(std::bind_front(&P004::onToolWillMoveTo, this));
    wand_->setOnTouchEnded(std::bind_front(&P004::onToolTouchEnded, this));
    eraser_->setOnTouchAble(std::bind_front(&P004::onEraserTouchAble, this));
    eraser_->setOnWillMoveTo(std::bind_front(&P004::onEraserWillMoveTo, this));
    eraser_->setOnTouchEnded(std::bind_front(&P004::onEraserTouchEnded, this));
    for (HXSprite* tool : {wand_.get(), eraser_.get()}) {
        // Taken while both tools still lie at their places in the layout, before playToolAni sets
        // them moving. beginStroke goes back to the saved scale and endStroke to the saved
        // position.
        tool->noClickMoveEffect()->saveCurrentProperties();
        tool->setZ(ToolZ);
    }
    showWandAtWork(wand_, false);
    setNodeChildVisible(eraser_, "clean_plist", false);
    return true;
}

bool P004::initScrollLayer() {
    if (!replaceMenu("P004_Paint_", 10, FirstTime::FaceDesignMenu)) return false;
    menu_->setClickScrollItemEvent([this](ScrollItem* cell) { onClickScrollItem(cell); });
    menu_->initItemSelectFromIndex(0);
    return true;
}

// The wand's tip takes the cell's picture path with "paint" turned into "colour", so a new design
// needs a matching file under that name.
void P004::onClickScrollItem(ScrollItem* cell) {
    showDesign(cell->getItemFilePath());
    wandTip_->loadSpriteTexture(HXUtils::replace(cell->getItemFilePath(), "paint", "colour"));
    playParticle("particles/magic.plist", wandTip_, wandTip_->contentSize().center(), sparkleZ);
}

void P004::playToolAni() {
    playNodeScaleAni(wand_, 1, 1.5f);
    playSuspenEffect(wand_, 2.5f);
    playSuspenEffect(eraser_);
}

// Expects the tool where the player holds it and the pen already set up, since the offset comes
// from the tool's distance to the touch and doTouchBegan starts the stroke. Running actions stop
// before the scale is restored, or a pulse could change it again. With strokeComposed_ false, the
// first move composes the surfaces whole.
void P004::beginStroke(HXSprite* tool, Vec2 tipOffset, HXTouchEvent* event) {
    tool->stopAllActions();
    tool->restoreSavedScale();
    canvas_->clear(0, 0, 0, 0);
    strokeComposed_ = false;
    canvas_->setTouchDrawOffset(canvas_->toNode(tool->worldPosition()) -
                                canvas_->toNode(event->touch.location) + tipOffset);
    canvas_->doTouchBegan(event->touch);
    face_->doEventLayerTouchAble(tool, event);
}

void P004::continueStroke(HXSprite* tool, HXTouchEvent* event) {
    canvas_->doTouchMoved(event->touch);
    face_->doEventLayerWillMoveTo(tool, event);
}

void P004::endStroke(HXSprite* tool, HXTouchEvent* event, float floatAfter) {
    step_ = Step::Painting;
    canvas_->doTouchEnded(event->touch);
    face_->doEventLayerTouchEnded(tool, event);
    // Has to come before onToolTouchEnded checks the coverage, which reads committedSurface_.
    renderLastTextureIntoFinalTexture();
    // The tool can't be grabbed during its 0.3 second flight home; the call at the end of the
    // sequence enables it again and sets it floating.
    tool->setEnabled(false, true);
    tool->runAction(sequence(moveTo(0.3f, tool->getSavedPosition()), call([=] {
                                 tool->setEnabled(true, true);
                                 playSuspenEffect(tool, floatAfter);
                             })));
}

bool P004::onToolTouchAble(Node*, HXTouchEvent* event) {
    step_ = Step::WandHeld;
    Common::sound.play("Common:0015");
    Common::sound.play("P004:0008");
    canvas_->getPen()->setPenSize(wandPenSize);
    wand_->setPosition(wand_->parent()->toNode(event->touch.location) + wandGrip);
    beginStroke(wand_, wandReach, event);
    showWandAtWork(wand_, true);
    playMakeFaceSound();
    startSchedule(hummingTimer, 6, playMakeFaceSound);
    return true;
}

bool P004::onToolWillMoveTo(Node*, HXTouchEvent* event) {
    continueStroke(wand_, event);
    renderStroke();
    face_->playMakeFaceAniAndSound();
    return true;
}

void P004::onToolTouchEnded(Node*, HXTouchEvent* event) {
    endStroke(wand_, event, 2);
    showWandAtWork(wand_, false);
    stopSchedule(hummingTimer);
    if (coverage_.checkPaintFinished(*committedSurface_)) rewardPainting();
}

// Runs after each wand stroke that leaves enough paint, but the sound, setWholeFaceRender and the
// particles belong to the first: setting the star ends the count of 0.
void P004::rewardPainting() {
    if (getProgressStarNum() == 0) {
        Common::sound.play("P004:0009");
        setWholeFaceRender();
        playParticle(finishedFaceParticles, this, winSize_.center(), sparkleZ);
    }
    setProgressStarNum(1, true);
    showNextButton();
}

bool P004::onEraserTouchAble(Node*, HXTouchEvent* event) {
    step_ = Step::EraserHeld;
    Common::sound.play("P004:0011");
    canvas_->getPen()->setPenEraserMode(true);
    beginStroke(eraser_, {}, event);
    // Follows beginStroke, whose clear would wipe the canvas again.
    coverCanvas();
    setNodeChildVisible(eraser_, "clean_plist", true);
    return true;
}

bool P004::onEraserWillMoveTo(Node*, HXTouchEvent* event) {
    continueStroke(eraser_, event);
    renderErasure();
    face_->playEarseFaceAniAndSound();
    return true;
}

void P004::onEraserTouchEnded(Node*, HXTouchEvent* event) {
    // Both tools share one pen, and onToolTouchAble doesn't reset this mode, so the next wand
    // stroke would erase if it stayed on.
    canvas_->getPen()->setPenEraserMode(false);
    endStroke(eraser_, event, 0);
    setNodeChildVisible(eraser_, "clean_plist", false);
}

} // namespace kovra
