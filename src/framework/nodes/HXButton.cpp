/*
 * Runs the button's tap and waiting animations and looks after its title. The animations carry
 * tags, so that one kind can be stopped while others go on, and those that scale work from the
 * saved scale. In Squash mode the touch events lead to squash() and spring(), and pressed_ tells
 * which of the two came last. The bounce and release sequences end in resumeIdling(), which starts
 * the waiting animation again.
 */
#include "framework/nodes/HXButton.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/utils/HXUtils.h"

#include <span>

namespace kovra {
namespace {

constexpr int titleZ = 1;

// The factors apply to the button's saved scale.
struct ScaleStep {
    // A step with two values scales evenly, as y then takes the value of x.
    float seconds;
    float x;
    float y = x;
};

// Ends at factor 1, so the button returns to its saved scale. From 0.5 it goes through 0.6, 0.5,
// 0.575, 0.5 and 0.55 back to 0.5, in 0.6 seconds.
constexpr ScaleStep bounceSteps[] = {{0.1f, 1.2f}, {0.1f, 1},    {0.1f, 1.15f},
                                     {0.1f, 1},    {0.1f, 1.1f}, {0.1f, 1}};
// Ends away from 1, so the button stays flattened until spring() runs steps that lead back to 1.
constexpr ScaleStep squashSteps[] = {{0.1f, 1.1f, 0.8f}};
constexpr ScaleStep slideOffSteps[] = {{0.1f, 1.2f}, {0.1f, 1},     {0.1f, 1.12f},
                                       {0.1f, 1},    {0.1f, 1.05f}, {0.1f, 1}};
constexpr ScaleStep releaseSteps[] = {{0.07f, 1.2f}, {0.1f, 1},      {0.08f, 1.1f},
                                      {0.1f, 1},     {0.09f, 1.05f}, {0.1f, 1}};
constexpr ScaleStep breatheSteps[] = {{1, 0.8f}, {1, 1}};
// The two axes take turns at 0.95. A round ends with y still narrowed, and the next one sets out
// from there.
constexpr ScaleStep wobbleSteps[] = {{1, 0.95f, 1}, {1, 1, 0.95f}};
constexpr float idleBouncePause = 5;

// The targets are absolute scales, so a sequence that starts in the middle of another one still
// ends at the right size and errors do not add up.
Action* scaleThrough(std::span<const ScaleStep> steps, float scale) {
    std::vector<Action*> actions;
    for (const ScaleStep& step : steps)
        actions.push_back(scaleTo(step.seconds, step.x * scale, step.y * scale));
    return sequence(actions);
}

Action* releaseThen(Action* next, float scale) {
    return sequence(scaleThrough(releaseSteps, scale), next);
}

Action* idleRound(HXButton::NormalAniType type, float scale) {
    switch (type) {
    case HXButton::NormalAniType::Bounce:
        // The pause comes first, so a button that starts to idle keeps still for 5 seconds before
        // it bounces.
        return sequence(delay(idleBouncePause), scaleThrough(bounceSteps, scale));
    case HXButton::NormalAniType::Breathe: return scaleThrough(breatheSteps, scale);
    case HXButton::NormalAniType::Wobble: return scaleThrough(wobbleSteps, scale);
    // Null tells playNormalAni() that there is nothing to run.
    default: return nullptr;
    }
}

} // namespace

HXButton* HXButton::create() {
    return makeAndInit<HXButton>();
}

HXButton* HXButton::create(const std::string& file) {
    auto* button = make<HXButton>();
    return button->initWithFile(file) ? button : nullptr;
}

HXButton::HXButton() {
    keepContentSize(true);
}

void HXButton::onEnterTransitionFinished() {
    HXSpriteImageView::onEnterTransitionFinished();
    // Must come before playNormalAni(), which multiplies its steps by the saved scale.
    saveCurrentScale();
    playNormalAni();
    // Only a node that can be dragged hears of the finger sliding off.
    if (clickAniType_ == ClickAniType::Squash) setMoveAble(true);
}

HXButton* HXButton::setClickAniType(ClickAniType type) {
    clickAniType_ = type;
    // A button that is not yet in the scene gets this in onEnterTransitionFinished() instead.
    if (type == ClickAniType::Squash && isRunning()) setMoveAble(true);
    return this;
}

HXButton* HXButton::setNormalAniType(NormalAniType type) {
    normalAniType_ = type;
    if (isRunning()) playNormalAni();
    return this;
}

void HXButton::playNormalAni() {
    // Stopping comes first, so rounds do not pile up, and type None simply leaves the button at
    // rest.
    stopActionsWithTag(IdleTag);
    if (Action* round = idleRound(normalAniType_, getSavedScale())) runAction(forever(round), IdleTag);
}

void HXButton::playJumpAni() {
    stopActionsWithTag(IdleTag);
    const auto hop = [](float height) { return moveBy(0.3f, {0, height}); };
    // The hops of 5, -5, -5 and 5 add up to 0, so a full round ends where it began. Three rounds
    // take 3.6 seconds, followed by 3 seconds of rest.
    runAction(forever(sequence(repeat(sequence(hop(5), hop(-5), hop(-5), hop(5)), 3), delay(3))), JumpTag);
}

bool HXButton::playClickAniScale() {
    // doEventClick() relies on this answer to drop a tap that comes during a bounce.
    if (actionWithTag(BounceTag)) return false;
    stopActionsWithTag(IdleTag);
    stopActionsWithTag(JumpTag);
    runAction(sequence(scaleThrough(bounceSteps, getSavedScale()), resumeIdling()), BounceTag);
    return true;
}

// Builds an action and does nothing yet; idling starts when a sequence reaches it.
Action* HXButton::resumeIdling() {
    return call([this] { playNormalAni(); });
}

void HXButton::squash() {
    pressed_ = true;
    // A spring still running would pull the scale the other way.
    stopActionsWithTag(SpringTag);
    runAction(scaleThrough(squashSteps, getSavedScale()), SquashTag);
}

void HXButton::spring(Action* action) {
    pressed_ = false;
    stopActionsWithTag(SpringTag);
    runAction(action, SpringTag);
}

bool HXButton::doEventTouchAble(Node* node, HXTouchEvent* event) {
    if (clickAniType_ == ClickAniType::Squash) {
        stopActionsWithTag(IdleTag);
        // The button gives way before the base class has decided, so a refusal has to be undone
        // below.
        squash();
    }
    const bool accepted = HXBase::doEventTouchAble(node, event);
    // A refused touch has no end that would let the button up again.
    if (!accepted && pressed_) spring(releaseThen(resumeIdling(), getSavedScale()));
    return accepted;
}

bool HXButton::doEventWillMoveTo(Node* node, HXTouchEvent* event) {
    if (clickAniType_ != ClickAniType::Squash) return HXBase::doEventWillMoveTo(node, event);
    // pressed_ lets through changes alone: moves that stay on the button, or stay off it, start no
    // new animation.
    const bool fingerOn = containsTouchLocation(event->touch);
    if (fingerOn && !pressed_) squash();
    if (!fingerOn && pressed_) spring(scaleThrough(slideOffSteps, getSavedScale()));
    // The base class still gets the event, but its answer is dropped.
    HXBase::doEventWillMoveTo(node, event);
    return false;
}

void HXButton::doEventClick(Node* node, HXTouchEvent* event) {
    // Leaves before the sound and the base class's click handling, so a dropped tap has neither.
    if (clickAniType_ == ClickAniType::Bounce && !playClickAniScale()) return;
    if (!clickSoundName_.empty()) HXUtils::playEffect(clickSoundName_, false, 1);
    HXBase::doEventClick(node, event);
}

void HXButton::doEventTouchEnded(Node* node, HXTouchEvent* event) {
    // If the finger had slid off, spring() has already run and pressed_ is false.
    if (pressed_) spring(releaseThen(resumeIdling(), getSavedScale()));
    HXBase::doEventTouchEnded(node, event);
}

void HXButton::adoptTitle(Label* label) {
    title_ = label;
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(contentSize().center());
    // Under the protected node the title is drawn over the picture without being one of the
    // button's children.
    getProtectedNode()->addChild(label, titleZ);
}

Label* HXButton::checkLabelControl() {
    if (!title_) {
        adoptTitle(Label::create());
        // Lets font, size and colour be set before there is a text; setTitle() then shows the
        // label.
        title_->setVisible(false);
    }
    return title_;
}

void HXButton::setTitle(const std::string& text) {
    checkLabelControl()->setText(text);
    title_->setVisible(!text.empty());
}

void HXButton::setTitle(const std::string& text, const std::string& fontFile, float fontSize, Rgb color) {
    if (title_) return;
    adoptTitle(Label::createWithFontFile(text, fontFile, fontSize));
    title_->setTextColor(color);
}

void HXButton::setTitleSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                  Rgb color) {
    if (title_) return;
    adoptTitle(Label::createWithSystemFont(text, fontName, fontSize));
    title_->setTextColor(color);
}

void HXButton::setTitleFont(const std::string& fontFile) {
    checkLabelControl()->setFontFile(fontFile);
}

void HXButton::setTitleColor(Rgb color) {
    checkLabelControl()->setColor(color);
}

void HXButton::setTitleFontSize(float size) {
    Label* label = checkLabelControl();
    // A label with a font file gets whole sizes, 24.7 becoming 24; otherwise the fraction is kept.
    label->setFontSize(label->fontFile().empty() ? size : std::trunc(size));
}

} // namespace kovra
