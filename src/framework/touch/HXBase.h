// The mixin that makes an engine node touchable: it turns touches into taps, drags and pinches and reports
// them through hooks, each backed by a callback. It also carries the press effect, a snapshot of the node's
// state and short-hands for common actions. Whatever descends a tree goes only through children that carry
// the mixin.
#pragma once

#include "engine/scene/Node.h"
#include "framework/touch/HXTouchEvent.h"

#include <optional>

namespace kovra {

enum class HXInstanceType { None = 0, Sprite = 1, Layer = 2, Skeleton = 3, Sprite3D = 4 };

class HXBase {
public:
    using SelectedCallback = std::function<void(Node*, bool selected)>;

    // Targets of `runActionFadeTo` that fade in from nothing.
    static constexpr int fadeToCurrentOpacity = -1;
    static constexpr int fadeToSavedOpacity = -2;
    // For `cloneToNode`: the z of the node itself.
    static constexpr int ownZOrder = -99999;
    // A suffix that begins with this stands for a whole file name.
    static constexpr char wholeFileSuffix[] = "|";

    HXBase() = default;
    HXBase(const HXBase&) = delete;
    HXBase& operator=(const HXBase&) = delete;
    virtual ~HXBase();

    // Null for null and for a plain engine node.
    static HXBase* convertToHXBase(Node* node) { return dynamic_cast<HXBase*>(node); }
    Node* nodeInstance() const { return dynamic_cast<Node*>(const_cast<HXBase*>(this)); }
    static HXInstanceType nodeHXInstanceType(Node* node);
    virtual HXInstanceType getHXInstanceType() const { return HXInstanceType::None; }

    // Abilities. One gained while the node is running takes effect at once. Zoom and rotation also switch
    // taps on, because a pinch needs a first finger.
    bool isClickAble() const { return clickAble_; }
    void setClickAble(bool able);
    bool isMoveAble() const { return moveAble_; }
    void setMoveAble(bool able);
    bool isZoomAble() const { return zoomAble_; }
    void setZoomAble(bool able, bool anchorAtFingers = false);
    bool isRotateAble() const { return rotateAble_; }
    void setRotateAble(bool able, bool anchorAtFingers = false);
    virtual bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled, bool recursive = false);

    // Callbacks. The node can be tapped while it has one of the first two, and dragged while it has one of
    // the next three. Any of them may remove the node or replace itself.
    void setOnClick(HXTouchCallback callback);
    const HXTouchCallback& getOnClick() const { return onClick_; }
    void setOnDoubleClick(HXTouchCallback callback);
    void setOnWillMoveTo(HXTouchFilter filter);
    void setOnMoving(HXTouchCallback callback);
    void setOnMoveEnded(HXTouchCallback callback);
    void setOnTouchAble(HXTouchFilter filter) { onTouchAble_ = std::move(filter); }
    void setOnTouchEnded(HXTouchCallback callback) { onTouchEnded_ = std::move(callback); }
    void setOnTouchCancelled(HXTouchCallback callback) { onTouchCancelled_ = std::move(callback); }
    void setOnSelected(SelectedCallback callback) { onSelected_ = std::move(callback); }

    // The hooks behind the callbacks, in the order in which a touch meets them.
    virtual bool doEventTouchAble(Node* node, HXTouchEvent* event);
    virtual bool doEventWillMoveTo(Node* node, HXTouchEvent* event);
    virtual void doEventMoving(Node* node, HXTouchEvent* event);
    virtual void doEventTouchCancelled(Node* node, HXTouchEvent* event);
    virtual void doEventClick(Node* node, HXTouchEvent* event);
    virtual void doEventDblClick(Node* node, HXTouchEvent* event);
    virtual void doEventMoveEnded(Node* node, HXTouchEvent* event);
    virtual void doEventTouchEnded(Node* node, HXTouchEvent* event);
    virtual void doEventSelected(Node* node, bool selected);

    // How taps, drags and pinches behave. A relative drag adds each step of the finger to wherever the node
    // is.
    std::int64_t getDoubleClickSpeed() const { return doubleClickSpeed_; }
    void setDoubleClickSpeed(std::int64_t milliseconds) { doubleClickSpeed_ = milliseconds; }
    void setRelativeMove(bool relative) { relativeMove_ = relative; }
    bool getHorizontalMove() const { return horizontalMove_; }
    void setHorizontalMove(bool moves) { horizontalMove_ = moves; }
    bool getVerticalMove() const { return verticalMove_; }
    void setVerticalMove(bool moves) { verticalMove_ = moves; }
    // Limits the position, in the parent's space; a rectangle without any size limits nothing.
    const Rect& getMoveAbleRect() const { return moveAbleRect_; }
    void setMoveAbleRect(const Rect& rect) { moveAbleRect_ = rect; }
    float getZoomMinScale() const { return zoomMinScale_; }
    void setZoomMinScale(float scale) { zoomMinScale_ = scale; }
    float getZoomMaxScale() const { return zoomMaxScale_; }
    void setZoomMaxScale(float scale) { zoomMaxScale_ = scale; }
    // Whether the node refuses a finger while another finger holds any node.
    bool getTouchOneNodeOnce() const { return touchOneNodeOnce_; }
    void setTouchOneNodeOnce(bool once) { touchOneNodeOnce_ = once; }

    // The hit area: the content rectangle, or a rectangle in the node's own space or in the world.
    virtual bool containsTouchLocation(const Touch& touch);
    const Rect& getCustomizeTouchRect() const { return customizeTouchRect_; }
    void setCustomizeTouchRect(const Rect& rect, bool inNodeSpace = true);
    void cancelCustomizeTouchRect() { customizeTouchRectEnabled_ = false; }
    void setInvisibleTouchAble(bool able) { invisibleTouchAble_ = able; }

    // Listeners. They come and go with the node's entry and exit unless that is switched off. Priority 0 is
    // the drawing order, and cannot be left once a listener is registered.
    virtual void doOnEnter();
    virtual void doOnExit();
    virtual void autoAddTouchEventListener();
    virtual void addTouchEventListener(bool oneByOne = true, bool allAtOnce = false);
    virtual void removeTouchEventListener();
    bool hasTouchEventListener() const { return oneByOneListener_ || allAtOnceListener_; }
    void setAutoRegisterTouchEventListener(bool automatic, bool recursive = false);
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    bool isTouchSwallowsTouches() const { return touchSwallowsTouches_; }
    void setTouchSwallowsTouches(bool swallows);

    // The touch machine. The handlers for several touches serve only the second finger of a pinch.
    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void touchesBegan(const std::vector<Touch>& touches);
    virtual void touchesMoved(const std::vector<Touch>& touches);
    virtual void touchesEnded(const std::vector<Touch>& touches);
    virtual void touchesCancelled(const std::vector<Touch>& touches);
    // Whether the touch still counts as a tap.
    bool isClick() const { return click_; }
    void setIsClick(bool click) { click_ = click; }
    // Both ignore the rest of the touch. The first runs the end handling in the next tick, the second none.
    void endThisTouch(const Touch& touch);
    void cancelThisTouch(const Touch& touch);
    void resetVariable();
    HXTouchEvent newTouchEvent(const Touch& touch);

    // The press effect. It ends at white and full opacity, and stays on while the node is selected.
    void setEffect(bool on);
    bool isSelected() const { return selected_; }
    void setIsSelected(bool selected);
    HXBase* noClickMoveEffect();
    HXBase* defaultClickMoveEffect();
    bool getClickEffect() const { return clickEffect_; }
    void setClickEffect(bool shown) { clickEffect_ = shown; }
    bool getMoveEffect() const { return moveEffect_; }
    void setMoveEffect(bool shown) { moveEffect_ = shown; }
    bool getEffectOpacityEnabled() const { return effectOpacityEnabled_; }
    void setEffectOpacityEnabled(bool enabled) { effectOpacityEnabled_ = enabled; }
    int getEffectOpacity() const { return effectOpacity_; }
    void setEffectOpacity(int opacity) { effectOpacity_ = opacity; }
    bool getEffectColorEnabled() const { return effectColorEnabled_; }
    void setEffectColorEnabled(bool enabled) { effectColorEnabled_ = enabled; }
    Rgb getEffectColor() const { return effectColor_; }
    void setEffectColor(Rgb color) { effectColor_ = color; }

    // Pressed and disabled pictures: ("_", "on") shows x_on.png for x.png. An empty suffix means none.
    void setSelectedSpriteSuffix(const std::string& suffix, const std::optional<std::string>& file = {},
                                 bool async = false);
    void setDisabledSpriteSuffix(const std::string& suffix, const std::optional<std::string>& file = {});
    void setNormalFileName(const std::string& file) { normalFileName_ = file; }
    void setSelectedFileName(const std::string& file) { setSelectedSpriteSuffix(wholeFileSuffix, file); }
    void setDisabledFileName(const std::string& file) { setDisabledSpriteSuffix(wholeFileSuffix, file); }

    // The look of a whole tree.
    virtual void setOpacityAndChildren(int opacity);
    virtual void setColorAndChildren(Rgb color);
    virtual bool isGrayEnabled() const { return grayEnabled_; }
    virtual void setGrayEnabled(bool gray, bool recursive = false);

    // Free for the game's use.
    float getUserTag() const { return userTag_; }
    void setUserTag(float tag) { userTag_ = tag; }
    const std::string& getUserString() const { return userString_; }
    void setUserString(std::string text) { userString_ = std::move(text); }
    Object* getUserRef() const { return userRef_; }
    void setUserRef(Object* object) { userRef_ = object; }
    int getAnimationActionTag() const { return animationActionTag_; }
    void setAnimationActionTag(int tag) { animationActionTag_ = tag; }

    // The snapshot. Restoring is animated when it is given a duration.
    void saveCurrentProperties();
    void saveCurrentPosition();
    void restoreSavedPosition(float duration = 0);
    void restoreSavedPosition(float duration, bool enabledBefore, bool enabledAfter, bool recursive = false,
                              float wait = 0, std::function<void()> callback = {});
    Vec2 getSavedPosition() const { return saved_.position; }
    void setSavedPosition(Vec2 position) { saved_.position = position; }
    void saveCurrentScale();
    void restoreSavedScale(float duration = 0);
    float getSavedScale() const { return saved_.scale.x; }
    float getSavedScaleX() const { return saved_.scale.x; }
    void setSavedScaleX(float scale) { saved_.scale.x = scale; }
    float getSavedScaleY() const { return saved_.scale.y; }
    void setSavedScaleY(float scale) { saved_.scale.y = scale; }
    void saveCurrentRotation();
    void restoreSavedRotation(float duration = 0);
    float getSavedRotation() const { return saved_.rotation; }
    void setSavedRotation(float degrees) { saved_.rotation = degrees; }
    void saveCurrentZOrder();
    void restoreSavedZOrder();
    int getSavedZOrder() const { return saved_.z; }
    void setSavedZOrder(int z) { saved_.z = z; }
    void saveCurrentGlobalZOrder();
    void restoreSavedGlobalZOrder();
    int getSavedGlobalZOrder() const { return saved_.globalZ; }
    void setSavedGlobalZOrder(int z) { saved_.globalZ = z; }
    void saveCurrentVisible();
    void restoreSavedVisible();
    bool getSavedVisible() const { return saved_.visible; }
    void setSavedVisible(bool visible) { saved_.visible = visible; }
    void saveCurrentOpacity();
    void restoreSavedOpacity(float duration = 0);
    int getSavedOpacity() const { return saved_.opacity; }
    void setSavedOpacity(int opacity) { saved_.opacity = opacity; }
    void saveCurrentEnabled(bool recursive = false);
    void restoreSavedEnabled(bool recursive = false);
    bool getSavedEnabled() const { return saved_.enabled; }
    // Reaches the direct children only.
    void setSavedEnabled(bool enabled, bool recursive = false);

    // Spaces. "In" is this node as the other would see it; "from" is what this node needs to match the other.
    Vec2 getPositionWorld() const;
    void setPositionWorld(Vec2 point);
    Vec2 getPositionInNode(const Node* other) const;
    Vec2 getPositionFromNode(const Node* other) const;
    void setPositionFromNode(const Node* other);
    Vec2 getScaleInNode(const Node* other) const;
    Vec2 getScaleFromNode(const Node* other) const;
    float getRotationInNode(const Node* other) const { return getRotationInNodeXY(other).x; }
    Vec2 getRotationInNodeXY(const Node* other) const;
    float getRotationFromNode(const Node* other) const { return getRotationFromNodeXY(other).x; }
    Vec2 getRotationFromNodeXY(const Node* other) const;
    // Stays on the other node in every frame, until this is called with null or that node is destroyed.
    void followNode(Node* other, Vec2 offset = {}, bool followScale = false, bool followRotation = false);
    Node* getFollowingNode() const { return follow_.node; }

    // Short-hands for actions. A fade reaches the whole tree; `depth` limits how far down it shows or hides.
    virtual void runActionFadeIn(float duration, float wait = 0, bool show = true, int depth = 0,
                                 bool stopActions = false);
    virtual void runActionFadeInCurrentOpacity(float duration, float wait = 0, bool show = true,
                                               int depth = 0, bool stopActions = false);
    virtual void runActionFadeInSavedOpacity(float duration, float wait = 0, bool show = true, int depth = 0,
                                             bool stopActions = false);
    virtual void runActionFadeTo(float duration, int opacity, float wait = 0, bool show = true, int depth = 0,
                                 bool stopActions = false);
    virtual void runActionFadeOut(float duration, float wait = 0, bool hide = true, int depth = 0,
                                  bool stopActions = false);
    virtual void runActionMoveIn(float duration, Vec2 offset, float wait = 0);
    virtual void runActionMoveOut(float duration, Vec2 offset, float wait = 0);
    virtual void runActionMoveTo(float duration, Vec2 position, float wait = 0);
    virtual void runActionDelayRemoveSelf(float wait);
    virtual void runActionDelay(float wait, std::function<void()> callback);
    virtual void runActionRepeat(float interval, unsigned times, std::function<void()> callback);
    virtual void runActionRepeatForever(float interval, std::function<void()> callback);

    // Copies. `full` adds the callbacks and abilities, `plainChildren` the engine's sprites and colour
    // layers.
    virtual HXBase* clone(bool full = false, bool plainChildren = true) = 0;
    // A copy under the target that looks the same on screen.
    HXBase* cloneToNode(Node* target, int z = ownZOrder, bool full = false, bool plainChildren = true);
    static void copyProperties(const HXBase* source, HXBase* target, bool full = false);
    static void cloneSubNodes(const Node* source, Node* target, bool full, bool plainChildren);

    // What each kind of node supplies.
    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& text,
                                            bool async = false) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async = false) = 0;
    virtual Size getContentScaleSize() = 0;
    virtual Rect getContentRectInWorld() = 0;
    virtual Rect getContentRectInNode() = 0;

protected:
    // The direct children that carry the mixin; they stay alive while `visit` runs.
    void forEachHXChild(const std::function<void(HXBase&)>& visit) const;
    // A world point in the space of the node's parent; unchanged without a parent.
    Vec2 worldToParent(Vec2 point) const;

    // The held touch, for nodes that handle pinches in their own way.
    int touchId_ = noTouch;
    int firstTouchId_ = noTouch;
    int secondTouchId_ = noTouch;
    bool touching_ = false;
    bool pinching_ = false;
    bool secondFingerDown_ = false;
    bool touchEndedByCode_ = false;
    Vec2 prevTouchInWorld_;
    double lastPinchDistance_ = 0;

    bool customizeTouchRectEnabled_ = false;
    bool customizeTouchRectInNode_ = false;
    std::string normalFileName_;
    std::string disabledSuffix_;
    std::string disabledFileName_;

private:
    static constexpr int noTouch = -1;
    static constexpr Rgb pressedGray{166, 166, 166};

    struct Snapshot {
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
        int z = 0;
        int globalZ = 0;
        int opacity = 255;
        bool visible = true;
        bool enabled = true;
    };

    struct Follow {
        Weak<Node> node;
        Vec2 offset;
        bool scale = false;
        bool rotation = false;
        bool scheduled = false;
    };

    void listenIfRunning(bool gainedAbility);
    void registerListener(Listener* listener);
    bool hasDragCallback() const { return onMoving_ || onWillMoveTo_ || onMoveEnded_; }
    bool acceptsTouch(const Touch& touch);
    void holdTouch(const Touch& touch);
    void releaseTouch();
    bool showsPressEffect() const;
    bool dragStep(const Touch& touch);
    void trackDirection(Vec2 location);
    Vec2 proposedPosition(Vec2 fingerInParent) const;
    void deliverTap(HXTouchEvent& event);
    void anchorBetween(Vec2 firstFinger, Vec2 secondFinger);
    void zoomStep(double distance);
    void twistStep(Vec2 betweenFingers);
    void forgetPinchSteps();
    void followStep();
    void copyTouchBehaviour(const HXBase& source);

    // The touch that any node claimed last.
    static int globalMovingTouchId;

    bool clickAble_ = false;
    bool moveAble_ = false;
    bool zoomAble_ = false;
    bool rotateAble_ = false;
    bool anchorAtFingers_ = false;
    bool enabled_ = true;
    bool invisibleTouchAble_ = false;
    bool touchOneNodeOnce_ = true;
    bool relativeMove_ = true;
    bool horizontalMove_ = true;
    bool verticalMove_ = true;
    Rect moveAbleRect_;
    Rect customizeTouchRect_;
    float zoomMinScale_ = 0.5f;
    float zoomMaxScale_ = 2.0f;
    std::int64_t doubleClickSpeed_ = 250;

    bool autoRegister_ = true;
    bool touchSwallowsTouches_ = true;
    int touchPriority_ = 0;
    Ref<TouchListener> oneByOneListener_;
    Ref<MultiTouchListener> allAtOnceListener_;

    bool click_ = false;
    bool firstMove_ = false;
    glm::bvec2 movingForward_{false, false};
    Vec2 startNodePosition_;
    Vec2 startTouchInParent_;
    Vec2 startTouchInWorld_;
    Vec2 prevTouchInParent_;
    Vec2 turnAnchor_;
    Vec2 maxWorldDelta_;
    std::int64_t touchStartTime_ = 0;
    std::int64_t lastClickTime_ = 0;
    std::optional<double> lastPinchAngle_;

    HXTouchFilter onTouchAble_;
    HXTouchFilter onWillMoveTo_;
    HXTouchCallback onMoving_;
    HXTouchCallback onTouchCancelled_;
    HXTouchCallback onClick_;
    HXTouchCallback onDoubleClick_;
    HXTouchCallback onMoveEnded_;
    HXTouchCallback onTouchEnded_;
    SelectedCallback onSelected_;

    bool selected_ = false;
    bool clickEffect_ = true;
    bool moveEffect_ = true;
    bool effectOpacityEnabled_ = true;
    bool effectColorEnabled_ = true;
    bool grayEnabled_ = false;
    bool selectedAsync_ = false;
    int effectOpacity_ = 200;
    Rgb effectColor_ = pressedGray;
    std::string selectedSuffix_;
    std::string selectedFileName_;

    float userTag_ = -1;
    std::string userString_;
    Ref<Object> userRef_;
    int animationActionTag_ = 0;
    Snapshot saved_;
    Follow follow_;
};

} // namespace kovra
