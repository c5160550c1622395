// The star counter, and the stored total that it shows. The total changes only through `addStar`.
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
