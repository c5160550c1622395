// What the feast and the tea party share: three chairs, a list of further guests, meals that are served by
// dragging them to a guest's mouth, and a butterfly and a bird that come by. Only the right chair ever
// changes its guest. A subclass lays the table and says how its food is eaten.
#pragma once

#include "core/characters/Character.h"
#include "core/scene/PBase.h"

#include <array>

namespace kovra {

class TableScene : public PBase {
public:
    enum Chair : int { LeftChair, MiddleChair, RightChair, ChairCount };
    static constexpr int fullPlate = 3;

    bool init() override;
    // And those of the dialog that the camera opens to ask whether to keep its photo.
    Pictures scenePictures() const override;
    void onEnterTransitionFinished() override;
    void onClickNextButton() override;
    void onClickPhotoButton() override;
    void onSnapshotBefore() override;
    void onSnapshotClosed() override;

    // Null while the chair is empty.
    Character* guestAt(int chair) const { return places_[chair].guest; }
    HXSprite* foodPieceAt(int chair) const { return places_[chair].piece; }
    int portionsAt(int chair) const { return places_[chair].portions; }
    // In the world; the chair must be taken.
    Vec2 mouthAt(int chair) const;
    // The chair at whose plate the bird sits.
    std::optional<int> birdPerch() const { return birdLanded_ ? std::optional(birdTarget_) : std::nullopt; }

protected:
    struct CastMember {
        ModelNo model;
        const char* avatar = nullptr;
    };

    // What tells one table from the other.
    struct Setting {
        const char* layout;
        const char* soundGroup;
        const char* cameraKey;
        int dragHintTag;
        // The heroine, her neighbour, then the guests of the list in its order.
        std::array<CastMember, 6> cast;
        // The one idle animation in which the princesses may differ from the princes.
        const char* princessFidget;
        const char* birdPaths;
        float birdSegmentSeconds;
        const char* birdSatedSound;
    };

    // A meal in three stages, whose animations are `animation` and the stage's number.
    struct Course {
        const char* animation;
        const char* biteSlot;
        // Empty for no visible bite.
        std::string bitePicture;
        const char* biteSound;
        // For how long the heroine's second pair of hands shows.
        float heroineSeconds;
        std::vector<Weak<Node>> cutlery;
    };

    static constexpr int effectZ = 500;
    static constexpr int handZ = 500;
    static constexpr int fingerZ = 1000;
    static constexpr float fadeSeconds = 0.5f;
    static constexpr float handsWait = 0.5f;
    static constexpr float refillAwaySeconds = 2;

    explicit TableScene(const Setting& setting) : setting_(setting) {}

    // Lays the table, calling `setFoodPiece` for each chair. The record may be null.
    virtual bool initFood(const Food* food) = 0;
    // Brings what belongs to the right chair into view.
    virtual void showThirdPlace() = 0;
    // Fades the food of a plate out and in again; see `refillFade`.
    virtual void fadeForRefill(int chair) = 0;
    virtual void putOnChair(Character* guest, Node* chair) const { guest->putToChair(chair); }
    virtual bool attractsBird() const { return true; }
    virtual void showDragHint();

    // Laying the table (TableScene.cpp). The first puts a copy of the dish in the place of a chair's
    // "dishNN".
    HXLayer* serveCopy(HXLayer* dish, int chair);
    static std::string dishName(int chair) { return HXUtils::stringAddInt("dish", chair + 1, 2); }
    static void cascadeOpacity(Node* tree);
    void setFoodPiece(int chair, HXSprite* piece, HXTouchFilter onLift, HXTouchCallback onRelease);

    // Meals (TableMeals.cpp). The hop of something that is picked up, and its end.
    static void hop(Node* thing);
    static void stopHop(Node* thing);
    void liftPiece(int chair);
    void returnPiece(int chair, float seconds = 0);
    // Whether the released piece has reached a guest who is free, who is then busy with it.
    bool offerPiece(int chair);
    // The guest's double, of which only arms and cutlery show: they reach over the table.
    ModelBase* createHandModel(int chair, Node* parent, int z);
    void playWithHands(int chair, const std::string& animation, const std::string& handAnimation,
                       std::function<void()> done);
    void eat(int chair, const Course& course);
    void finishMeal(int chair);
    static Action* refillFade();

    FoodType foodType_ = FoodType::Cake;

private:
    enum class Voice { Idle, Tapped, Sated };

    struct Place {
        Weak<HXLayer> chair;
        Weak<Character> guest;
        Weak<HXSprite> piece;
        Weak<ModelBase> hands;
        int portions = fullPlate;
    };

    // TableScene.cpp
    bool findFurniture();
    void initBgDeco();
    void showCharacterDragTips();
    void sparkleAt(int chair);
    void offerNext();

    // The cast and the list (TableSeating.cpp).
    static ModelBase* createModel(int modelNo);
    bool initCharacters();
    Character* createCharacter(const CastMember& member);
    std::string voiceOf(const Character* guest, Voice voice) const;
    void restartIdling(Character* guest);
    // Plays it once and idles again; a busy or absent guest does nothing.
    void react(Character* guest, const std::string& animation);
    void onCharacterTapped(Character* guest);
    void displayChara(Character* guest);
    void hideChara(Character* guest);
    void initScrollChara();
    Character* getCharaFromListView(int index) const;
    int calcScrollIndex(const Character* guest) const;
    bool onScrollCharaItemWillMoveTo(Node* avatar, HXTouchEvent* event);
    void onScrollCharaItemTouchEnded(Node* avatar);
    void dropDraggedCharacter(Node* avatar);
    void flyBackToList(Node* avatar);
    bool putCharaToChair(Character* guest, int chair);
    void swapListItems(Character* leaving, Character* returning);

    // TableMeals.cpp
    void playStage(int chair, const Course& course, int stage);
    static void foodCallback(HXSkeletonAnimation* skeleton, const std::string& slot, const std::string& file,
                             bool clear);
    void takePortion(int chair);
    void resupply(int chair);

    // The butterfly and the bird (TableVisitors.cpp).
    bool initButterflyAndBird();
    void flySchedulor();
    void beginFly(HXSkeletonAnimation* visitor);
    void landBird();
    void startPecking();
    void sendBirdOff(const char* sound);
    void onBirdClicked();
    void shooBirdFrom(int chair);

    const Setting& setting_;
    std::array<Place, ChairCount> places_;
    std::vector<Ref<Character>> listCharacters_;
    Weak<Character> draggedCharacter_;
    Weak<HXScrollLayer> guestList_;
    HXScrollItems listItems_;
    Weak<HXSprite> frame_;
    bool hasEaten_ = false;

    Weak<HXSkeletonAnimation> butterfly_;
    Weak<HXSkeletonAnimation> bird_;
    std::vector<Ref<Action>> butterflyPaths_;
    std::vector<Ref<Action>> birdArrivals_;
    std::vector<Ref<Action>> birdDepartures_;
    int birdTarget_ = LeftChair;
    bool birdLanded_ = false;
};

} // namespace kovra
