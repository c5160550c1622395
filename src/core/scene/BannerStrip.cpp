/*
 * Polls the banner's visibility every 0.2 seconds and slides the strip and the button layer to
 * match, each slide lasting as long as the interval between two checks.
 */
#include "core/scene/BannerStrip.h"

#include "core/app/Common.h"
#include "core/app/Store.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/nodes/HXLayer.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr float refreshSeconds = 0.2f;

void slide(Node* node, float seconds, Vec2 place) {
    node->stopAllActions();
    if (seconds > 0 && node->position() != place)
        node->runAction(moveTo(seconds, place));
    else
        node->setPosition(place);
}

} // namespace

BannerStrip::BannerStrip(HXLayer* buttons) : buttons_(buttons) {
    setColor({110, 110, 110});
    setOpacity(Store::is(Store::oppo) ? 0 : 125);
    setContentSize({windowSize().width, Common::getAdsSize().height});
    setIgnoresAnchorForPosition(false);
    setAnchor({0, 1});
    refresh(0);
    schedule("refresh", refreshSeconds, [this](float) { refresh(refreshSeconds); });
}

void BannerStrip::refresh(float seconds) {
    const bool shown = HXUtils::isAdsReallyVisible();
    const float height = contentSize().height;
    // In a window 640 high, a strip of 90 has its top at 640 when shown and at 735 when hidden,
    // which leaves it 5 points clear of the window.
    slide(this, seconds, {0, windowSize().height + (shown ? 0 : height + 5)});
    // Counts from the saved position, not the current one, so repeated refreshes do not add up.
    if (buttons_) slide(buttons_, seconds, buttons_->getSavedPosition() - Vec2(0, shown ? height + 10 : 30));
}

} // namespace kovra
