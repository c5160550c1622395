// The key-frame animations of a 2.x layout. The layout keeps a master that never runs; every play runs a
// clone, whose timelines find their nodes by action tag or all drive one given node.
#pragma once

#include "engine/actions/TimelineAction.h"

namespace kovra {

class Json;

// Visits every descendant, parents first. Nested layouts are visited, but not their insides.
void foreachNodeDescendant(Node* node, const std::function<void(Node*)>& callback);

// The number by which timelines find a node; 0 for none. Plain nodes carry it in their user data.
int animationActionTagOf(Node* node);
void setAnimationActionTagOf(Node* node, int actionTag);

class HXActionTimeline : public TimelineAction {
public:
    static HXActionTimeline* create();
    // The master of a layout's content object; null when it has no frames.
    static HXActionTimeline* createActionTimeline(const Json& content);
    static Timeline readTimeline(const Json& timeline);

    // Copies timelines and ranges, but not the target, the listeners or the state of play.
    HXActionTimeline* clone() const;

    void setAnimationTarget(Node* node);
    // Binds to the node's descendants and shows frame 0, whatever frame is asked for.
    void gotoFrame(Node* node, int);
    // Stops every action of the descendants that this action animates.
    void stopAllNodeAction(Node* node);
    // Drops the timelines that have nothing to do with the range, and if asked the keys outside it.
    void removeOtherAnimationTimeline(const std::string& name, bool removeOtherFrames);
    // In seconds: of the whole axis for an empty name, 0 for an unknown one.
    float getAnimationDuration(const std::string& name) const;

    // Adjustments of the position keys, for a clone that is already bound.
    void setPositionFrameRelative(Node* node);
    void setPositionFrameOffset(Vec2 offset);
    void setPositionFrameOffset(const std::string& nodeName, Vec2 offset);
    void setFirstKeyframePosition();
    void setLastKeyframePosition(Vec2 position);
    void setKeyframePosition(int index, Vec2 position);

protected:
    void onStart() override;

private:
    void bind(Node* root);

    Weak<Node> animationTarget_;
};

} // namespace kovra
