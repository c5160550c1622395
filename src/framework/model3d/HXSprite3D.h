// A 3-D model that can be touched: a ray from the camera through the finger is tested against its box.
#pragma once

#include "engine/model3d/Camera.h"
#include "engine/model3d/ModelNode.h"
#include "framework/touch/HXBase.h"

namespace kovra {

class DrawNode3D;

class HXSprite3D : public ModelNode, public HXBase {
public:
    // Null when the model cannot be loaded. Without a camera, touches go by the scene's default one.
    static HXSprite3D* create(const std::string& file, Camera* camera = nullptr);
    static HXSprite3D* create(const std::string& file, const std::string& textureFile,
                              Camera* camera = nullptr);
    virtual bool initWithFile(const std::string& file, Camera* camera);

    const std::string& getModelFileName() const { return modelFileName_; }
    const std::string& getModelTextureFileName() const { return modelTextureFileName_; }
    virtual Camera* getCamera3d() const { return camera_; }
    virtual void setCamera3d(Camera* camera) { camera_ = camera; }

    // Fewer loops than 1 repeat for ever. An empty file is the model's own, an empty name its first
    // animation. Null, with nothing run or stopped, when there is no such animation.
    virtual Action* playAnimation(float fromTime, float duration, int loops, bool stopOthers);
    virtual Action* playAnimation(const std::string& animationFile, const std::string& animationName,
                                  float fromTime, float duration, int loops, bool stopOthers);

    // In the model's own space: the custom box, else the one around the visible meshes.
    Box3D getTouchAABB() const { return customTouchBox_ ? *customTouchBox_ : visibleBox(); }
    void setCustomizeTouchAABB(const Box3D& box) { customTouchBox_ = box; }
    void cancelCustomizeTouchAABB() { customTouchBox_.reset(); }
    // Shows that box in green.
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return debugDrawNode_ != nullptr; }

    bool containsTouchLocation(const Touch& touch) override;
    Size getContentScaleSize() override { return boundingBox().size(); }
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override;
    // The copy has no camera.
    HXSprite3D* clone(bool full = false, bool plainChildren = true) override;

    HXInstanceType getHXInstanceType() const override { return HXInstanceType::Sprite3D; }
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool = false) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool = false) override {}

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    std::string modelFileName_;
    std::string modelTextureFileName_;
    Ref<DrawNode3D> debugDrawNode_;
    std::optional<Box3D> customTouchBox_;
    Ref<Camera> camera_;
};

} // namespace kovra
