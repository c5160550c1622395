// The base of every mini-game and of the world map. It frames a scene with its layout, the home, next and
// photo buttons, the stars, the snapshot and the music, and offers what the games share: tools, hints,
// effects and the opening dialogue. A scene's `init` calls this one's first, then `initSceneJson`:
//     bool P004::init() { return PBase::init() && initSceneJson("game/json/p004.json") && ...; }
// A scene blocks all input with `setEnabled(false, true)`. Every part of the frame may be absent.
#pragma once

#include "core/app/Common.h"
#include "core/app/Loading.h"
#include "core/scene/Particles.h"
#include "engine/actions/Actions.h"
#include "engine/render/Pictures.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/nodes/HXButton.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

class BannerStrip;
class KRPopupMenu;
class KRSnapshotLayer;
class NpcTalking;
class ProgressBar;
class ScrollLayer;
class Star;

class PBase : public HXLayer {
public:
    // Where dialogs go among the scene's children.
    static constexpr int dialogZ = 1000;
    // The actions that the effects below run, for a scene that must stop or look for one.
    enum ActionTag {
        PulseTag = 1012,
        BounceTag = 1013,
        ScaleLoopTag = 1124,
        FloatTag = 1126,
        GuideTag = 1129, // also the wait before a delayed float
        ShakeTag = 2014,
    };

    virtual GameNumber getGameNumber() const = 0;
    std::string getGameName() const { return Common::getGameName(getGameNumber()); }

    // Life and layout (PBase.cpp).
    // Hands the data to the new layer, initialises it and wraps it; see `sceneOf` below.
    static Scene* wrapInScene(PBase* layer, SceneData data);
    ~PBase() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    // Loads the scene's layout, once, and adds the progress stars. False when the layout is missing.
    virtual bool initSceneJson(const std::string& file);
    // A further layout, centred like the first.
    HXLayerJson* createSceneJsonWithFile(const std::string& file);
    HXLayerJson* getSceneJson() const { return sceneJson_; }
    virtual void showGameAds();
    virtual void playGameBgMusic();
    // Fades straight to a scene that needs no loading cover: `goToNextScene(sceneOf<P007_Cake_Bake>)`.
    // Skipped while the player is already leaving for elsewhere.
    static bool goToNextScene(SceneFactory factory, SceneData data = {},
                              Transition transition = Transition::fade(1, Rgb::white()));
    // Unlike `schedule`, the first leaves a timer with that key alone.
    void startSchedule(const std::string& key, float interval, std::function<void()> callback);
    void stopSchedule(const std::string& key) { unschedule(key); }
    int getNpcGuest() const { return npcGuest_; }
    void setNpcGuest(int guest) { npcGuest_ = guest; }

    // Stars (PBase.cpp). The count only rises.
    void setProgressStarNum(ProgressStar stars, bool withSound);
    ProgressStar getProgressStarNum() const;
    Star* getStar() const { return star_; }
    // Both block the scene. The first queues its stars for the group photo. The second shows the result
    // dialog, which leaves for the target, where queued stars fly into the counter.
    void putSaveStarCommand(bool clearFirst);
    void delayShowThreeStarAni(ProgressStar stars, bool queueStars, GameNumber target, float wait);
    void showThreeStarAni(ProgressStar stars, bool queueStars, GameNumber target);
    // The result's stars are the child's from here on: they are stored at once, and fly into the counter of
    // the next scene however this one ends. Once a scene. A result that queues its stars keeps them itself;
    // a scene that lets the child wait for its result keeps them sooner.
    void keepResultStars(ProgressStar stars);
    // Shows or hides the star counter, the progress stars and the popup menu.
    virtual void setCommonButtonVisible(bool visible);
    virtual void removeProgressAndStar();

    // The common buttons (PBaseButtons.cpp). The next button starts hidden.
    virtual void onClickNextButton();
    virtual void onClickHomeButton();
    virtual void onClickPhotoButton();
    virtual void showNextButton();
    virtual void hideNextButton();
    virtual void onPopupMenuClick(Node* button);
    virtual void showInfoDialog();

    // The pictures that the scene will show beyond those its building loads: its later steps', and those of
    // the dialogs and menus that it opens (their own static `pictures()`), built from the names its loading
    // code uses. The base holds them, decoded in the background from the moment the scene enters, for as long
    // as the scene lives, so that purges spare them. A scene adds its own to the base's.
    virtual Pictures scenePictures() const;
    // Those known only once the child has chosen, held in the same way from now on.
    void holdPictures(const Pictures& pictures) { held_.hold(pictures); }

    // Photos (PBaseSnapshot.cpp). A scene hides its own controls in `onSnapshotBefore` and shows them again
    // in `onSnapshotClosed`. Given a picture file, the snapshot shows that in place of the scene.
    virtual void showSnapshot(const std::string& pictureFile = {});
    virtual void showSavePhotoDialog();
    // The pictures of that dialog, for a scene whose camera opens it to add to its own.
    static Pictures savePhotoPictures();
    virtual void onSnapshotBefore();
    virtual void onSnapshotAfter() {}
    virtual void onSnapshotClosed();
    virtual void onSnapshotClick(Node* button);

    // Tools (PBaseTools.cpp): things that are dragged and go back to their place. Their touches come to the
    // three hooks.
    void registToolSpriteTouchEvent(std::initializer_list<HXBase*> tools);
    void addListener(HXBase* tool);
    virtual bool onToolItemTouchAble(Node*, HXTouchEvent*) { return true; }
    virtual bool onToolItemWillMoveTo(Node*, HXTouchEvent*) { return true; }
    virtual void onToolItemTouchEnded(Node*, HXTouchEvent*) {}
    virtual void saveToolStatus(Node* tool);
    // Blocks the scene while the tool goes back, then calls the hook below.
    virtual void restoreToolStatus(Node* tool, float duration = 0.5f, bool stopActions = true);
    // Unblocks the scene and leaves the tool NOT movable: make it movable again when it is picked up.
    virtual void onNotifyOverToolRestored(Node* tool);
    // A node's shadow is the layout's sprite with the node's name and "_s".
    static void showShadow(HXLayerJson* layout, Node* node);
    static void hideShadow(HXLayerJson* layout, Node* node);

    // Collisions (PBaseTools.cpp), all in world space.
    static bool isOneCollideWithOne(Vec2 a, Vec2 b, float distance);
    // The boxes meet; or, by centre, the offset centres lie at most 20 points apart.
    static bool isOneCollideWithOne(const Node* a, const Node* b, bool byCentre = false, Vec2 offsetA = {},
                                    Vec2 offsetB = {});
    // The node's box holds the point; or, by box, it meets a box around the point.
    static bool isOneCollideWithOne(Vec2 point, const Node* node, bool byBox = false, float halfWidth = 0,
                                    float halfHeight = 0);
    static float GetDistance(const Node* a, const Node* b);
    static bool isOneCollideWithAnotherOne(const Node* a, const Node* b, float distance);

    // Hints (PBaseHints.cpp). Pulsing circles at points of the world, of this picture:
    static constexpr char hintPicture[] = "game/03_minigame/p009/circle.png";
    void showHint(Vec2 point);
    void showHint(const std::vector<Vec2>& points);
    void hideHint();
    void hideHintsUnder(const Node* tool);
    // A finger that shows a drag between two points of the world; `times` 0 repeats it for ever.
    void moveFingerTips(Vec2 from, Vec2 to, int z = 1000, int times = 2, float pause = 1);
    void moveFingerTipsWithRotation(Vec2 from, Vec2 to, int z, int times, float pause, float rotation);
    void hideFingerTips();
    // Lets a side menu use the finger. A zero `to` is the middle of the window, a zero `from` the menu.
    void setScrollLayerFingerTips(ScrollLayer* menu, Vec2 to = {}, Vec2 from = {}, int z = 1000,
                                  int times = 2, float pause = 1);
    // The same finger sliding one way, from a point of the guide's parent (at first the scene's layout).
    // The angle is in degrees, counter-clockwise from the right.
    void setMoveGuideParameter(Vec2 start, float distance, float angle, float fingerRotation = 0,
                               bool playAtOnce = false);
    void setMoveGuideParent(HXLayerJson* layout);
    void showMoveGuide();
    void startHandMoveGuide(float interval);
    void stopHandMoveGuide();
    void showBezierMoveGuide();

    // Effects (PBaseEffects.cpp); see also `playParticle`. Plays "particles/<name>.plist" in the layout.
    void playFixedParticle(const std::string& name, Vec2 worldPoint);
    void playCompletedGameParticle();
    void playMiniGameCompletedParticle();
    // A blink of black, darkest after half a second.
    void showMaskLayer();
    // Rounds of three pulses, and a bounce, all about the node's SAVED scale. The bounce gives its length.
    static void playNodeScaleAni(Node* node, int times, float pause);
    static void playNodeScaleAniForever(Node* node, float pause);
    static void playNodeScaleAniForeverFirst(Node* node, float pause);
    static void stopNodeScaleAction(Node* node);
    static float playItemBounceEffect(Node* node, float stepSeconds);
    // Endless wobbling and floating; each first stops all the node's actions.
    static void playBubbleEffect(Node* node);
    static void playBubbleEffectWithCurrentScale(Node* node);
    static void playSuspenEffect(Node* node);
    static void playSuspenEffect(Node* node, float wait);
    static void scaleNode(Node* node);
    static void shakeNodeWithRotateBy(Node* node);

    // The opening dialogue (PBaseDialogue.cpp). A scene starts its play in the second, after calling this
    // one.
    virtual NpcTalking* initPlayNpcAni();
    virtual void onNpcTalkEndCallBack();

protected:
    // `init` builds all of these. A zero position is the usual place.
    virtual void initPopupMenu();
    virtual void initSnapshot();
    virtual void initStar(Vec2 position = {});
    virtual void initPhotoButton(Vec2 position = {});
    virtual void initAdsBanner();
    void initNextButton();
    virtual void initProgressBar(float scale = 1, const std::string& file = "game/json/littlestars.json");

    SceneData sceneData_;
    Size winSize_ = windowSize();
    Rect visibleRect_{Vec2(), winSize_};
    // On a wide device these two leave out the margins at the sides.
    Size visibleSize_ = Common::visibleArea().size();
    Vec2 visibleOrigin_ = Common::visibleArea().origin();

    Weak<HXLayerJson> sceneJson_;
    Weak<HXLayer> commonButtonLayer_;
    Weak<HXButton> homeButton_;
    Weak<HXButton> nextButton_;
    Weak<HXButton> photoButton_;
    Weak<KRPopupMenu> popupMenu_;
    Weak<Star> star_;
    Weak<ProgressBar> progressBar_;
    Weak<HXSprite> fingerSprite_;
    static constexpr char fingerFile[] = "game/03_minigame/common/ui/finger_001.png";

private:
    // What `scenePictures` and `holdPictures` name, for the scene's life.
    HeldPictures held_;
    // Those of the photo that every scene can take: its preview's and its stamp.
    static Pictures snapshotPictures();
    bool isWorldMap() const { return getGameNumber() == GameNumber::WorldMap; }
    void setBoatPositionWithGame() const;
    void initHomeButton();
    HXButton* addCommonButton(const std::string& name, const std::string& picture, Vec2 position, int z,
                              HXTouchCallback onClick);
    bool isNextButtonOffered() const;
    void setFrameVisible(bool visible);
    HXSprite* finger(Node* parent, int z);

    struct MoveGuide {
        Weak<Node> parent;
        Vec2 start;
        Vec2 vector;
        bool playAtOnce = false;
    };

    Weak<KRSnapshotLayer> snapshotLayer_;
    Weak<BannerStrip> bannerStrip_;
    std::vector<Ref<Node>> hintSprites_;
    MoveGuide moveGuide_;
    int npcGuest_ = 0;
    bool awarded_ = false;
    // Awarded, and not yet in the hands of a result dialog.
    ProgressStar award_ = 0;
};

// The factory of a scene class, for `PLoader` and `goToNextScene`. Null when the layer's `init` fails.
template <class SceneLayer>
Scene* sceneOf(SceneData data = {}) {
    return PBase::wrapInScene(make<SceneLayer>(), std::move(data));
}

} // namespace kovra
