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
    waves_.columns = std::clamp(waves.columns, 1, mostCells);
    waves_.rows = std::clamp(waves.rows, 1, mostCells);
    progress_ = progress;
}

Vec2 GridNode::displacement(Vec2 point) const {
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
    vertices_.clear();
    indices_.clear();
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 share = Vec2(column, row) / Vec2(columns, rows);
            const Vec2 inSource(picture.flippedX ? 1 - share.x : share.x,
                                picture.flippedY ? share.y : 1 - share.y);
            const Vec2 pixel = picture.source.origin() + inSource * picture.source.size().toVec();
            const Vec2 point = transformPoint(
                sprite.nodeToParent(), picture.target.origin() + share * picture.target.size().toVec());
            const Vec2 free(column > 0 && column<columns, row> 0 && row < rows);
            vertices_.push_back(
                {point + displacement(point) * free, pixel / sprite.texture()->size().toVec(), color});
            if (row == rows || column == columns) continue;
            const int corner = row * (columns + 1) + column;
            for (const int step : {0, 1, columns + 1, columns + 2, columns + 1, 1})
                indices_.push_back(corner + step);
        }
    }
    if (sprite.texture()->coverage().solid && color.a == 255 && material.blend == BlendFunc::premultiplied())
        renderer.promiseCover(picture.target, toWorld * sprite.nodeToParent());
    renderer.drawTriangles(material, vertices_, indices_, toWorld);
}

Action* wave(float seconds, const Waves& waves) {
    return make<Wave>(seconds, waves);
}

} // namespace kovra
