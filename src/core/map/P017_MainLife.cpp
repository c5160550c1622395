// What moves on the world map by itself: waves, thought bubbles, the light, penguins and dolphins.
#include "core/map/BubbleLayer.h"
#include "core/map/P017_Main.h"
#include "core/map/ZoomLayer.h"
#include "core/scene/Shuffle.h"
#include "engine/scene/GridNode.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {

namespace {

// Ties two sprites of the layout to the home that a tap on the bubble sails to.
struct BubbleRow {
    const char* bubble;
    const char* picture;
    int pictures;
    HomeType home;
};

// The names are lookup keys into the layout and have to match it letter for letter, even where a
// pair differs, as asisb and asiar do.
constexpr BubbleRow bubbleRows[] = {
    {"kovrab", "kovrar", 1, PalaceHome},       {"redb", "redr", 1, GardenHome},
    {"blackmanb", "blackmanr", 1, CoffeeHome}, {"whiteb", "whiter", 1, IceHome},
    {"asisb", "asiar", 3, LanternHome},        {"blackgirlb", "blackgirlr", 1, ForestHome},
};

// A dolphin's user tag.
enum DolphinState { Free = 6689, Jumping = 6690 };

constexpr int penguinCount = 6;
constexpr int hopTag = 8965;
constexpr int dolphinAreaCount = 10;
constexpr int jumpingDolphinCount = 3;
constexpr char dolphinCall[] = "Home:0003";

// Cuts the list into that many equal runs and picks one from each.
template <class T>
std::vector<T*> oneOfEach(const std::vector<Weak<T>>& list, int runs) {
    // Six bubbles in 3 runs give a length of 2, so one is picked from each of the places 0-1, 2-3
    // and 4-5, and none twice. The list must hold at least `runs` entries. When the division
    // leaves a remainder, the last entries are not picked.
    const int length = static_cast<int>(list.size()) / runs;
    std::vector<T*> picked;
    for (int run = 0; run < runs; ++run) picked.push_back(list[run * length + HXUtils::randomInt(length)]);
    return picked;
}

void hop(Node* penguin) {
    // The tag marks a penguin that is still waiting or hopping, so hops do not pile up on one
    // node.
    if (!penguin || penguin->actionWithTag(hopTag)) return;
    const float wait = static_cast<float>(HXUtils::randomInt(2)) + 0.5f;
    // The jump has no displacement, so the penguin lands where it stood. Two jumps, each 40 high,
    // share the half second.
    penguin->runAction(sequence(delay(wait), jumpBy(0.5f, {}, 40, 2)), hopTag);
}

// The twin gets the same parent and depth, so a position meant for one dolphin fits the other.
HXSkeletonAnimation* twinOf(HXSkeletonAnimation* dolphin) {
    HXSkeletonAnimation* twin = dolphin->clone();
    dolphin->parent()->addChild(twin, dolphin->z());
    return twin;
}

void leap(HXSkeletonAnimation* dolphin, Vec2 at) {
    dolphin->setPosition(at);
    dolphin->playAnimation("animation");
}

void leapIn(HXSkeletonAnimation* dolphin, const Node* area) {
    const int x = HXUtils::randomInt(static_cast<int>(area->contentSize().width));
    const int y = HXUtils::randomInt(static_cast<int>(area->contentSize().height));
    // The area's position is used without conversion, so area and dolphin must lie in the same
    // coordinate space.
    leap(dolphin, area->position() + Vec2(x, y));
}

} // namespace

// Lays a copy of the sea in a grid of the same size and place, one step above the original, and
// bends only the grid. The original stays still underneath and is what shows while the grid is
// hidden.
void P017_Main::initSeaWaves() {
    HXSprite* sea = map_->getSubSprite("bg001");
    seaGrid_ = GridNode::create();
    seaGrid_->setContentSize(sea->getContentScaleSize());
    seaGrid_->setAnchor({0.5f, 0.5f});
    seaGrid_->setPosition(sea->position());
    sea->parent()->addChild(seaGrid_, sea->z() + 1);
    HXSprite* copy = sea->clone();
    copy->setPosition(seaGrid_->contentSize().center());
    seaGrid_->addChild(copy);
    // Five waves in ten seconds make one every 2 seconds, and the action then starts over.
    seaGrid_->runAction(forever(wave(10, {.columns = 32, .rows = 24, .count = 5, .amplitude = 5})));
}

void P017_Main::initBubble() {
    for (const BubbleRow& row : bubbleRows) {
        HXSprite* sprite = map_->getSubSprite(row.bubble);
        // Taken before the sprite is handed to BubbleLayer, so that the bubble is added where the
        // layout had the sprite.
        Node* parent = sprite->parent();
        auto* bubble = make<BubbleLayer>(sprite, map_->getSubSprite(row.picture), row.pictures,
                                         [this, home = row.home] { onClickHouseSprite(home); });
        parent->addChild(bubble);
        bubbles_.emplace_back(bubble);
    }
    // oneOfEach picks from neighbouring entries, so without the shuffle the same two bubbles would
    // always compete for a place. It also varies the order in which they first appear.
    shuffle(bubbles_);
}

void P017_Main::playBubbleShowAni() {
    // On the first arrival the six bubbles appear one after another, at 1, 1.5 and so on up to 3.5
    // seconds, and showBubbleCompleted follows at 6.5. Later arrivals show three at once.
    if (sceneData_.number() != firstArrival) return playNormalBubbleAni();
    std::vector<Action*> steps;
    for (const Weak<BubbleLayer>& bubble : bubbles_)
        steps.push_back(after(steps.empty() ? 1 : 0.5f, [bubble] { bubble->show(); }));
    steps.push_back(after(3, [this] { showBubbleCompleted(); }));
    runAction(sequence(steps));
}

void P017_Main::showBubbleCompleted() {
    // Three of the six go, which leaves the half-and-half state that the repeating swap needs.
    for (BubbleLayer* bubble : oneOfEach(bubbles_, 3)) bubble->hide();
    playHideShowingBubbleAndShowHide();
}

void P017_Main::playNormalBubbleAni() {
    for (BubbleLayer* bubble : oneOfEach(bubbles_, 3)) bubble->show();
    playHideShowingBubbleAndShowHide();
}

void P017_Main::playHideShowingBubbleAndShowHide() {
    runActionRepeatForever(7, [this] {
        // Flips each bubble, so three shown and three hidden change places every 7 seconds. The
        // split lasts only if it is there when the repetition starts.
        for (BubbleLayer* bubble : bubbles_)
            bubble->getBubblestate() == BubbleState::Hidden ? bubble->show() : bubble->hide();
    });
}

void P017_Main::initOtherAni() {
    if (Node* light = map_->getSubNode("light")) {
        light->setOpacity(0);
        // One round takes 5 seconds: 1.5 to brighten, 1.5 lit, 1 to fade and 1 dark.
        light->runAction(forever(sequence(fadeIn(1.5f), delay(1.5f), fadeOut(1), delay(1))));
    }
    penguins_ = shuffledNodes(map_, "penguin", penguinCount);

    tapDolphin_ = map_->getSubSkeleton("dolp");
    // Leaving here keeps dolphinAreas_ empty, so onClickMainJson finds no touched area and never
    // reaches the absent dolphin.
    if (!tapDolphin_) return;
    // A tap is accepted only in this state, so it is set before the first one; the listener
    // restores it after each leap.
    tapDolphin_->setUserTag(Free);
    tapDolphin_->setCompleteListener([this](int, int) { tapDolphin_->setUserTag(Free); });
    tapDolphin2_ = twinOf(tapDolphin_);
    dolphinAreas_ = shuffledNodes(map_, "dolp", dolphinAreaCount);
    for (int i = 0; i < jumpingDolphinCount; ++i) jumpingDolphins_.emplace_back(twinOf(tapDolphin_));
}

void P017_Main::playPengSpriteAni() {
    runActionRepeatForever(6, [this] {
        // One to three penguins are chosen each time. Their wait and hop are over well within the
        // 6 seconds.
        for (Node* penguin : oneOfEach(penguins_, 1 + HXUtils::randomInt(3))) hop(penguin);
        playDlopSkeletonAni();
    });
}

void P017_Main::playDlopSkeletonAni() {
    if (!tapDolphin_) return;
    // With a single run the pick is from the whole list. Two dolphins share this area; the third
    // draws its own, which may turn out to be the same.
    const Node* shared = oneOfEach(dolphinAreas_, 1).front();
    if (HXUtils::canClick("randomDlopSound", 8000)) Common::sound.play(dolphinCall);
    leapIn(jumpingDolphins_[0], shared);
    leapIn(jumpingDolphins_[1], shared);
    leapIn(jumpingDolphins_[2], oneOfEach(dolphinAreas_, 1).front());
}

void P017_Main::onClickMainJson(Vec2 touch) {
    const auto isTouched = [touch](const Node* area) { return area->worldBox().contains(touch); };
    if (!std::ranges::any_of(dolphinAreas_, isTouched)) return;
    // While a leap lasts, further taps are ignored; the complete listener sets the tag back to
    // Free.
    if (tapDolphin_->getUserTag() != static_cast<float>(Free)) return;
    Common::sound.play(dolphinCall);
    tapDolphin_->setUserTag(Jumping);
    // The touch is in world coordinates, as the area test needs, and is converted to the map's
    // space for the dolphins.
    leap(tapDolphin_, map_->toNode(touch));
    leap(tapDolphin2_, map_->toNode(touch) + Vec2(10, 15));
}

} // namespace kovra
