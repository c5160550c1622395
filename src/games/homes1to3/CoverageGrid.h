// Tells how much of a picture the player has painted. The picture is cut into small square cells, and a cell
// that was once found painted stays so. Points count from the picture's bottom left; images have their top
// row first.
#pragma once

#include "engine/math/Geometry.h"

#include <vector>

namespace kovra {

class Image;
class RenderTexture;

class CoverageGrid {
public:
    static constexpr int cellSize = 10;

    // Painting is finished once no more than that share of the cells is left. Paint is looked for at the
    // probe, an offset from each cell's centre.
    explicit CoverageGrid(float shareLeft, Vec2 probe = {}) : shareLeft_(shareLeft), probe_(probe) {}

    // Starts afresh with the cells, of that side, at whose centre the picture has colour.
    void separRect(const Image& picture, int side = cellSize);
    // Ticks off what the surface shows. False, without a look, within 300 ms of the last test.
    bool checkPaintFinished(const RenderTexture& painted);
    // Ticks off every cell.
    void finish() { left_.clear(); }

    // The centres of all cells, painted or not.
    const std::vector<Vec2>& allCells() const { return all_; }
    int cellsLeft() const { return static_cast<int>(left_.size()); }

private:
    bool isFinished() const { return left_.size() <= shareLeft_ * all_.size(); }

    float shareLeft_;
    Vec2 probe_;
    std::vector<Vec2> all_;
    std::vector<Vec2> left_;
};

} // namespace kovra
