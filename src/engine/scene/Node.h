// The scene graph's node. A parent owns its children; a node that is not running is paused; and any
// callback may remove the node that runs it.
#pragma once

#include "engine/base/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace kovra {

class Action;
class Renderer;

class Node : public Object {
public:
    static constexpr int noTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init();

    // Place. Rotation is in clockwise degrees and kept as two skews.
    Vec2 position() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float x, float y);
    void setScale(float both) { setScale(both, both); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    float rotation() const { return rotationSkew_.x; }
    void setRotation(float degrees) { setRotationSkew({degrees, degrees}); }
    Vec2 rotationSkew() const { return rotationSkew_; }
    void setRotationSkew(Vec2 degrees);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    Vec2 anchor() const { return anchor_; }
    Vec2 anchorInPoints() const { return anchor_ * contentSize_.toVec(); }
    virtual void setAnchor(Vec2 anchor);
    // When set, the position places the bottom left corner; scale and rotation still use the anchor.
    bool ignoresAnchorForPosition() const { return ignoresAnchor_; }
    void setIgnoresAnchorForPosition(bool ignores);

    // Spaces.
    const Affine& nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 toWorld(Vec2 pointInNode) const;
    Vec2 toNode(Vec2 pointInWorld) const;
    // Where the node's position lies in the world.
    Vec2 worldPosition() const;
    // The upright box around the content, in the parent's space and in the world.
    virtual Rect boundingBox() const;
    Rect worldBox() const;

    // Look. What is displayed is the node's own value times that of a parent that cascades it.
    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    bool isVisibleInTree() const;
    int opacity() const { return opacity_; }
    int displayedOpacity() const { return displayedOpacity_; }
    virtual void setOpacity(int opacity);
    virtual void updateDisplayedOpacity(int parentOpacity);
    bool cascadesOpacity() const { return cascadesOpacity_; }
    virtual void setCascadesOpacity(bool cascades);
    Rgb color() const { return color_; }
    Rgb displayedColor() const { return displayedColor_; }
    virtual void setColor(Rgb color);
    virtual void updateDisplayedColor(Rgb parentColor);
    bool cascadesColor() const { return cascadesColor_; }
    virtual void setCascadesColor(bool cascades);
    // Which 3-D cameras see the node; flat drawing does not ask.
    unsigned cameraMask() const { return cameraMask_; }
    virtual void setCameraMask(unsigned mask, bool childrenToo = true);

    // Labels and baggage. The user object is kept; the user data is not.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Object* userObject() const { return userObject_; }
    void setUserObject(Object* object) { userObject_ = object; }
    void* userData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }

    // The tree. Children stand in the order of adding until they are next visited, which sorts them by
    // z and arrival. Copy the list before a loop that adds or removes.
    Node* parent() const { return parent_; }
    // For a node that its owner draws and runs without listing it among the children.
    void setParent(Node* parent) { parent_ = parent; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;
    Node* childNamed(const std::string& name) const;
    // A null child, or one that has a parent, is refused with a log line.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // Clean-up stops the subtree's actions and timers; without it they only pause. A removed node lives
    // to the end of the frame, so it can be added elsewhere.
    virtual void removeChild(Node* child, bool cleanUp = true);
    virtual void removeAllChildren(bool cleanUp = true);
    void removeChildWithTag(int tag, bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    int z() const { return z_; }
    // A changed z also makes the node the latest arrival.
    void setZ(int z);
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }
    void sortChildren();
    // Siblings are drawn in rising order of this.
    std::pair<int, std::uint64_t> drawRank() const { return {z_, arrival_}; }

    // Life. An override calls the base version.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStarted();
    virtual void onExit();
    virtual void cleanup();

    // Drawing: children below z 0, the node itself, then the other children.
    virtual void visit(Renderer& renderer, const Affine& parentToWorld);
    virtual void draw(Renderer& renderer, const Affine& toWorld);

    // Actions start here and take their first step in the next tick. A null action is ignored.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    // The first stops the oldest action with the tag, the second all of them.
    void stopActionWithTag(int tag);
    void stopActionsWithTag(int tag);
    void stopAllActions();
    Action* actionWithTag(int tag) const;
    int actionCount() const;
    // Pauses actions and timers, but not touches, until `resume` or the next entry into the scene.
    void pause();
    void resume();
    void pauseActions() { actionsPaused_ = true; }
    void resumeActions() { actionsPaused_ = false; }

    // Timers. Using a key again replaces its callback and interval. Callbacks get the time passed.
    virtual void update(float dt);
    void startUpdates(int priority = 0);
    void stopUpdates();
    void schedule(const std::string& key, float interval, std::function<void(float)> callback);
    void scheduleOnce(const std::string& key, float delay, std::function<void()> callback);
    bool isScheduled(const std::string& key) const;
    void unschedule(const std::string& key);
    void unscheduleAll();

    // The director's: one step of every running node's actions.
    static void stepAllActions(float dt);

protected:
    // Every `addChild` ends here, with the child's z and tag already set.
    virtual void adoptChild(Node* child);
    // The two halves of `visit`, for overrides that draw something between them.
    void visitChildrenBelow(Renderer& renderer, const Affine& toWorld);
    void visitChildrenAbove(Renderer& renderer, const Affine& toWorld);

private:
    void tellChildren(void (Node::*hook)(), bool (*isDue)(const Node&));
    void stopActionsIf(const std::function<bool(const Action&)>& matches);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 rotationSkew_;
    Vec2 anchor_;
    Size contentSize_;
    mutable Affine nodeToParent_;
    mutable bool transformStale_ = true;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool childrenSorted_ = true;
    bool running_ = false;
    bool leaving_ = false;
    bool transitionFinished_ = false;
    bool actionsPaused_ = false;
    bool listedForActions_ = false;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    std::uint8_t opacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    Rgb color_ = Rgb::white();
    Rgb displayedColor_ = Rgb::white();
    int z_ = 0;
    float globalZ_ = 0;
    std::uint64_t arrival_ = 0;
    std::vector<Ref<Node>> children_;
    Node* parent_ = nullptr;
    unsigned cameraMask_ = 1;
    int tag_ = noTag;
    std::string name_;
    Ref<Object> userObject_;
    void* userData_ = nullptr;
    std::vector<Ref<Action>> actions_;
};

} // namespace kovra
