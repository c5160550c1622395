/*
 * Pays out a result's stars and the gift that follows them, as commands run one after another from
 * the GameManager queue. Awarded stars wait there as an exact GameStarCommand; when a scene runs
 * it, a StarFlight node counts each star at its landing and then lets the chain go on to the gift.
 * The free functions at the end replace, drop or settle what is queued between scenes, so they
 * must tell an award from the progress commands derived from it. Whether a gift is owed is worked
 * out afresh each time from the current home and its given mark.
 */
#include "core/state/StarCommands.h"

#include "core/dialogs/ClothDialog.h"
#include "core/scene/PBase.h"
#include "core/scene/Star.h"
#include "core/state/GameManager.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {

namespace {

constexpr int flightZ = 5000;
constexpr float beat = 0.3f;
constexpr char starPicture[] = "game/03_minigame/common/ui/endStar.png";

// NoHome when the current home has no gift left to give.
constexpr const char* giftLayout = "game/json/giftbox.json";

int homeOwingGift() {
    const int home = GameManager::getCurrentHome(NoHome);
    return home > PalaceHome && !GameManager::isClothGiven(home) ? home : NoHome;
}

// Counts without showing anything; zero or a negative number lands none.
void landAll(int stars) {
    for (int i = 0; i < stars; ++i) Star::landStar();
}

void giveUnseen(int stars) {
    landAll(stars);
    // The bare test works only while NoHome is zero. Marking the home here means that
    // GameGaveClothsCommand will not offer the gift later.
    if (const int home = homeOwingGift()) GameManager::setClothGiven(home);
}

// Null unless the queue begins with stars for the counter; the subclasses only carry a scene's progress.
const GameStarCommand* queuedAward() {
    const GameCommand* first = GameManager::sharedGameManager()->getFirstGameCommand();
    // The exact type is compared because a dynamic_cast would also accept a GameSaveStarCommand.
    return first && typeid(*first) == typeid(GameStarCommand) ? static_cast<const GameStarCommand*>(first)
                                                              : nullptr;
}

// The stars on their way to the counter. If its scene ends first, those still in the air and the gift
// that would have followed are given all the same.
class StarFlight : public Node {
public:
    StarFlight(Star* counter, int stars) : counter_(counter), owed_(stars) {}

    // Star i waits i beats, swells for one, flies for one and fades for one. With three stars the
    // last starts at 0.6 s, lands at 1.2 s and calls finish at 1.5 s.
    void fly(Vec2 from, Vec2 to, std::function<void()> then) {
        for (int i = 0; i < owed_; ++i) {
            Node* star = Sprite::create(starPicture);
            // Without its picture a star still flies as an empty node, so that it is counted and
            // the last one can end the flight.
            if (!star) star = Node::create();
            star->setPosition(from);
            star->setScale(0.01f);
            addChild(star);
            const bool last = i == owed_ - 1;
            star->runAction(sequence(delay(beat * static_cast<float>(i)),
                                     spawn(scaleTo(beat, 0.4f), rotateBy(beat, 360)), moveTo(beat, to),
                                     call([this] { arrive(); }), fadeOut(beat), hideNode(),
                                     last ? call([this, then] { finish(then); }) : nullptr));
        }
    }

    void onExit() override {
        // Only stars that have not landed are left in owed_: of five with two landed, three are
        // given here.
        if (!std::exchange(over_, true)) giveUnseen(owed_);
        Node::onExit();
    }

private:
    void arrive() {
        --owed_;
        Common::sound.play("Common:0012");
        Star::landStar();
        if (counter_) counter_->playParticle();
    }

    void finish(const std::function<void()>& then) {
        // Set before leaving the parent, or an onExit run by the removal would mark the gift as
        // given before its dialog could be offered.
        over_ = true;
        removeFromParent();
        then();
    }

    Weak<Star> counter_;
    int owed_;
    bool over_ = false;
};

// In the world: at the castle of the current home if the scene shows it.
Vec2 startOfFlight(PBase* scene) {
    const HXLayerJson* layout = scene->getSceneJson();
    const std::string name = HXUtils::stringAddInt("castle", GameManager::getCurrentHome(NoHome), 3);
    const Node* castle = layout ? layout->getSubSkeleton(name) : nullptr;
    return castle ? castle->worldPosition() : windowSize().center();
}

} // namespace

Pictures GameStarCommand::pictures() {
    return {starPicture};
}

void GameStarCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    // With no star there would be no last one to call finish, and the chain would stop here.
    if (starNum_ <= 0) return commandCompletedCallBack();
    Star* counter = scene->getStar();
    const Vec2 from = startOfFlight(scene);
    // Without a counter the stars swell and fade where they start, and still count.
    const Vec2 to = counter ? counter->landingPoint() : from;
    auto* flight = make<StarFlight>(counter, starNum_);
    scene->addChild(flight, flightZ);
    flight->fly(scene->toNode(from), scene->toNode(to),
                [self = Ref<GameCommand>(this)] { self->commandCompletedCallBack(); });
}

void GameSaveStarCommand::execute(PBase* scene) {
    // Calls the command base rather than GameStarCommand, so nothing flies.
    GameCommand::execute(scene);
    scene->setProgressStarNum(getStarNum(), false);
}

Pictures GameGaveClothsCommand::pictures() {
    const int home = homeOwingGift();
    return home != NoHome ? ClothDialog::pictures(giftLayout, home) : Pictures();
}

void GameGaveClothsCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    const int home = homeOwingGift();
    ClothDialog* dialog = home != NoHome ? ClothDialog::create(giftLayout, home) : nullptr;
    if (!dialog) return commandCompletedCallBack();
    // Marked only once the dialog exists: a failed dialog leaves the gift owed, while a scene that
    // ends with the dialog open does not bring it back.
    GameManager::setClothGiven(home);
    Common::sound.play("Common:popup");
    dialog->setOnCloseCallBack(
        [self = Ref<GameCommand>(this)](TipDialog*) { self->commandCompletedCallBack(); });
    scene->addChild(dialog, PBase::dialogZ);
    dialog->show(KRModalDialog::Animation::FadeAndScale);
}

void GameMakePrincessCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    commandCompletedCallBack();
}

void dropUnfinishedResults() {
    if (!queuedAward()) GameManager::sharedGameManager()->cleanAllGameCommandFromVector();
}

void queueAward(ProgressStar stars) {
    // Read and landed before the push replaces the queue. landAll leaves the gift owed, so it can
    // still be offered.
    if (const GameStarCommand* older = queuedAward()) landAll(older->getStarNum());
    GameManager::sharedGameManager()->pushGameCommandIntoGame(make<GameStarCommand>(stars), true);
}

void settleQueuedResults() {
    if (const GameStarCommand* award = queuedAward()) giveUnseen(award->getStarNum());
    GameManager::sharedGameManager()->cleanAllGameCommandFromVector();
    Star::forgetKeptStars();
}

} // namespace kovra
