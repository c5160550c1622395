/*
 * Draws plain sprite children as meshes whose points a sine wave shifts. The wave action hands its
 * settings and progress to the grid node, and the next visit has drawBent place the points, shift
 * them and turn each cell into four vertices. Children that do not qualify are visited as usual,
 * unbent.
 */
#include "engine/scene/GridNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <numbers>

namespace kovra {
namespace {

constexpr int mostCells = 128;
constexpr float radiansPerPoint = 0.01f;

class Wave : public Action {
public:
    Wave(float seconds, const Waves& waves) : Action(seconds), waves_(waves) {}

    void apply(float progress) override {
        if (auto* grid = dynamic_cast<GridNode*>(target())) grid->showWaves(waves_, progress);
    }

private:
    Waves waves_;
};

} // namespace

GridNode* GridNode::create() {
    return make<GridNode>();
}

void GridNode::showWaves(const Waves& waves, float progress) {
    waves_ = waves;
    // At least one cell each way keeps drawBent from dividing by zero, and the cap holds a sprite
    // to 128 * 128 * 4 = 65536 vertices.
    waves_.columns = std::clamp(waves.columns, 1, mostCells);
    waves_.rows = std::clamp(waves.rows, 1, mostCells);
    progress_ = progress;
}

Vec2 GridNode::displacement(Vec2 point) const {
    // The phase grows with the point's place, so points 628 apart swing almost together, 6.28
    // being about one full turn. With a whole count, progress 0 and 1 give the same shape.
    const Vec2 swing =
        glm::sin(2 * std::numbers::pi_v<float> * waves_.count * progress_ + point * radiansPerPoint);
    return waves_.amplitude * Vec2(waves_.vertical ? swing.y : 0, waves_.horizontal ? swing.x : 0);
}

// Bending the sprites themselves saves drawing them into a texture first, a whole pass over the screen.
void GridNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    sortChildren();
    const Affine toWorld = parentToWorld * nodeToParent();
    for (Node* child : std::vector(children())) {
        const auto* sprite = dynamic_cast<Sprite*>(child);
        // drawBent draws the sprite's own picture alone and has no case for a rotated frame, so
        // those sprites and sprites with children take the ordinary route.
        if (!sprite || !sprite->texture() || sprite->frame().rotated || !sprite->children().empty())
            child->visit(renderer, toWorld);
        else if (sprite->isVisible() && renderer.isDrawing())
            drawBent(renderer, *sprite, toWorld);
    }
}

void GridNode::drawBent(Renderer& renderer, const Sprite& sprite, const Affine& toWorld) {
    const Picture picture = sprite.picture();
    const Material material = sprite.material();
    const Rgba color = sprite.vertexColor();
    const int columns = waves_.columns;
    const int rows = waves_.rows;
    const Affine& toParent = sprite.nodeToParent();
    // Crests that run one way move every inner point of a line across them alike, so the inner lines between
    // the first and the last add nothing to the picture; they are left out.
    const auto lines = [](int count, bool alike) {
        std::vector<int> kept;
        for (int line = 0; line <= count; ++line)
            if (!alike || line <= 1 || line >= count - 1) kept.push_back(line);
        return kept;
    };
    // The shortcut holds only while the sprite's y axis has no x part. In a turned or skewed
    // sprite the points of one column differ in x and thus in phase, so all lines are needed.
    const std::vector<int> keptRows = lines(rows, !waves_.vertical && toParent[1].x == 0);
    const std::vector<int> keptColumns = lines(columns, !waves_.horizontal && toParent[0].y == 0);
    const int across = static_cast<int>(keptColumns.size());
    points_.clear();
    vertices_.clear();
    for (size_t rowAt = 0; rowAt < keptRows.size(); ++rowAt) {
        for (size_t columnAt = 0; columnAt < keptColumns.size(); ++columnAt) {
            const int row = keptRows[rowAt], column = keptColumns[columnAt];
            const Vec2 share = Vec2(column, row) / Vec2(columns, rows);
            const Vec2 inSource(picture.flippedX ? 1 - share.x : share.x,
                                picture.flippedY ? share.y : 1 - share.y);
            const Vec2 pixel = picture.source.origin() + inSource * picture.source.size().toVec();
            // Points are shifted in the grid's space, not the sprite's, so a wave runs on from one
            // sprite to the next. The sprite's transform is thereby used up, and the quads go out
            // with toWorld alone.
            const Vec2 point =
                transformPoint(toParent, picture.target.origin() + share * picture.target.size().toVec());
            // The left and right borders lose only the sideways push, the top and bottom ones only
            // the lift, so a border point may still slide along its edge.
            const Vec2 free(column > 0 && column<columns, row> 0 && row < rows);
            points_.push_back(
                {point + displacement(point) * free, pixel / sprite.texture()->size().toVec(), color});
        }
    }
    // Each cell is a quad of its own, so that the renderer can cut away what covers hide.
    for (size_t rowAt = 0; rowAt + 1 < keptRows.size(); ++rowAt) {
        for (size_t columnAt = 0; columnAt + 1 < keptColumns.size(); ++columnAt) {
            const size_t corner = rowAt * across + columnAt;
            // With 3 kept columns the first cell takes points 0, 1, 3 and 4: two from its lower
            // line, then two from its upper one.
            for (const size_t step : {size_t{0}, size_t{1}, size_t(across), size_t(across) + 1})
                vertices_.push_back(points_[corner + step]);
        }
    }
    if (sprite.texture()->coverage().solid && color.a == 255 && material.blend == BlendFunc::premultiplied())
        renderer.promiseCover(picture.target, toWorld * sprite.nodeToParent());
    renderer.drawQuads(material, vertices_, toWorld);
}

Action* wave(float seconds, const Waves& waves) {
    return make<Wave>(seconds, waves);
}

} // namespace kovra
