// The star counter, and the stored total that it shows. The total changes only through `addStar`. Stars that
// a result awards are stored the moment it is decided, and counters hold them back until they fly in.
#pragma once

#include "framework/layout/HXLayerJson2x.h"

namespace kovra {

class Label;

class Star : public HXLayerJson2x {
public:
    // Null when the layout or the font is missing.
    static Star* create();
    static int getTotalStar();
    // Stores the new total at once and posts "heartChanged".
    static void addStar(int count);
    // Stores them at once, but counters go on showing the old total until each of them has landed.
    static void keepStars(int count);
    // A flying star reaches a counter: one that was kept is shown now, any other is added.
    static void landStar();
    // What counters show: the total less the kept stars still on their way.
    static int getShownTotal();
    // For the end of the game: nothing is on its way any more.
    static void forgetKeptStars();

    // Where flying stars land, in the world.
    Vec2 landingPoint() const;
    void playParticle();

    void onEnter() override;
    void onExit() override;

private:
    bool initCounter();
    void showTotal();

    Label* number_ = nullptr;
};

} // namespace kovra
