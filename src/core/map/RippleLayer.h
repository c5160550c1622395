// A render texture that shows its children as if through moving water. It also keeps a field of ripples,
// addressed with y up, which the drawing does not use.
#pragma once

#include "core/map/RippleEnergyMap.h"
#include "engine/render/RenderTexture.h"

#include <optional>

namespace kovra {

class RippleLayer : public RenderTexture {
public:
    // Null when a side is below 1 or too large.
    static RippleLayer* create(int width, int height);

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

    void generateEnergyMap(int width, int height) { energyMap_.emplace(width, height); }
    void updateEnergyMap() { energyMap_->update(); }
    void dropCube(int x, int y, int width, int height, int energy);
    void dropCube(int x, int y, int side, int energy) { dropCube(x, y, side, side, energy); }
    void dropCube(int x, int y, int energy) { dropCube(x, y, 1, energy); }
    void dropSphere(int x, int y, int radius, int energy);
    void setEnergyDamping(int damping) { energyMap_->setEnergyDamping(damping); }
    const RippleEnergyMap& energyMap() const { return *energyMap_; }

private:
    bool initWater(int width, int height);
    int flipped(int y) const { return texture()->height() - y - 1; }

    std::optional<RippleEnergyMap> energyMap_;
    Ref<Sprite> water_;
    float time_ = 0;
    bool playing_ = false;
};

} // namespace kovra
