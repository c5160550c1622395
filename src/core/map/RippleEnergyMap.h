// A field of ripples: energy dropped into it spreads a cell a step and dies away. Each step is uploaded as
// a texture, one 32-bit height to a pixel.
#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace kovra {

class RippleEnergyMap {
public:
    RippleEnergyMap(int width, int height);

    void update();
    // Both are centred on the cell and clipped to the map. The sphere's energy grows towards its middle.
    void dropCube(int x, int y, int width, int height, int energy);
    void dropSphere(int x, int y, int radius, int energy);
    // A step takes 1 / 2^damping of each height away.
    void setEnergyDamping(int damping) { energyDamping_ = damping; }

    int heightAt(int x, int y) const { return heights_[y * width_ + x]; }
    Texture* texture() const { return texture_; }

private:
    void add(int x, int y, int energy);

    int width_;
    int height_;
    int energyDamping_ = 5;
    std::vector<int> heights_;
    std::vector<int> previous_;
    Ref<Texture> texture_;
};

} // namespace kovra
