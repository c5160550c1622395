// The strip behind the banner ad at the top of a scene. It comes down while the host shows a banner, and
// keeps the common buttons clear of it.
#pragma once

#include "engine/scene/ColorLayer.h"

namespace kovra {

class HXLayer;

class BannerStrip : public ColorLayer {
public:
    explicit BannerStrip(HXLayer* buttons);

    // Follows the banner's state within that time; at once for 0.
    void refresh(float seconds);

private:
    Weak<HXLayer> buttons_;
};

} // namespace kovra
