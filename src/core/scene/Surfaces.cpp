#include "core/scene/Surfaces.h"

#include "engine/render/RenderTexture.h"

namespace kovra {

void visitNode(RenderTexture* surface, Node* node, Vec2 centre) {
    const Vec2 position = node->position();
    const bool visible = node->isVisible();
    node->setPosition(centre);
    node->setVisible(true);
    surface->paint(node);
    node->setPosition(position);
    node->setVisible(visible);
}

void repaint(RenderTexture* surface, std::initializer_list<Node*> nodes, Vec2 centre) {
    surface->beginWithClear();
    for (Node* node : nodes) {
        if (node) visitNode(surface, node, centre);
    }
    surface->end();
}

} // namespace kovra
