/*
 * Shows the earned stars as a chain: the animation of one star ends by calling showStar for the
 * next number, and when none is left a timer leads to the target scene. The layer is the content
 * of a modal dialog that show wraps around it. The award is queued on leaving or on exit,
 * whichever comes first, and just once.
 */
#include "core/dialogs/ShowStar.h"

#include "core/scene/PBase.h"
#include "core/state/StarCommands.h"
#include "engine/scene/Notifications.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {

namespace {

constexpr int pulseTag = 5536;
constexpr float lingerSeconds = 3;
constexpr const char* layoutFile = "game/json/stars.json";

// Between the dialog's mask and its content.
void playBehindContent(Node* dialog, const std::string& file) {
    playParticle(file, dialog, dialog->toNode(windowSize().center()), 50);
}

void burst(Node* star) {
    for (const char* file : {"particles/starEnd001.plist", "particles/starEnd002.plist"})
        playParticle(file, star->parent(), star->position(), star->z() + 10);
}

} // namespace

ShowStar* ShowStar::create(ProgressStar stars, bool queueStars, GameNumber target) {
    return makeAndInit<ShowStar>(stars, queueStars, target);
}

Pictures ShowStar::pictures() {
    return HXLayerJsonPreload::picturesOf(layoutFile);
}

bool ShowStar::init(ProgressStar stars, bool queueStars, GameNumber target) {
    stars_ = stars;
    queueStars_ = queueStars;
    targetGame_ = target;
    if (!initFromJsonFile(layoutFile)) return false;
    notifications().post("showcompleted");
    centerInWindow(this);

    HXLayer* tapCatcher = HXLayer::create();
    tapCatcher->setClickAble(true);
    tapCatcher->noClickMoveEffect();
    addChild(tapCatcher, 2);
    return true;
}

void ShowStar::show(Node* parent, int z) {
    KRModalDialog* dialog = KRModalDialog::create(this, true);
    parent->addChild(dialog, z);
    dialog->setKeyEscapeClose(false);
    // Set before the dialog is shown, so that the callback is in place when the entrance ends.
    dialog->setOnDialogShown(
        [](KRModalDialog* shown) { playBehindContent(shown, "particles/opennning.plist"); });
    dialog->show(KRModalDialog::Animation::Pop);
    if (auto* scene = dynamic_cast<PBase*>(parent)) scene->setEnabled(false, true);
    playBehindContent(dialog, "particles/commonFirework.plist");
}

void ShowStar::onEnter() {
    HXLayerJson2x::onEnter();
    // Older sounds are stopped before the new ones start; the other way round, these two would be
    // cut off.
    Common::sound.markAllFinished();
    HXUtils::stopAllEffect();
    Common::sound.play("Common:0046_princess");
    Common::sound.play("Common:0005");
    showStar(1);
}

void ShowStar::showStar(int number) {
    // With two stars, calls 1 and 2 animate and call 3 finds none, which starts the timer. With no
    // stars the first call does so. A star missing from the layout ends the row as well.
    Node* star = number <= stars_ ? getSubSprite(HXUtils::stringAddInt("star", number, 2)) : nullptr;
    // A timer, because showing the dialog stops the actions of its content.
    if (!star) return scheduleOnce("gotoHomePage", lingerSeconds, [this] { gotoHomePage(); });
    // A star takes 0.8 seconds: it bursts at 0.4, the whole layer pulses at 0.65, and the next
    // begins at 0.8. Three stars therefore leave for the target after 2.4 + 3 = 5.4 seconds.
    star->runAction(sequence(ease(Ease::BounceOut, scaleTo(0.3f, 1.8f)), delay(0.1f), callOnNode(burst),
                             spawn(scaleTo(0.25f, 1), rotateBy(0.25f, 360)), call([this] { pulse(); }),
                             after(0.15f, [this, number] { showStar(number + 1); })));
}

void ShowStar::pulse() {
    Common::sound.play("Common:0018");
    stopActionsWithTag(pulseTag);
    // Both steps go to fixed scales, so a pulse that cuts off another still ends at 1.
    runAction(sequence(scaleTo(0.1f, 0.8f), scaleTo(0.1f, 1)), pulseTag);
}

void ShowStar::onExit() {
    // Stars that have been shown are the child's, however the scene ends.
    queueEarnedStars();
    HXLayerJson2x::onExit();
}

void ShowStar::queueEarnedStars() {
    // The exchange clears the flag, so onExit after gotoHomePage adds nothing a second time.
    if (std::exchange(queueStars_, false) && stars_ > 0) queueAward(stars_);
}

void ShowStar::gotoHomePage() {
    queueEarnedStars();
    Loading::gotoScene(targetGame_);
}

} // namespace kovra
