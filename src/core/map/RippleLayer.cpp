/*
 * Draws its children into its own texture and then shows that texture twice, plain through
 * sprite() and wavering through water_. update feeds the shader its time, while play and stop only
 * switch a flag. The ripple field is passed through to energyMap_, which initWater creates, so it
 * exists in each layer that create returns.
 */
#include "core/map/RippleLayer.h"

namespace kovra {

namespace {

constexpr const char* wobbleSource = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_bgTexture;
uniform float iGlobalTime;
void main() {
    vec2 at = v_texCoord;
    if (iGlobalTime > 0.0) {
        at.x += sin((at.y + iGlobalTime * 0.07) * 45.0) * 0.003 + sin((at.y + iGlobalTime * 0.1) * 35.0) * 0.002;
    }
    gl_FragColor = texture2D(u_bgTexture, at) * v_color;
})";

} // namespace

RippleLayer* RippleLayer::create(int width, int height) {
    auto* layer = make<RippleLayer>();
    return layer->initWater(width, height) ? layer : nullptr;
}

bool RippleLayer::initWater(int width, int height) {
    if (!initWithSize(width, height)) return false;
    generateEnergyMap(width, height);
    water_ = Sprite::createWithTexture(texture());
    water_->setFlippedY(true);
    water_->setBlendFunc(BlendFunc::premultiplied());
    water_->setShader(Shader::create(wobbleSource));
    water_->setUniform("u_bgTexture", Ref<Texture>(texture()));
    startUpdates();
    return true;
}

void RippleLayer::update(float dt) {
    // Stopping sets the time to 0, where the shader leaves the coordinates alone and the picture
    // stands still.
    time_ = playing_ ? time_ + dt : 0;
    water_->setUniform("iGlobalTime", time_);
}

void RippleLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    sortChildren();
    beginWithClear();
    // Loops over a copy of the list, so that painting a child may change the children. sprite() is
    // left out because it shows the very texture being painted.
    for (Node* child : std::vector(children())) {
        if (child != sprite()) paint(child);
    }
    end();
    const Affine toWorld = parentToWorld * nodeToParent();
    sprite()->visit(renderer, toWorld);
    water_->visit(renderer, toWorld);
}

void RippleLayer::dropCube(int x, int y, int width, int height, int energy) {
    // The field counts rows from the top: at height 100, y 0 becomes row 99.
    energyMap_->dropCube(x, flipped(y), width, height, energy);
}

void RippleLayer::dropSphere(int x, int y, int radius, int energy) {
    energyMap_->dropSphere(x, flipped(y), radius, energy);
}

} // namespace kovra
