/*
 * Shows three dishes with a hostess beside them and leads to the game of the dish that is tapped.
 * `init` binds each row of `dishes` to its button and puts the hostess in the layout, but menu and
 * hostess stay hidden until `onNpcTalkEndCallBack`. Taps on her and on a dish both go through
 * `letHostessReact`, whose busy flag keeps her from being tapped again until the animation ends. A
 * tap on a dish also disables the scene, which is left 2 s later.
 */
#include "games/homes4to6/dish_menu/P010_Menu.h"

#include "core/characters/GuestModel.h"
#include "games/homes4to6/cooking/Cooking.h"

namespace kovra {

namespace {

struct Dish {
    P010_Menu::MenuType type;
    const char* button;
    const char* skeleton;
    const char* voice;
    GameNumber game;
};

// The click handlers and the delayed scene change keep references to these rows, which works
// because the array lives as long as the program. `onMenuButtonClicked` uses its search result
// unchecked, so a new `MenuType` needs a row here.
constexpr Dish dishes[] = {
    {P010_Menu::MenuType::Sushi, "sushif", "sushi", "P010:0008_otherprincess", GameNumber::Sushi},
    {P010_Menu::MenuType::FriedNoodles, "chaomianf", "chaomian", "P011:0006_otherprincess",
     GameNumber::Noodles},
    {P010_Menu::MenuType::KungPao, "jidingf", "jiding", "P012:0006_otherprincess", GameNumber::MeatCutting},
};

constexpr int hostessModelNo = 4;
constexpr int reactionTrack = 1;
constexpr char invitation[] = "P010:0007_otherprincess";

const ModelBase::Names gestures = {"aniIdle03", "aniIdle02", "aniIdle01", "aniSmile", "aniNod",
                                   "aniShake",  "aniHappy",  "aniShoke",  "aniWave"};
const ModelBase::Names approvals = {"aniSalute", "aniNod", "aniHappy"};

const PLoader loader(GameNumber::DishMenu, sceneOf<P010_Menu>);

} // namespace

bool P010_Menu::init() {
    if (!PBase::init() || !initSceneJson("game/json/p010menu.json")) return false;
    menu_ = sceneJson_->getSubSprite("pop");
    if (!menu_) return false;
    menu_->setVisible(false);
    removeProgressAndStar();
    initPlayNpcAni();
    for (const Dish& dish : dishes) {
        HXSprite* button = sceneJson_->getSubSprite(dish.button);
        // The skeleton is only tested here, because `onEnterTransitionFinished` and
        // `onMenuButtonClicked` use it without a check.
        if (!button || !sceneJson_->getSubSkeleton(dish.skeleton)) return false;
        button->noClickMoveEffect()->setOnClick(
            [this, button, &dish] { onMenuButtonClicked(button, dish.type); });
    }
    return initPrincessAsian();
}

bool P010_Menu::initPrincessAsian() {
    hostess_ = Character::create(GuestModel::create(hostessModelNo, false), nullptr);
    if (!hostess_) return false;
    hostess_->setIdleAniNames(gestures);
    hostess_->setClickAniNames(gestures);
    ModelBase* model = hostess_->getModel();
    sceneJson_->replaceSubNode("asia", model, true);
    model->noClickMoveEffect()->setOnClick([this] { onHostessClicked(); });
    model->setVisible(false);
    return true;
}

void P010_Menu::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    for (const Dish& dish : dishes) {
        sceneJson_->getSubSkeleton(dish.skeleton)->playAnimation("aniIdle", true);
        playBubbleEffectWithCurrentScale(sceneJson_->getSubSprite(dish.button));
    }
}

void P010_Menu::onNpcTalkEndCallBack() {
    PBase::onNpcTalkEndCallBack();
    menu_->setVisible(true);
    runAction(after(0.5f, [] { Common::sound.play(invitation); }));
    hostess_->startIdleAnimationsWithSound(invitation);
    hostess_->getModel()->setVisible(true);
}

// Her idle actions are stopped before `play` runs, so that they cannot cut into the reaction. The
// completion listener holds her weakly and does nothing if she is gone by the time the animation
// ends.
void P010_Menu::letHostessReact(const std::function<void()>& play) {
    hostess_->setBusying(true);
    hostess_->stopAllActions();
    play();
    hostess_->getModel()->getSkeleton()->setCompleteListener(
        [hostess = Weak<Character>(hostess_.get())](int, int) {
            if (!hostess) return;
            hostess->setBusying(false);
            hostess->startIdleAnimations();
        });
}

void P010_Menu::onHostessClicked() {
    if (hostess_->getBusying()) return;
    letHostessReact([this] { hostess_->playClickAnimation(); });
    Common::sound.play(invitation);
}

void P010_Menu::onMenuButtonClicked(Node* button, MenuType type) {
    const Dish& dish = *std::ranges::find(dishes, type, &Dish::type);
    setEnabled(false, true);
    letHostessReact([this] {
        hostess_->getModel()->playAnimation(approvals[HXUtils::randomInt(approvals.size())], false,
                                            reactionTrack);
    });

    sceneJson_->getSubSkeleton(dish.skeleton)->playAnimation("aniChoose", true);
    Common::sound.play(dish.voice);
    sparkleAt(button, "boom");
    // The button below bounces at 0 s and 1 s, each time followed by a delay of 1 s, so the scene
    // changes just as the second round ends.
    runAction(after(2, [&dish] { Loading::gotoScene(dish.game); }));

    button->runAction(repeat(sequence(call([button] { playItemBounceEffect(button, 0.15f); }), delay(1)), 2));
    Common::sound.play("Common:0021");
}

} // namespace kovra
