/*
 * Checks the framework's sprites by the name of the texture they hold, by their size and by pixels
 * of drawn frames. The pictures written by the fixture differ in both size and colour, so either
 * is enough to tell which one is shown. A deferred load first shows the placeholder and swaps in
 * the picture on a later frame; many tests act in the gap between the two. Others cover pressed
 * and disabled pictures, shared frames, grey, stretching, frame animations and tiling.
 */
#include "../touch/TouchTest.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "framework/nodes/HXSpriteAni.h"
#include "framework/nodes/HXSpriteImageView.h"
#include "framework/nodes/HXSpriteTile.h"
#include "support/DrawingTest.h"

namespace kovra {
namespace {

class FrameworkSprite : public DrawingTest {
protected:
    // The placeholder has to exist before any sprite is made without its picture. With the cache
    // set to deterministic, the tests count on a deferred load being there after one tick.
    FrameworkSprite() {
        writePicture(HXSprite::placeholderFile, Image(2, 2));
        writePicture("a/b.png", Image(40, 40, ink::red));
        writePicture("a/b_on.png", Image(60, 60, ink::green));
        writePicture("a/b_off.png", Image(80, 80, ink::blue));
        TextureCache::instance().setDeterministic(true);
    }

    // Puts the sprite's lower left corner at the scene's, so that the default point of seenAt lies
    // inside it, and returns the sprite for chaining.
    template <class Kind>
    Kind* show(Kind* sprite) {
        sprite->setAnchor({0, 0});
        scene()->addChild(sprite);
        return sprite;
    }
    Rgba seenAt(int x = 5, int y = 5) { return pixelAt(drawFrame(), x, y); }
    static std::string pictureOf(const Sprite* sprite) { return sprite->texture()->name(); }
};

TEST_F(FrameworkSprite, AChangeOfPictureKeepsTheLookAndAMissingOneChangesNothing) {
    EXPECT_EQ(HXSprite::create("gone.png"), nullptr);
    HXSprite* sprite = show(HXSprite::create("a/b.png"));
    sprite->setOpacity(99);
    sprite->setColor({1, 2, 3});
    sprite->setFlippedY(true);
    sprite->loadSpriteTexture("a/b_on.png");
    sprite->loadSpriteTexture("gone.png");
    // The name is that of the last request, even though the picture on show is still a/b_on.png,
    // as the 60 by 60 box below proves.
    EXPECT_EQ(sprite->getSpriteFileName(), "gone.png");
    for (const HXSprite* one : {sprite, sprite->clone()}) {
        EXPECT_THAT(one->boundingBox(), Covers(Rect(0, 0, 60, 60)));
        EXPECT_EQ(Rgba(one->color(), one->opacity()), Rgba(1, 2, 3, 99));
        EXPECT_TRUE(one->isFlippedY());
    }
}

TEST_F(FrameworkSprite, ALazySpriteLoadsThroughItsLayerAndCanBeUnloaded) {
    HXLayer* layer = show(HXLayer::create());
    HXSprite* sprite = HXSprite::spriteWithoutLoad("a/b.png");
    layer->addChild(sprite);
    // A copy of an unloaded sprite must not load either; it takes over just the name.
    HXSprite* copy = sprite->clone();
    EXPECT_FALSE(copy->isSpriteLoaded());
    EXPECT_EQ(copy->getSpriteFileName(), "a/b.png");

    sprite->setAnchor({0, 1});
    layer->loadSpriteTexture(true);
    // Loaded is already true while the placeholder is still showing: it tells that a load was
    // asked for, not that it has arrived.
    EXPECT_TRUE(sprite->isSpriteLoaded());
    EXPECT_EQ(pictureOf(sprite), HXSprite::placeholderFile);
    tick();
    EXPECT_EQ(pictureOf(sprite), "a/b.png");
    layer->unloadSpriteTexture();
    // Both have to be false: unloading hides the layer and reaches the sprite inside it.
    EXPECT_FALSE(layer->isVisible() || sprite->isSpriteLoaded());
    EXPECT_EQ(pictureOf(sprite), HXSprite::placeholderFile);
    EXPECT_THAT(sprite->anchor(), IsAt(0, 1));
}

TEST_F(FrameworkSprite, ALateLoadDoesNotOverwriteANewerPicture) {
    // Each entry holds a change made while a/b.png is on its way, and the picture that must be
    // there once that load has ended.
    const std::pair<std::function<void(HXSprite*)>, std::string> changes[] = {
        {[](HXSprite* sprite) { sprite->loadSpriteTexture("a/b_on.png"); }, "a/b_on.png"},
        {[](HXSprite* sprite) { sprite->loadSpriteTexture("a/b_on.png", true); }, "a/b_on.png"},
        {[](HXSprite* sprite) { sprite->setTexture("a/b_on.png"); }, "a/b_on.png"},
        {[](HXSprite* sprite) { sprite->unloadSpriteTexture(); }, HXSprite::placeholderFile},
    };
    for (const auto& [change, picture] : changes) {
        HXSprite* sprite = show(HXSprite::spriteWithoutLoad("a/b.png"));
        sprite->loadSpriteTexture(true);
        change(sprite);
        tick();
        EXPECT_EQ(pictureOf(sprite), picture);
    }
}

TEST_F(FrameworkSprite, ALoadKeepsItsSpriteUntilItEndsEitherWay) {
    for (const char* file : {"a/b.png", "gone.png"}) {
        // A weak reference does not keep the sprite alive, and the sprite is in no scene. After
        // the frame's objects are released only the pending load can hold it, and it must let go
        // whether or not the picture exists.
        const Weak<HXSprite> sprite = HXSprite::spriteWithoutLoad(file);
        sprite->loadSpriteTexture(true);
        releaseFrameObjects();
        EXPECT_TRUE(sprite);
        tick();
        EXPECT_FALSE(sprite);
    }
}

TEST_F(FrameworkSprite, PressedAndDisabledPicturesComeBySuffixOrByName) {
    HXSprite* bySuffix = HXSprite::create("a/b.png");
    // The parts go between name and extension: a/b.png becomes a/b_on.png.
    bySuffix->setSelectedSpriteSuffix("_", "on");
    bySuffix->setDisabledSpriteSuffix("_", "off");
    // Held by a reference because frames are drawn in the first round, before this sprite joins
    // the scene.
    const Ref<HXSprite> byName = HXSprite::create("a/b.png");
    byName->setNormalFileName("a/b.png");
    byName->setSelectedFileName("a/b_on.png");
    byName->setDisabledFileName("a/b_off.png");
    for (HXSprite* sprite : {bySuffix, byName.get()}) {
        show(sprite)->noClickMoveEffect()->setClickAble(true);
        down({5, 5});
        EXPECT_THAT(seenAt(), looksLike(ink::green));
        up();
        EXPECT_THAT(seenAt(), looksLike(ink::red));
        sprite->setEnabled(false);
        EXPECT_THAT(seenAt(), looksLike(ink::blue));
        sprite->setEnabled(true);
        EXPECT_EQ(sprite->getSpriteFileName(), "a/b.png");
    }
}

TEST_F(FrameworkSprite, FrameSpritesLoadAndCopyFrames) {
    Texture* sheet = Texture::create(quarteredImage(40, 40));
    // Frame rectangles count from the sheet's top: y = 0 picks the upper quarters, red on the left
    // and green on the right.
    SpriteFrameCache::instance().add("first", SpriteFrame::of(sheet, {0, 0, 20, 20}));
    SpriteFrameCache::instance().add("second", SpriteFrame::of(sheet, {20, 0, 20, 20}));
    EXPECT_EQ(HXSprite::createWithSpriteFrameName("third"), nullptr);
    HXSprite* sprite = show(HXSprite::createWithSpriteFrameName("first")->clone());
    EXPECT_THAT(seenAt(), looksLike(ink::red));
    // A sprite made from a frame looks the new name up among the frames, not among the files.
    sprite->loadSpriteTexture("second", true);
    EXPECT_THAT(seenAt(), looksLike(ink::green));
    // The frame cache outlives the test, so its names are taken out again.
    SpriteFrameCache::instance().clear();
}

TEST_F(FrameworkSprite, GreyReachesImageViewsAndPlainSpritesAndGoesAgain) {
    HXSprite* sprite = show(HXSprite::create("a/b.png"));
    HXSpriteImageView* view = HXSpriteImageView::create("a/b.png");
    view->setPosition(100, 5);
    sprite->addChild(view);
    sprite->addChild(spriteOf(Image(9, 9, ink::red), {200, 0}));
    sprite->setGrayEnabled(true, true);
    // A picture loaded after the grey was switched on must come out grey too.
    view->loadSpriteTexture("a/b.png");
    // Pure red turns into its share of brightness: 255 times 0.299 is about 76.
    for (int x : {5, 100, 205}) EXPECT_THAT(seenAt(x), looksLike({76, 76, 76, 255})) << x;
    sprite->setGrayEnabled(false, true);
    for (int x : {5, 100, 205}) EXPECT_THAT(seenAt(x), looksLike(ink::red)) << x;
}

TEST_F(FrameworkSprite, AnImageViewFillsItsSizeScaledOrStretched) {
    HXSpriteImageView* view =
        show(HXSpriteImageView::create(writePicture("q.png", quarteredImage(100, 100))));
    EXPECT_THAT(seenAt(95, 95), looksLike(ink::green));
    view->setContentSize({400, 100});
    // Scaled from 100 to 400 wide, x = 150 shows the picture's column 37, in the red left half.
    EXPECT_THAT(seenAt(150, 95), looksLike(ink::red));
    EXPECT_THAT(seenAt(395, 5), looksLike(ink::white));
    // The middle starts at column 70, so the 70 columns before it and the 20 after it keep their
    // width. In a view 400 wide x = 150 then falls into the stretched middle, which is green.
    view->setCapInsets({70, 10, 10, 10});
    view->setScale9Enabled(true);
    EXPECT_THAT(seenAt(150, 95), looksLike(ink::green));

    show(view->clone());
    // With the original gone, what is drawn comes from the copy, which must have its size and
    // insets.
    view->removeFromParent();
    EXPECT_THAT(seenAt(150, 95), looksLike(ink::green));
    EXPECT_THAT(seenAt(395, 5), looksLike(ink::white));
}

TEST_F(FrameworkSprite, AnImageViewKeepsASizeOnlyOnRequest) {
    EXPECT_NE(HXSpriteImageView::create("gone.png"), nullptr);
    HXSpriteImageView* view = show(HXSpriteImageView::create("a/b.png"));
    EXPECT_EQ(view->clone()->contentSize(), Size(40, 40)) << "never sized";
    view->setContentSize({200, 100});
    // With the flag the view gives up its set size for that of the picture.
    view->loadSpriteTexture("a/b_on.png", true);
    EXPECT_EQ(view->contentSize(), Size(60, 60));

    view->setContentSize({200, 100});
    // Fixes the size at 200 by 100. The 5 by 5 set afterwards and the unloading do not change what
    // the next picture fills.
    view->keepContentSize(true);
    view->setContentSize({5, 5});
    view->unloadSpriteTexture();
    EXPECT_THAT(seenAt(), looksLike(ink::black));
    view->loadSpriteTexture("a/b_off.png");
    EXPECT_EQ(view->contentSize(), Size(200, 100));
    EXPECT_THAT(seenAt(195, 95), looksLike(ink::blue));
}

TEST_F(FrameworkSprite, AFrameAnimationSkipsMissingPicturesAndGoesBack) {
    for (const char* name : {"fx/star01.png", "fx/star03.png"}) writePicture(name, Image(4, 4));
    HXSpriteAni* sprite = show(HXSpriteAni::create("a/b.png"));
    // Without frames a play still stops the one before it.
    sprite->playAni(forever(delay(1)));
    sprite->playAni(true);
    EXPECT_EQ(sprite->actionCount(), 0);
    sprite->initAni("fx/star", 3, 0.1f, 1, false, 1, 2);
    // The last flag plays the frames backwards, from star03 to star01; star02 does not exist and
    // is passed over.
    sprite->playAni(false, false, true);
    wait(0.05f);
    EXPECT_EQ(pictureOf(sprite), "fx/star03.png");
    wait(0.3f);
    EXPECT_EQ(pictureOf(sprite), "fx/star01.png");
    sprite->playAni(true);
    wait(1);
    // One action is still running after a second, so this play repeats.
    EXPECT_EQ(sprite->actionCount(), 1);
    sprite->stopAni(true);
    wait(0.2f);
    EXPECT_EQ(pictureOf(sprite), "a/b.png");

    // ... and goes back to the sprite's own picture when asked.
    sprite->playAni(false);
    wait(0.05f);
    sprite->initAni("fx/none", 2, 0.1f);
    sprite->playAni(false, true);
    EXPECT_EQ(pictureOf(sprite), "a/b.png");
}

TEST_F(FrameworkSprite, ATiledSpriteRepeatsItsPicture) {
    show(HXSpriteTile::create(writePicture("q.png", quarteredImage(64, 64)), {0, 0, 128, 64}));
    // The second copy starts at x = 64, so 16 and 48 further on are the middles of its left and
    // right halves.
    EXPECT_THAT(seenAt(64 + 16, 48), looksLike(ink::red));
    EXPECT_THAT(seenAt(64 + 48, 48), looksLike(ink::green));
}

} // namespace
} // namespace kovra
