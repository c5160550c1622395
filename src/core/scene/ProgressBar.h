// The three stars at a game's edge, which light up as the child works and never go out again.
#pragma once

#include "core/app/GameNumber.h"
#include "framework/layout/HXLayerJson2x.h"

namespace kovra {

class ProgressBar : public HXLayerJson2x {
public:
    static constexpr ProgressStar maxStars = 3;

    // Null when the layout is missing.
    static ProgressBar* create(const std::string& file);

    ProgressStar getStarNum() const { return starNum_; }
    // Only the newest star sparkles, however many are added.
    void setProgressStarNum(ProgressStar stars, bool withSound);
    // Shows as many stars as have been earned.
    void resetProgressStar();
    void loadStarSpriteTexture(const std::string& name, bool shown);

private:
    ProgressStar starNum_ = 0;
};

} // namespace kovra
