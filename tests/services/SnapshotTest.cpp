/*
 * Tests the two forms of the photo preview: the layer whose buttons are added in code and the
 * dialog built from a layout. Button tags go into one list in the order they are heard, and a
 * layer behind adds -1 for a tap that falls through. So a single comparison shows which buttons
 * reacted, in which order, and that nothing slipped past.
 */
#include "services/snapshot/KRSnapshotLayer.h"

#include "framework/layout/HXLayerJson.h"
#include "framework/nodes/HXButton.h"
#include "services/snapshot/KRSnapshotLayerJson.h"
#include "support/AssetTest.h"

namespace kovra {
namespace {

using testing::ElementsAre;

class Snapshot : public AssetTest {
protected:
    Snapshot() {
        HXLayer* behind = HXLayer::create();
        behind->setOnClick([this] { heard.push_back(-1); });
        scene()->addChild(behind);
    }

    HXTouchCallback recordTag() {
        return [this](Node* button, HXTouchEvent*) { heard.push_back(button->tag()); };
    }

    KRSnapshotLayer* addPreview() {
        KRSnapshotLayer* preview = KRSnapshotLayer::create(recordTag());
        preview->addButton("button/snapshot/close.png", ButtonTag::Close);
        preview->addButton("button/snapshot/email.png", 1, 0.7f);
        // Hidden on purpose: showing the preview must leave this button hidden and the row
        // balanced.
        preview->addButton("button/snapshot/email.png", 2, 0.7f)->setVisible(false);
        preview->addButton("button/snapshot/email.png", 3, 0.7f);
        scene()->addChild(preview);
        return preview;
    }

    static Texture* photo(Rgba color) { return Texture::create(Image(1363, 768, color)); }

    std::vector<int> heard;
};

TEST_F(Snapshot, FramesTheLatestPhotoAboveAnEvenRow) {
    KRSnapshotLayer* preview = addPreview();
    preview->show(photo(ink::red), false);
    // Showing, hiding and showing again checks that the second photo replaces the first.
    preview->hide(false);
    preview->show(photo(ink::green), false);

    EXPECT_THAT(pixelAt(drawFrame(), 681, 400), looksLike(ink::green));
    EXPECT_FLOAT_EQ(preview->getSnapshotSprite()->scale(), 0.775f);
    const Rect picture = preview->getSnapshotSprite()->worldBox();
    // The gap left of the first button equals the gap right of the last, measured against the
    // picture.
    EXPECT_NEAR(tagged(1)->worldBox().x - picture.x, picture.maxX() - tagged(3)->worldBox().maxX(), 0.01f);
    EXPECT_LT(tagged(1)->worldPosition().y, picture.y);
    EXPECT_TRUE(tagged(1)->isVisible());
    EXPECT_FALSE(tagged(2)->isVisible());
}

TEST_F(Snapshot, NothingReactsDuringTheFlash) {
    KRSnapshotLayer* preview = addPreview();
    preview->show(photo(ink::red), true);
    wait(0.4f);
    tap(tagged(1));
    // An empty list also means that the layer behind did not hear the tap.
    EXPECT_THAT(heard, testing::IsEmpty());
    // Now 0.6 seconds in, the flash is over and the buttons answer.
    wait(0.2f);
    tap(tagged(1));
    tap(tagged(ButtonTag::Close));
    EXPECT_THAT(heard, ElementsAre(1, ButtonTag::Close));
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(Snapshot, BackKeyClosesItOnlyWhileItIsShown) {
    KRSnapshotLayer* preview = addPreview();
    // Of the three presses, the one before showing and the one after closing must go unheard,
    // which leaves a single Close.
    pressBack();
    preview->show(photo(ink::red), false);
    pressBack();
    pressBack();
    EXPECT_THAT(heard, ElementsAre(ButtonTag::Close));
}

TEST_F(Snapshot, LayoutFormKeepsThePhotosAspectAndLeavesWhenClosed) {
    // Held weakly, so that the last check can see the dialog go.
    const Weak<KRSnapshotLayerJson> dialog =
        KRSnapshotLayerJson::snapShow("snapshot/snapshot.json", photo(ink::red));
    ASSERT_NE(dialog.get(), nullptr);
    dialog->setOnButtonClick([this](Node* button, HXTouchEvent*) { heard.push_back(button->tag()); });
    wait(2);
    EXPECT_TRUE(dialog->isShown());
    const Rect picture = dialog->getPictureSprite()->worldBox();
    const Rect close = tagged(ButtonTag::Close)->worldBox();
    const Size drawn = tagged(ButtonTag::Close)->contentSize();
    EXPECT_NEAR(picture.width / picture.height, 1363.0 / 768, 0.01);
    EXPECT_NEAR(picture.center().x, windowSize().center().x, 1);
    // Compares the button on screen with its own drawn size, so a layout that stretches it
    // unevenly fails.
    EXPECT_NEAR(close.width / close.height, drawn.width / drawn.height, 0.01);

    tap(dialog->getLayerJson()->getSubNode("buttonAlbum"));
    pressBack();
    wait(1);
    // The album button may carry any tag; what counts is that it is heard once, before the Close
    // from the back key.
    EXPECT_THAT(heard, ElementsAre(testing::_, ButtonTag::Close));
    EXPECT_EQ(dialog.get(), nullptr);
}

} // namespace
} // namespace kovra
