/*
 * Draws the children through a mask that the stencil's own visit lays down, and passes entering,
 * leaving and cleanup on to the stencil, which is not in the child list.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace kovra {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->stencil_ = stencil;
    return node;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible() || !stencil_) return;
    // Node::visit applies this node's transform itself and so takes the parent's, while the
    // stencil needs the finished product.
    const Affine toWorld = parentToWorld * nodeToParent();
    renderer.drawMasked([&] { stencil_->visit(renderer, toWorld); },
                        [&] { Node::visit(renderer, parentToWorld); });
}

} // namespace kovra
