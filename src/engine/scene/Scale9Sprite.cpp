/*
 * Cuts a picture into nine pieces so that its corners keep their size while the rest stretches to
 * fill the node. `draw` splits each axis into three strips, pairs every source cell with its
 * target cell and sends the nine to the renderer with one material and colour. When the mode is
 * off, or the node has just the picture's size, one quad does the work.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/render/Renderer.h"

#include <array>

namespace kovra {
namespace {

// The edges of the three strips along one axis, in the picture and on the node.
struct Strips {
    std::array<float, 4> source;
    std::array<float, 4> target;

    Strips(float imageLength, float middleStart, float middleEnd, float length) {
        const float first = glm::clamp(middleStart, 0.0f, imageLength);
        // A width measured from the far edge, not a position. With a 30 long picture, a middle
        // from 10 to 20 and a node 15 long, both borders are 10, `fit` is 0.75 and the target
        // edges are 0, 7.5, 7.5 and 15.
        const float last = imageLength - glm::clamp(middleEnd, first, imageLength);
        // Borders that do not fit shrink together.
        const float fit = first + last > length ? length / (first + last) : 1;
        source = {0, first, imageLength - last, imageLength};
        target = {0, first * fit, length - last * fit, length};
    }
};

} // namespace

Scale9Sprite* Scale9Sprite::create() {
    return makeAndInit<Scale9Sprite>();
}

void Scale9Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    const Size size = contentSize();
    if (!texture() || !renderer.isDrawing() || size.width <= 0 || size.height <= 0) return;
    const Rect& image = frame().rect;
    // Mirrors the finished node about its centre, so unequal borders change sides together with
    // their pixels.
    const Affine flip = translation(size.center()) * scaling({isFlippedX() ? -1 : 1, isFlippedY() ? -1 : 1}) *
                        translation(-size.center());
    const Affine placed = toWorld * flip;
    if (!scale9Enabled_ || size == image.size())
        return renderer.drawPicture(material(), {image, {{}, size}}, vertexColor(), placed);

    const Rect middle =
        capInsets_ == Rect() ? Rect(image.size().toVec() / 3.0f, image.size() * (1 / 3.0f)) : capInsets_;
    const Strips across(image.width, middle.x, middle.maxX(), size.width);
    const Strips down(image.height, middle.y, middle.maxY(), size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<float, 4>& xs, const std::array<float, 4>& ys) {
                return Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            };
            Picture piece{cell(across.source, down.source), cell(across.target, down.target)};
            piece.source.x += image.x;
            piece.source.y += image.y;
            // Strips count y from the top but the node counts it from the bottom, so row 0 must
            // land highest.
            piece.target.y = size.height - piece.target.maxY();
            renderer.drawPicture(material(), piece, vertexColor(), placed);
        }
    }
}

} // namespace kovra
