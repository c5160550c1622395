/*
 * Keeps the scene tree: a node owns its children, points back to its parent and combines its
 * placement, colour and opacity with the parent's. Placement setters mark the transform stale and
 * nodeToParent rebuilds it on demand, while colour and opacity are pushed down the tree at once. A
 * child added to a running parent enters right away, and a running child exits before it is taken
 * out. visit draws the children with negative z, then the node, then the rest.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace kovra {

namespace {

// Handed out at each adoption and each change of z, so a child with a new z counts as newly
// arrived.
std::uint64_t lastArrival = 0;

// Rounds down: 255 leaves the other factor as it is, and 128 with 128 gives 64.
int multiplied(int a, int b) {
    return a * b / 255;
}

template <class Matches>
Node* firstOf(const std::vector<Ref<Node>>& nodes, Matches matches) {
    const auto found = std::ranges::find_if(nodes, matches);
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace

Node* Node::create() {
    return makeAndInit<Node>();
}

Node::Node() = default;

Node::~Node() {
    // Others may still hold a child, so its plain pointer to this node must not be left dangling.
    for (Node* child : children_) child->parent_ = nullptr;
    for (Action* action : actions_) action->abandon();
    scheduler().cancelAll(this);
}

bool Node::init() {
    return true;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotationSkew(Vec2 degrees) {
    rotationSkew_ = degrees;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setIgnoresAnchorForPosition(bool ignores) {
    ignoresAnchor_ = ignores;
    transformStale_ = true;
}

const Affine& Node::nodeToParent() const {
    if (!transformStale_) return nodeToParent_;
    // The y skew turns the x axis and the x skew the y axis.
    const Vec2 turn = glm::radians(rotationSkew_);
    // Positive degrees turn clockwise, since y points up: at 90 and scale 1 the x axis becomes (0,
    // -1).
    const Vec2 xAxis = Vec2(std::cos(turn.y), -std::sin(turn.y)) * scale_.x;
    const Vec2 yAxis = Vec2(std::sin(turn.x), std::cos(turn.x)) * scale_.y;
    const Vec2 pivot = anchorInPoints();
    // Places the origin so that the pivot lands on position_. With the pivot at (50, 25) and no
    // turn or scale, the origin is position_ - (50, 25). Ignoring the anchor adds the pivot back,
    // which puts the bottom left corner at position_ while turns still go about the pivot.
    const Vec2 origin = position_ + ((ignoresAnchor_ ? pivot : Vec2()) - xAxis * pivot.x - yAxis * pivot.y);
    nodeToParent_ = {xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, origin.x, origin.y, 1};
    transformStale_ = false;
    return nodeToParent_;
}

Affine Node::nodeToWorld() const {
    return parent_ ? parent_->nodeToWorld() * nodeToParent() : nodeToParent();
}

Vec2 Node::toWorld(Vec2 pointInNode) const {
    return transformPoint(nodeToWorld(), pointInNode);
}

Vec2 Node::toNode(Vec2 pointInWorld) const {
    return transformPoint(invert(nodeToWorld()), pointInWorld);
}

Vec2 Node::worldPosition() const {
    // position_ is already in the parent's space, so this node's own transform stays out of it.
    return parent_ ? parent_->toWorld(position_) : position_;
}

Rect Node::boundingBox() const {
    return transformRect(nodeToParent(), {{}, contentSize_});
}

Rect Node::worldBox() const {
    // Boxes the node in its parent first and then boxes that again, so under a turned parent the
    // result can be larger than the tightest box.
    return parent_ ? transformRect(parent_->nodeToWorld(), boundingBox()) : boundingBox();
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
    // The parent's displayed value already contains what its own ancestors pass down, so one level
    // up is enough; 255 means no influence.
    updateDisplayedOpacity(parent_ && parent_->cascadesOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(int parentOpacity) {
    displayedOpacity_ = multiplied(opacity_, parentOpacity);
    if (!cascadesOpacity_) return;
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setCascadesOpacity(bool cascades) {
    if (std::exchange(cascadesOpacity_, cascades) == cascades) return;
    Node::setOpacity(opacity_);
    if (cascades) return;
    // With cascading off, updates from this node no longer reach the children, so the share they
    // had taken over has to be undone once here.
    for (Node* child : children_) child->updateDisplayedOpacity(255);
}

void Node::setColor(Rgb color) {
    color_ = color;
    updateDisplayedColor(parent_ && parent_->cascadesColor_ ? parent_->displayedColor_ : Rgb::white());
}

void Node::updateDisplayedColor(Rgb parentColor) {
    displayedColor_ = {multiplied(color_.r, parentColor.r), multiplied(color_.g, parentColor.g),
                       multiplied(color_.b, parentColor.b)};
    if (!cascadesColor_) return;
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadesColor(bool cascades) {
    if (std::exchange(cascadesColor_, cascades) == cascades) return;
    Node::setColor(color_);
    if (cascades) return;
    for (Node* child : children_) child->updateDisplayedColor(Rgb::white());
}

void Node::setCameraMask(unsigned mask, bool childrenToo) {
    cameraMask_ = mask;
    if (!childrenToo) return;
    for (Node* child : children_) child->setCameraMask(mask, true);
}

Node* Node::childWithTag(int tag) const {
    return firstOf(children_, [tag](const Ref<Node>& child) { return child->tag_ == tag; });
}

Node* Node::childNamed(const std::string& name) const {
    return firstOf(children_, [&](const Ref<Node>& child) { return child->name_ == name; });
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->z_ : 0);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag_ : noTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child->parent_ || child == this) {
        logError("addChild: the child is null or already has a parent");
        return;
    }
    child->z_ = z;
    child->tag_ = tag;
    adoptChild(child);
}

void Node::adoptChild(Node* child) {
    // Holds the child through the hooks below, since its onEnter may remove it again.
    const Ref<Node> kept = child;
    children_.push_back(kept);
    childrenSorted_ = false;
    child->parent_ = this;
    child->arrival_ = ++lastArrival;
    // Inherited opacity and colour are set before the child's hooks run, and also when this node
    // is not running.
    child->updateDisplayedOpacity(cascadesOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadesColor_ ? displayedColor_ : Rgb::white());
    if (!running_) return;
    child->onEnter();
    // Skipped if onEnter took the child out again. Otherwise the child gets this hook even while
    // this node still awaits its own; transitionFinished_ then keeps it from being told twice.
    if (child->running_) child->onEnterTransitionFinished();
}

void Node::removeChild(Node* child, bool cleanUp) {
    // leaving_ makes a removal of the same child from within its own exit hooks do nothing, so
    // that they do not run again.
    if (!child || child->parent_ != this || child->leaving_) return;
    // The entry in children_ is erased below, and a child that removes itself still has code
    // running in it.
    keepUntilFrameEnd(child);
    child->leaving_ = true;
    if (child->running_) child->onExitTransitionStarted();
    if (child->running_) child->onExit();
    if (cleanUp) child->cleanup();
    child->leaving_ = false;
    // The link is cut only now, so the exit and cleanup hooks can still reach the parent.
    child->parent_ = nullptr;
    std::erase_if(children_, [child](const Ref<Node>& other) { return other.get() == child; });
}

void Node::removeAllChildren(bool cleanUp) {
    // Walks a copy, because each removal erases from children_.
    for (Node* child : std::vector(children_)) Node::removeChild(child, cleanUp);
}

void Node::removeChildWithTag(int tag, bool cleanUp) {
    if (Node* child = childWithTag(tag)) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_) parent_->removeChild(this, cleanUp);
}

void Node::setZ(int z) {
    if (std::exchange(z_, z) == z) return;
    arrival_ = ++lastArrival;
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::sortChildren() {
    // Sets the flag and tests its old value in one step, so the sort runs only after an adoption
    // or a change of z.
    if (std::exchange(childrenSorted_, true)) return;
    std::ranges::sort(children_, {}, [](const Ref<Node>& child) { return child->drawRank(); });
}

// A hook may add or remove its siblings, so this walks a copy and tests each child when its turn comes.
void Node::tellChildren(void (Node::*hook)(), bool (*isDue)(const Node&)) {
    for (Node* child : std::vector(children_)) {
        // A sibling removed by an earlier hook no longer has this parent_, and the reference in
        // the copy keeps it alive for the test.
        if (child->parent_ == this && isDue(*child)) (child->*hook)();
    }
}

void Node::onEnter() {
    transitionFinished_ = false;
    // An entering child may add a sibling, which enters in a further round.
    do {
        tellChildren(&Node::onEnter, [](const Node& child) { return !child.running_; });
    } while (firstOf(children_, [](const Ref<Node>& child) { return !child->running_; }));
    // Set only after the children have entered. Until then adoptChild does not make a newly added
    // child enter, but leaves it to the loop above.
    running_ = true;
    resume();
}

void Node::onEnterTransitionFinished() {
    transitionFinished_ = true;
    tellChildren(&Node::onEnterTransitionFinished,
                 [](const Node& child) { return child.running_ && !child.transitionFinished_; });
}

void Node::onExitTransitionStarted() {
    tellChildren(&Node::onExitTransitionStarted, [](const Node& child) { return child.running_; });
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so that a child added by one of their hooks does not enter
    // a node that is leaving.
    running_ = false;
    tellChildren(&Node::onExit, [](const Node& child) { return child.running_; });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    // Reaches children that are not running too, as they may still have actions and timers.
    tellChildren(&Node::cleanup, [](const Node&) { return true; });
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible_) return;
    const Affine toWorld = combine(parentToWorld, nodeToParent());
    if (children_.empty()) return draw(renderer, toWorld);
    visitChildrenBelow(renderer, toWorld);
    draw(renderer, toWorld);
    visitChildrenAbove(renderer, toWorld);
}

void Node::draw(Renderer&, const Affine&) {}

void Node::visitChildrenBelow(Renderer& renderer, const Affine& toWorld) {
    sortChildren();
    // Relies on the sort having put negative z first and stops at the first child that is not
    // below. Walking by index stays valid if a visit makes children_ grow, which could invalidate
    // an iterator.
    for (std::size_t i = 0; i < children_.size() && children_[i]->z_ < 0; ++i)
        children_[i]->visit(renderer, toWorld);
}

void Node::visitChildrenAbove(Renderer& renderer, const Affine& toWorld) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // This walk starts at the front of the list again, so the children already drawn below the
        // node must be passed over.
        if (children_[i]->z_ >= 0) children_[i]->visit(renderer, toWorld);
    }
}

} // namespace kovra
