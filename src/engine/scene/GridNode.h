// Draws its sprite children on a grid that an action bends. The grid's border stays in place, so a
// picture keeps its outline.
#pragma once

#include "engine/actions/Action.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace kovra {

class Sprite;

struct Waves {
    int columns = 1;
    int rows = 1;
    int count = 1;          // swings of each grid point in one run
    float amplitude = 0;    // points
    bool horizontal = true; // the crests follow each other from left to right, and lift the points
    bool vertical = false;  // they follow each other upwards, and push the points sideways
};

class GridNode : public Node {
public:
    static GridNode* create();

    // `progress` runs from 0 to 1.
    void showWaves(const Waves& waves, float progress);

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    void drawBent(Renderer& renderer, const Sprite& sprite, const Affine& toWorld);
    Vec2 displacement(Vec2 point) const;

    Waves waves_;
    float progress_ = 0;
    std::vector<Vertex> points_;   // of the grid, row by row from the bottom
    std::vector<Vertex> vertices_; // four for each cell
};

// Does nothing to a target that is not a grid node.
Action* wave(float seconds, const Waves& waves);

} // namespace kovra
