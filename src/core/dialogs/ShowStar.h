// The result of a home: the stars earned burst in one after another, and three seconds later the dialog
// leaves for its target scene by itself, where queued stars fly into the counter.
#pragma once

#include "core/app/GameNumber.h"
#include "engine/render/Pictures.h"
#include "framework/layout/HXLayerJson2x.h"

namespace kovra {

class ShowStar : public HXLayerJson2x {
public:
    // Null when the layout is missing.
    static ShowStar* create(ProgressStar stars, bool queueStars, GameNumber target = GameNumber::WorldMap);
    // Those that the dialog shows, for the scene that will open it to hold.
    static Pictures pictures();
    bool init(ProgressStar stars, bool queueStars, GameNumber target);

    // Blocks the parent if that is a scene.
    void show(Node* parent, int z);

    void onEnter() override;
    void onExit() override;

private:
    // Goes on to the next star, and after the last one home.
    void showStar(int number);
    void pulse();
    void queueEarnedStars();
    void gotoHomePage();

    ProgressStar stars_ = 0;
    bool queueStars_ = false;
    GameNumber targetGame_ = GameNumber::WorldMap;
};

} // namespace kovra
