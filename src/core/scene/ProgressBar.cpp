/*
 * Shows the earned stars by toggling the layout's sprites star1 to star3, with sounds and a
 * sparkle for a new one. The count starts at 0 and only setProgressStarNum changes it, upwards;
 * resetProgressStar then brings the sprites into line.
 */
#include "core/scene/ProgressBar.h"

#include "core/app/Common.h"
#include "core/scene/Particles.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/nodes/HXSprite.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {

namespace {

constexpr const char* praise[ProgressBar::maxStars] = {"Common:0047_princess", "Common:0048_princess",
                                                       "Common:0049_princess"};

constexpr char sparkleFile[] = "particles/starRank001.plist";

std::string starName(int number) {
    return "star" + std::to_string(number);
}

} // namespace

ProgressBar* ProgressBar::create(const std::string& file) {
    auto* bar = make<ProgressBar>();
    if (!bar->initFromJsonFile(file)) return nullptr;
    centerInWindow(bar);
    bar->resetProgressStar();
    return bar;
}

void ProgressBar::setProgressStarNum(ProgressStar stars, bool withSound) {
    // Capping comes first because the value picks the praise below. With the next check it leaves
    // 1 to 3, so stars - 1 is a valid index.
    stars = std::min(stars, maxStars);
    if (stars <= starNum_) return;
    starNum_ = stars;
    resetProgressStar();
    if (withSound) {
        Common::sound.play("Common:0073");
        Common::sound.play(praise[stars - 1]);
    }
    Common::sound.play("Common:0039");
    // The effect is added to the star's parent, since the star's position is in that parent's
    // space.
    if (const Node* star = getSubSprite(starName(stars)))
        playParticle(sparkleFile, star->parent(), star->position(), 1000);
}

void ProgressBar::resetProgressStar() {
    for (int number = 1; number <= maxStars; ++number)
        loadStarSpriteTexture(starName(number), number <= starNum_);
}

void ProgressBar::loadStarSpriteTexture(const std::string& name, bool shown) {
    if (Node* star = getSubSprite(name)) star->setVisible(shown);
}

} // namespace kovra
