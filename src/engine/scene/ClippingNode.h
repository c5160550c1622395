// Shows its children only where its stencil lies. The stencil is placed and run like a child but never
// seen; all of its geometry counts, transparent pixels too.
#pragma once

#include "engine/scene/Node.h"

namespace kovra {

class ClippingNode : public Node {
public:
    // Without a stencil nothing is shown.
    static ClippingNode* create(Node* stencil);

    Node* stencil() const { return stencil_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Ref<Node> stencil_;
};

} // namespace kovra
