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

// The stars on their way to the counter. It owes each of them until it has arrived, and pays what is left
// when it leaves the scene.
class StarFlight : public Node {
public:
    StarFlight(Star* counter, int stars) : counter_(counter), owed_(stars) {}

    void fly(Vec2 from, Vec2 to, std::function<void()> then) {
        for (int i = 0; i < owed_; ++i) {
            Node* star = Sprite::create("game/03_minigame/common/ui/endStar.png");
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
        if (owed_ > 0) Star::addStar(std::exchange(owed_, 0));
        Node::onExit();
    }

private:
    void arrive() {
        --owed_;
        Common::sound.play("Common:0012");
        Star::addStar(1);
        if (counter_) counter_->playParticle();
    }

    void finish(const std::function<void()>& then) {
        removeFromParent();
        then();
    }

    Weak<Star> counter_;
    int owed_;
};

// In the world: at the castle of the current home if the scene shows it.
Vec2 startOfFlight(PBase* scene) {
    const HXLayerJson* layout = scene->getSceneJson();
    const std::string name = HXUtils::stringAddInt("castle", GameManager::getCurrentHome(NoHome), 3);
    const Node* castle = layout ? layout->getSubSkeleton(name) : nullptr;
    return castle ? castle->worldPosition() : windowSize().center();
}

} // namespace

void GameStarCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    if (starNum_ <= 0) return commandCompletedCallBack();
    Star* counter = scene->getStar();
    const Vec2 from = startOfFlight(scene);
    const Vec2 to = counter ? counter->landingPoint() : from;
    auto* flight = make<StarFlight>(counter, starNum_);
    scene->addChild(flight, flightZ);
    flight->fly(scene->toNode(from), scene->toNode(to),
                [self = Ref<GameCommand>(this)] { self->commandCompletedCallBack(); });
}

void GameSaveStarCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    scene->setProgressStarNum(getStarNum(), false);
}

void GameGaveClothsCommand::execute(PBase* scene) {
    GameCommand::execute(scene);
    const int home = GameManager::getCurrentHome(NoHome);
    const bool due = home > PalaceHome && !GameManager::isClothGiven(home);
    ClothDialog* dialog = due ? ClothDialog::create("game/json/giftbox.json", home) : nullptr;
    if (!dialog) return commandCompletedCallBack();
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

} // namespace kovra
