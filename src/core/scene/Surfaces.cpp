/*
 * Paints nodes into a render texture. Each repaint opens and clears the surface, wholly or in one
 * area, and paintAll draws the nodes in list order and closes it.
 */
#include "core/scene/Surfaces.h"

#include "engine/render/RenderTexture.h"

namespace kovra {

void visitNode(RenderTexture* surface, Node* node, Vec2 centre) {
    const Vec2 position = node->position();
    const bool visible = node->isVisible();
    node->setPosition(centre);
    // The node is shown only for the painting; its own position and visibility are put back
    // straight after.
    node->setVisible(true);
    surface->paint(node);
    node->setPosition(position);
    node->setVisible(visible);
}

namespace {

void paintAll(RenderTexture* surface, std::initializer_list<Node*> nodes, Vec2 centre) {
    for (Node* node : nodes) {
        if (node) visitNode(surface, node, centre);
    }
    // Ends what the caller began, so the surface must be open on entry.
    surface->end();
}

} // namespace

void repaint(RenderTexture* surface, std::initializer_list<Node*> nodes, Vec2 centre) {
    surface->beginWithClear();
    paintAll(surface, nodes, centre);
}

void repaint(RenderTexture* surface, std::initializer_list<Node*> nodes, Vec2 centre, const Rect& area) {
    surface->beginWithClear({}, area);
    paintAll(surface, nodes, centre);
}

} // namespace kovra
