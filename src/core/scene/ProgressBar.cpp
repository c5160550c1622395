#include "core/scene/ProgressBar.h"

#include "core/app/Common.h"
#include "core/scene/Particles.h"
#include "framework/nodes/HXSprite.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {

namespace {

constexpr const char* praise[ProgressBar::maxStars] = {"Common:0047_princess", "Common:0048_princess",
                                                       "Common:0049_princess"};

} // namespace

ProgressBar* ProgressBar::create(const std::string& file) {
    auto* bar = make<ProgressBar>();
    if (!bar->initFromJsonFile(file)) return nullptr;
    centerInWindow(bar);
    bar->resetProgressStar();
    return bar;
}

void ProgressBar::setProgressStarNum(ProgressStar stars, bool withSound) {
    stars = std::min(stars, maxStars);
    if (stars <= starNum_) return;
    starNum_ = stars;
    resetProgressStar();
    if (withSound) {
        Common::sound.play("Common:0073");
        Common::sound.play(praise[stars - 1]);
    }
    Common::sound.play("Common:0039");
    if (const Node* star = litStar(stars))
        playParticle("particles/starRank001.plist", star->parent(), star->position(), 1000);
}

void ProgressBar::resetProgressStar() {
    for (int number = 1; number <= maxStars; ++number) {
        if (Node* star = litStar(number)) star->setVisible(number <= starNum_);
    }
}

Node* ProgressBar::litStar(int number) const {
    return getSubSprite("star" + std::to_string(number));
}

} // namespace kovra
