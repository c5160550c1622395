// The passage from one scene to the next. It keeps the old scene and draws both; the director does the rest.
#pragma once

#include "engine/scene/Director.h"

namespace kovra {

class ColorLayer;
class RenderTexture;

class SceneFade : public Object {
public:
    SceneFade(Scene* from, Transition transition);

    Scene* from() const { return from_; }
    void advance(float dt) { elapsed_ += dt; }
    bool isOver() const { return elapsed_ >= transition_.seconds; }
    void visit(Renderer& renderer, Scene& to);

private:
    void visitThroughColor(Renderer& renderer, Scene& to, float progress);
    void visitCrossFade(Renderer& renderer, Scene& to, float progress);

    const Ref<Scene> from_;
    const Transition transition_;
    float elapsed_ = 0;
    Ref<ColorLayer> veil_;
    Ref<RenderTexture> lastLook_;
};

} // namespace kovra
