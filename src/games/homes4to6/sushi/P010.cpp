/*
 * Sets up the sushi scene from its layout, then hands control to the stages through callbacks. The
 * preload and init share one layout name, and init binds the layout's nodes to members first,
 * because the spoon, knife, food layer and roll set-up build on them; a failed step ends init at
 * once. Entering the scene plays the hand's timeline, whose end offers the nori and starts the
 * chain of stages. Once the pieces are on the dish, changeScenery swaps the worktop for the laid
 * table and binds its tap effects. Around a snapshot, guides are hidden and then returned to their
 * saved visibility.
 */
#include "games/homes4to6/sushi/P010.h"

#include "core/state/FirstTime.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

namespace kovra {

namespace {

constexpr char layoutFile[] = "game/json/p010.json";

const PLoader loader(GameNumber::Sushi, sceneOf<P010>, P010::asyncLoadSceneResource);

// Accepts null, so a prop absent from the layout is simply skipped. The tick sounds at the tap and
// again when the hop has finished.
void setClickJump(HXSprite* prop) {
    if (!prop) return;
    prop->noClickMoveEffect()->setOnClick([prop] {
        const auto tick = [] { Common::sound.play("Common:0015"); };
        tick();
        prop->runAction(sequence(propHop(), call(tick)));
    });
}

} // namespace

void P010::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
    // The skeleton and its atlas share one base path. The copy into std::string is needed because
    // a char array and a literal can't be joined with +.
    const std::string skeleton = rolledMatSkeleton;
    HXSkeletonDataCache::getInstance()->addSkeletonDataAsync(skeleton + ".json", skeleton + ".atlas");
}

// Designated initialisers have to follow the order in which the fields are declared, so a new
// setting can't be added at just any place in this list.
P010::P010()
    : PlatingScene({.food = FoodType::Sushi,
                    .layerPosition = {700, 820},
                    .layerZ = 65,
                    .dishPosition = {305, 262},
                    .chopstickTag = 1005,
                    .decorationMenu = "P010_Deco_",
                    .decorationCount = 8,
                    .decorationVoice = "P010:0011_princess",
                    .finalVoice = "P010:0014_princess",
                    .idlePulse = false}) {}

std::string P010::picture(const std::string& name) {
    return "game/03_minigame/p010/" + name + ".png";
}

std::string P010::cutFillingPicture(int filling) {
    return picture(HXUtils::stringAddInt("hengqiemian/", filling, 3));
}

// The steps' before the plating's. The cut fillings are held once they are chosen.
Pictures P010::scenePictures() const {
    Pictures pictures = PlatingScene::scenePictures();
    for (const char* rice : {riceBallPicture, riceDabPicture, riceSheetPicture}) pictures.add(picture(rice));
    pictures.add(ScrollLayer::pictures(fillingMenu, fillingCount));
    // The knife as it is held, and as it lies again once let go.
    if (knife_)
        pictures.add(HXUtils::removeFileSuffix(knife_->getSpriteFileName(), "_"))
            .add(knife_->getSpriteFileName());
    return pictures.add(picture(cutPiecePicture));
}

bool P010::init() {
    if (!PBase::init() || !initSceneJson(layoutFile) || !fetchNodes() || !initWoodSpoon()) return false;
    if (!initScrollMenu() || !initSushiSkeleton() || !initKnife()) return false;
    if (!initFoodLayer(mat_->parent()) || !initClipper()) return false;
    initRollTouchArea();
    initBgAni();
    return true;
}

// Each table entry pairs a layout name with the address of the member it fills. One missing sprite
// fails init, which is why later stages use these members without testing them first.
bool P010::fetchNodes() {
    const std::pair<const char*, Weak<HXSprite>*> sprites[] = {
        {"bg", &background_},
        {"bamboo", &mat_},
        {"noripiece_icon", &noriIcon_},
        {"noripiece", &nori_},
        {"pot", &noriTray_},
        {"rice_bowl", &riceBowl_},
        {"woodspoon", &spoonInHand_},
        {"peicai_tips1", &fillingMarkers_[0]},
        {"peicai_tips2", &fillingMarkers_[1]},
        {"peicai_tips3", &fillingMarkers_[2]},
        {"up", &up_.arrows[0]},
        {"up002", &up_.arrows[1]},
        {"down", &down_.arrows[0]},
        {"down002", &down_.arrows[1]},
        {"knife", &knife_},
        {"knife_shadow", &knifeShadow_},
    };
    for (const auto& [name, member] : sprites) {
        *member = sceneJson_->getSubSprite(name);
        if (!*member) return false;
    }
    riceArea_ = sceneJson_->getSubLayer("rice_area");
    rollArea_ = sceneJson_->getSubLayer("rolltouch_area");
    roll_ = sceneJson_->getSubLayer("sushi_pieces");
    // The count matters as much as the presence: cutPiece indexes the roll's children by cut
    // number, and the cut positions divide the roll's width by pieceCount.
    return riceArea_ && rollArea_ && roll_ && roll_->children().size() == pieceCount;
}

bool P010::initScrollMenu() {
    // Asked once and passed on, so the filling menu and the plating menus get the same answer
    // about rolling in.
    const bool rollIn = takeFirstTime(FirstTime::SushiMenus);
    fillingMenu_ = addSideMenu(sceneJson_, fillingMenu, fillingCount, rollIn);
    if (!fillingMenu_ || !initPlatingMenus(rollIn)) return false;
    bindFillingMenu();
    bindDecorationMenu();
    return true;
}

void P010::onEnterTransitionFinished() {
    PlatingScene::onEnterTransitionFinished();
    runAction(after(1, [this] { playTimeline("hand", [this] { offerNori(); }); }));
}

void P010::playTimeline(const std::string& name, std::function<void()> atEnd) {
    // The qualifier is required. Inside the class the plain name finds this member, which hides
    // the free function of the same name.
    kovra::playTimeline(sceneJson_, name, {}, std::move(atEnd));
}

// A tap on the teapot makes its cups dance.
void P010::initBgAni() {
    for (const char* name : {"bgf", "bgc", "bgd", "bge"}) setClickJump(sceneJson_->getSubSprite(name));
    HXSprite* teapot = sceneJson_->getSubSprite("bga");
    if (!teapot) return;
    teapot->noClickMoveEffect()->setOnClick([this, teapot] {
        Common::sound.play("Common:0015");
        // The teapot rests for 1.5 seconds, longer than the cups' 0.9 second jumps, so a new tap
        // can't stack a second jump on a running one. The jumps have no net offset and end where
        // they began.
        teapot->setEnabled(false);
        pulseOnce(teapot);
        teapot->runAction(after(1.5f, [teapot] { teapot->setEnabled(true); }));
        for (const char* name : {"bgh", "bgg"}) {
            if (Node* cup = sceneJson_->getSubSprite(name)) cup->runAction(jumpBy(0.9f, {}, 40, 3));
        }
    });
}

// Needs placedPieces_ to be filled, because it binds a tap to each piece found there; it is
// therefore called from changeScenery, after the last piece has been placed.
void P010::initBg2Ani() {
    for (const char* name : {"bgi", "bgj", "bgk", "bgl", "bgm", "bgn"})
        setClickJump(sceneJson_->getSubSprite(name));
    for (HXSprite* piece : placedPieces_) {
        piece->noClickMoveEffect()->setOnClick([piece] {
            Common::sound.play("Common:0015");
            pulseOnce(piece);
            Common::sound.play("P010:0022");
        });
    }
}

// From the worktop to the laid table.
void P010::changeScenery() {
    const std::pair<const char*, bool> shown[] = {
        {"bg", false}, {"bgs", true}, {"bg001", false}, {"bg002", true}};
    for (const auto& [name, visible] : shown) {
        if (Node* scenery = sceneJson_->getSubNode(name)) scenery->setVisible(visible);
    }
    initBg2Ani();
}

// The arrows that are still there, and the one over the next cut.
std::vector<HXSprite*> P010::guides() const {
    std::vector<HXSprite*> guides{up_.arrows[0], up_.arrows[1], down_.arrows[0], down_.arrows[1], cutGuide_};
    std::erase(guides, nullptr);
    return guides;
}

// Saves what the stage wants. onSnapshotBefore hides guides with a plain setVisible, which leaves
// the saved value alone, so a cut arrow that was showing returns when the snapshot closes and a
// hidden one stays hidden.
void P010::showGuide(HXSprite* guide, bool visible) {
    guide->setVisible(visible);
    guide->saveCurrentVisible();
}

void P010::onSnapshotBefore() {
    PlatingScene::onSnapshotBefore();
    fillingMenu_->setVisible(false);
    for (HXSprite* guide : guides()) guide->setVisible(false);
    // Also stops the blinking, which would otherwise make a marker visible again during the
    // snapshot. The markers are not restored afterwards; dragging a filling out starts the next
    // blink.
    hideFillingMarkers();
    hideChopstickMarker();
}

void P010::onSnapshotClosed() {
    PlatingScene::onSnapshotClosed();
    fillingMenu_->setVisible(true);
    for (HXSprite* guide : guides()) guide->restoreSavedVisible();
}

void P010::hideNextButton() {
    PlatingScene::hideNextButton();
    restMenu(chopstickMenu_);
}

} // namespace kovra
