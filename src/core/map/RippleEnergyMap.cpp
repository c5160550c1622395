/*
 * Computes ripples on two grids of equal size that trade places. update writes each new height
 * over the one from two steps ago, reading neighbours from heights_, then uploads the picture and
 * swaps. Drops add to heights_, so they first spread in the following update.
 */
#include "core/map/RippleEnergyMap.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <bit>

namespace kovra {

namespace {

constexpr int calmLevel = 0x7fff;

} // namespace

RippleEnergyMap::RippleEnergyMap(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      heights_(static_cast<size_t>(width_) * height_), previous_(heights_),
      texture_(Texture::createBlank(width_, height_)) {}

void RippleEnergyMap::update() {
    // A neighbour outside the array counts as calm; in the first row, cell - width_ is negative.
    const auto at = [this](int cell) {
        return cell >= 0 && cell < std::ssize(heights_) ? heights_[cell] : 0;
    };
    Image picture(width_, height_);
    for (int cell = 1; cell < (width_ - 1) * (height_ - 1); ++cell) {
        int& next = previous_[cell];
        // With one neighbour at 100, the others at 0 and an old height of 0, this gives 50;
        // damping 5 then takes 1 away and leaves 49.
        next = ((at(cell - 1) + at(cell + 1) + at(cell - width_) + at(cell + width_)) >> 1) - next;
        next -= next >> std::clamp(energyDamping_, 0, 31);
        picture.at(cell % width_, cell / width_) = std::bit_cast<Rgba>(next + calmLevel);
    }
    heights_.swap(previous_);
    if (texture_) texture_->replacePixels(picture);
}

void RippleEnergyMap::add(int x, int y, int energy) {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) heights_[y * width_ + x] += energy;
}

void RippleEnergyMap::dropCube(int x, int y, int width, int height, int energy) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            add(x - width / 2 + column, y - height / 2 + row, energy);
    }
}

void RippleEnergyMap::dropSphere(int x, int y, int radius, int energy) {
    for (int down = -radius; down < radius; ++down) {
        // Radius 2 and energy 10 give the middle 10 * 2 * 2 = 40. Leaving out +radius loses
        // nothing, since its factor would be 0.
        for (int right = -radius; right < radius; ++right)
            add(x + right, y + down, energy * (radius - std::abs(right)) * (radius - std::abs(down)));
    }
}

} // namespace kovra
