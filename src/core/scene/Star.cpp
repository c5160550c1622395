/*
 * Keeps the star total in UserDefaults and shows it in a bitmap font label. Each change posts a
 * notification, on which counters in a running scene read the shown total afresh. That total is
 * the stored one less starsOnTheWay, which all counters share.
 */
#include "core/scene/Star.h"

#include "core/scene/Particles.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Notifications.h"
#include "engine/text/Label.h"

namespace kovra {

namespace {

constexpr char totalKey[] = "star";
constexpr char totalChanged[] = "heartChanged";

// Already in the store, not yet shown. It lives only as long as the process, as the flights do.
int starsOnTheWay = 0;

} // namespace

Star* Star::create() {
    auto* counter = make<Star>();
    return counter->initCounter() ? counter : nullptr;
}

bool Star::initCounter() {
    if (!initFromJsonFile("game/json/starnumbers.json")) return false;
    setIgnoresAnchorForPosition(false);
    setAnchor({0.5f, 0.5f});
    Node* placeholder = getSubNode("num");
    number_ = Label::createWithBitmapFont("", "fonts/numbers.fnt");
    if (!placeholder || !number_) return false;
    placeholder->setVisible(false);
    number_->setName("starTotal");
    number_->setPosition(placeholder->position() - Vec2(0, 2.5f));
    addChild(number_, 100);
    showTotal();
    return true;
}

int Star::getTotalStar() {
    return UserDefaults::instance().getInt(totalKey);
}

void Star::addStar(int count) {
    UserDefaults::instance().setInt(totalKey, getTotalStar() + count);
    UserDefaults::instance().flush();
    notifications().post(totalChanged);
}

void Star::keepStars(int count) {
    // Raised before addStar posts the change, so that counters still show the old total. With 10
    // stored, keeping 3 stores 13 and shows 10; the first landing shows 11.
    starsOnTheWay += count;
    addStar(count);
}

void Star::landStar() {
    // With none on the way the star was not stored yet, so addStar stores it and posts the change
    // itself.
    if (starsOnTheWay == 0) return addStar(1);
    --starsOnTheWay;
    notifications().post(totalChanged);
}

int Star::getShownTotal() {
    return getTotalStar() - starsOnTheWay;
}

void Star::forgetKeptStars() {
    starsOnTheWay = 0;
}

void Star::onEnter() {
    HXLayerJson2x::onEnter();
    // The total may have changed while this counter was not observing.
    showTotal();
    notifications().observe(this, totalChanged, [this](Object*) { showTotal(); });
}

void Star::onExit() {
    // The observer captures this counter, so it is dropped on leaving the scene.
    notifications().forget(this);
    HXLayerJson2x::onExit();
}

void Star::showTotal() {
    number_->setText(std::to_string(getShownTotal()));
}

Vec2 Star::landingPoint() const {
    const Node* target = getSubNode("touming");
    return (target ? target : this)->worldPosition();
}

void Star::playParticle() {
    // The qualifier is needed because the member of the same name hides the free function.
    kovra::playParticle("particles/heartui.plist", this, contentSize().center(), 1000);
}

} // namespace kovra
