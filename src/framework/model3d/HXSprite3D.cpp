/*
 * Loads a 3-D model, plays its animations and tests touches against its box. Creation records the
 * file names, which playAnimation() and clone() read back later. The hit test and the green debug
 * cube both ask getTouchAABB(), so what is drawn is what can be hit. On entering and leaving the
 * scene, the touch mixin's hook runs before the engine's.
 */
#include "framework/model3d/HXSprite3D.h"

#include "engine/actions/Actions.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Director.h"
#include "framework/model3d/DrawNode3D.h"

namespace kovra {

HXSprite3D* HXSprite3D::create(const std::string& file, Camera* camera) {
    auto* sprite = make<HXSprite3D>();
    if (!sprite->initWithFile(file, camera)) return nullptr;
    // The size is that of the loaded model's box, so it has to wait until loading has succeeded.
    sprite->setContentSize(sprite->boundingBox().size());
    return sprite;
}

HXSprite3D* HXSprite3D::create(const std::string& file, const std::string& textureFile, Camera* camera) {
    HXSprite3D* sprite = create(file, camera);
    if (!sprite) return nullptr;
    sprite->setTexture(textureFile);
    sprite->modelTextureFileName_ = textureFile;
    return sprite;
}

bool HXSprite3D::initWithFile(const std::string& file, Camera* camera) {
    setCamera3d(camera);
    if (!ModelNode::initWithFile(file)) return false;
    modelFileName_ = file;
    return true;
}

Action* HXSprite3D::playAnimation(float fromTime, float duration, int loops, bool stopOthers) {
    return playAnimation("", "", fromTime, duration, loops, stopOthers);
}

Action* HXSprite3D::playAnimation(const std::string& animationFile, const std::string& animationName,
                                  float fromTime, float duration, int loops, bool stopOthers) {
    const std::string& file = animationFile.empty() ? modelFileName_ : animationFile;
    // Looked up before stopAllActions(): the other way round, a failed look-up would leave the
    // model standing still.
    Action* once = animateModel(file, animationName, fromTime, duration);
    if (!once) return nullptr;
    if (stopOthers) stopAllActions();
    return runAction(loops < 1 ? forever(once) : repeat(once, loops));
}

void HXSprite3D::setDebugDrawEnabled(bool enabled) {
    // Without this return, enabling twice would add a second cube node, and disabling twice would
    // go through a null pointer.
    if (enabled == isDebugDrawEnabled()) return;
    if (enabled) {
        debugDrawNode_ = DrawNode3D::create();
        debugDrawNode_->setCameraMask(cameraMask());
        addChild(debugDrawNode_);
        startUpdates();
    } else {
        debugDrawNode_->removeFromParent();
        debugDrawNode_ = nullptr;
    }
}

bool HXSprite3D::containsTouchLocation(const Touch& touch) {
    const Camera* camera = camera_;
    if (Scene* scene = director().runningScene(); !camera && scene) camera = scene->defaultCamera();
    if (!camera) return false;

    const Size window = windowSize();
    // The y axis is turned over: in a window 640 high, a touch at y 100 becomes 540.
    const Vec2 inView(touch.location.x, window.height - touch.location.y);
    // Depths 0 and 1 give two points under the finger, and the ray runs from the first towards the
    // second.
    const Vec3 nearest = camera->unproject({inView, 0}, window);
    const Vec3 farthest = camera->unproject({inView, 1}, window);
    // The box is in the model's own space, so the ray test also needs the transform to world
    // space.
    return Ray{nearest, glm::normalize(farthest - nearest)}.hits(getTouchAABB(), nodeToWorld3D());
}

Rect HXSprite3D::getContentRectInWorld() {
    // boundingBox() is in the parent's space, so the parent's transform is the one to apply, not
    // the model's own.
    return parent() ? transformRect(parent()->nodeToWorld(), boundingBox()) : boundingBox();
}

Rect HXSprite3D::getContentRectInNode() {
    return transformRect(invert(nodeToWorld()), getContentRectInWorld());
}

HXSprite3D* HXSprite3D::clone(bool full, bool plainChildren) {
    HXSprite3D* copy = modelTextureFileName_.empty() ? create(modelFileName_)
                                                     : create(modelFileName_, modelTextureFileName_);
    if (!copy) return nullptr;
    copyProperties(this, copy, full);
    copy->setOpacity(opacity());
    copy->setColor(color());
    cloneSubNodes(this, copy, full, plainChildren);
    return copy;
}

void HXSprite3D::onEnter() {
    doOnEnter();
    ModelNode::onEnter();
}

void HXSprite3D::onExit() {
    doOnExit();
    ModelNode::onExit();
}

void HXSprite3D::update(float dt) {
    ModelNode::update(dt);
    // Updates also run when no cube is wanted.
    if (!debugDrawNode_) return;
    const glm::vec4 green(0, 1, 0, 1);
    // The box can change between frames, so the old cube is wiped first; an empty box then leaves
    // nothing drawn.
    debugDrawNode_->clear();
    if (const Box3D box = getTouchAABB(); !box.isEmpty()) debugDrawNode_->drawCube(box.corners(), green);
}

} // namespace kovra
