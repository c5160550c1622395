// Joins an engine node and the touch mixin. It may also own a protected node, for pieces of the node's own
// look: that is no child, but lives, fades and is drawn with it, above the children below z 0 and under the
// others.
#pragma once

#include "framework/touch/HXBase.h"

namespace kovra {

// Passes the steps of an engine node's life, fading, tinting and drawing on to a protected node
// that is made on demand. Since that node is not among the children, the engine's walk over them
// does not reach it, so the overrides call the engine's version first and then repeat the call on
// the protected node if it exists. Drawing is the exception: visit() does the engine's steps
// itself to fit the node in between.
template <class EngineNode>
class HXCarrier : public EngineNode, public HXBase {
public:
    ~HXCarrier() override {
        // Someone else may still hold a reference to the protected node, which must not keep a
        // pointer to a destroyed parent.
        if (protectedNode_) protectedNode_->setParent(nullptr);
    }

    bool hasProtectedNode() const { return protectedNode_ != nullptr; }
    // Made on first use.
    Node* getProtectedNode() {
        if (!protectedNode_) makeProtectedNode();
        return protectedNode_;
    }

    void onEnter() override {
        doOnEnter();
        EngineNode::onEnter();
        // The node may have been made while the lines above ran, and makeProtectedNode() may then
        // have entered it already; the check prevents a second entry.
        if (protectedNode_ && !protectedNode_->isRunning()) protectedNode_->onEnter();
    }
    void onEnterTransitionFinished() override {
        EngineNode::onEnterTransitionFinished();
        if (protectedNode_) protectedNode_->onEnterTransitionFinished();
    }
    void onExitTransitionStarted() override {
        EngineNode::onExitTransitionStarted();
        if (protectedNode_) protectedNode_->onExitTransitionStarted();
    }
    void onExit() override {
        doOnExit();
        EngineNode::onExit();
        if (protectedNode_ && protectedNode_->isRunning()) protectedNode_->onExit();
    }
    void cleanup() override {
        EngineNode::cleanup();
        if (protectedNode_) protectedNode_->cleanup();
    }

    void updateDisplayedOpacity(int parentOpacity) override {
        EngineNode::updateDisplayedOpacity(parentOpacity);
        // Uses this node's displayed opacity, which the engine's call has just brought up to date;
        // before that call it would be the old one.
        if (protectedNode_) protectedNode_->updateDisplayedOpacity(this->displayedOpacity());
    }
    void updateDisplayedColor(Rgb parentColor) override {
        EngineNode::updateDisplayedColor(parentColor);
        if (protectedNode_) protectedNode_->updateDisplayedColor(this->displayedColor());
    }
    void setCascadesOpacity(bool cascades) override {
        EngineNode::setCascadesOpacity(cascades);
        // With cascading off, the node goes back to full opacity instead of keeping the last value
        // passed down.
        if (protectedNode_) protectedNode_->updateDisplayedOpacity(cascades ? this->displayedOpacity() : 255);
    }
    void setCascadesColor(bool cascades) override {
        EngineNode::setCascadesColor(cascades);
        if (protectedNode_)
            protectedNode_->updateDisplayedColor(cascades ? this->displayedColor() : Rgb::white());
    }
    void setCameraMask(unsigned mask, bool childrenToo = true) override {
        EngineNode::setCameraMask(mask, childrenToo);
        if (protectedNode_) protectedNode_->setCameraMask(mask, childrenToo);
    }

    void visit(Renderer& renderer, const Affine& parentToWorld) override {
        if (!protectedNode_) return EngineNode::visit(renderer, parentToWorld);
        if (!this->isVisible()) return;
        // Children and protected node are placed relative to this node, so its own transform is
        // added once here for them.
        const Affine toWorld = parentToWorld * this->nodeToParent();
        // The split into children below and above depends on their order, so sorting comes first.
        this->sortChildren();
        this->visitChildrenBelow(renderer, toWorld);
        this->draw(renderer, toWorld);
        protectedNode_->visit(renderer, toWorld);
        this->visitChildrenAbove(renderer, toWorld);
    }

protected:
    // The last step of a clone.
    void cloneChildrenInto(HXCarrier* copy, bool full, bool plainChildren) const {
        // The check keeps a copy from getting an empty protected node when the original has none.
        if (protectedNode_) cloneSubNodes(protectedNode_, copy->getProtectedNode(), full, plainChildren);
        cloneSubNodes(this, copy, full, plainChildren);
    }

private:
    void makeProtectedNode() {
        protectedNode_ = makeRef<Node>();
        protectedNode_->setParent(this);
        // Opacity and colour arrive at this node alone; cascading carries them on to the pieces
        // under it.
        protectedNode_->setCascadesOpacity(true);
        protectedNode_->setCascadesColor(true);
        // A carrier already in the scene will not call onEnter() again, so a latecomer is entered
        // here.
        if (this->isRunning()) protectedNode_->onEnter();
    }

    Ref<Node> protectedNode_;
};

} // namespace kovra
