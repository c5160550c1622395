// What the trunk game and the make-up box inside it share: things that are picked up, carried and sent back,
// and a hint that comes whenever the player has been idle. A thing is a layer of a shadow and a picture; its
// user object is the sprite that shows it put away.
#pragma once

#include "core/scene/PBase.h"
#include "framework/nodes/HXSprite.h"

namespace kovra {

class PackingGame : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::Trunk; }

protected:
    static constexpr int effectZ = 1000;
    static constexpr float usualHintDelay = 6;
    // The middle of the layout.
    static inline const Vec2 layoutCentre{682, 384};

    static HXSprite* shadowOf(const Node* thing) { return partOf(thing, 0); }
    static HXSprite* pictureOf(const Node* thing) { return partOf(thing, 1); }
    static HXSprite* placeOf(const Node* thing) { return static_cast<HXSprite*>(thing->userObject()); }
    // Whether the area's box holds the thing's position.
    static bool liesIn(const HXBase* thing, const Node* area);

    // The layout's thing, tied to its place; null when either is missing or malformed.
    HXLayer* findThing(const std::string& name, const std::string& placeName) const;
    // Makes it draggable; where it stands now is where it returns to.
    void listenTo(HXLayer* thing);
    virtual void onItemTouchAble(HXLayer* thing);
    virtual void onItemTouchEnded(HXLayer* thing) = 0;
    static void sendBack(HXLayer* thing, std::function<void()> arrived = {});

    void startHints(float firstDelay);
    // Both start the wait afresh.
    void pauseHints();
    void resumeHints();
    bool hintsAllowed() const { return hintsAllowed_; }
    virtual void giveHint() = 0;

private:
    static HXSprite* partOf(const Node* thing, std::size_t index);
    void scheduleFingerTips();
    void showFingerTips();

    bool hintsAllowed_ = true;
};

} // namespace kovra
