/*
 * Builds a small model of two cards from a JSON text and checks what HXSprite3D makes of it:
 * pixels of a drawn frame, taps that reach its click handler, and box positions while an animation
 * plays. The tests work on the shared model in the scene or load further ones from the same file,
 * which some of them overwrite first. DrawNode3D is covered too, both through the model's debug
 * box and on its own.
 */
#include "engine/scene/Notifications.h"
#include "framework/model3d/DrawNode3D.h"
#include "framework/model3d/HXSprite3D.h"
#include "support/DrawingTest.h"
#include "support/Mutations.h"

namespace kovra {
namespace {

// A square of 100 that shows the whole texture and, later in the file but farther off, a wider white one.
const std::string cards = R"({"texture": "cards.png", "meshes": {
  "front": {"vertices": [[-50, 50, 10, 0, 0], [50, 50, 10, 1, 0], [-50, -50, 10, 0, 1], [50, -50, 10, 1, 1]],
            "triangles": [[0, 1, 2], [1, 2, 3]]},
  "back": {"vertices": [[-80, 50, -10, 1, 1], [80, 50, -10, 1, 1], [-80, -50, -10, 1, 1], [80, -50, -10, 1, 1]],
           "triangles": [[0, 1, 2], [1, 2, 3]]}},
  "animations": {"rise": {"front": [{"time": 0}, {"time": 2, "move": [0, 200, 0]}]}}})";

class Sprite3DTest : public DrawingTest {
protected:
    // Both files have to be written before create() reads them. With the model at (300, 300) the
    // front card covers 250 to 350 on both axes, and the back card 220 to 380 across.
    Sprite3DTest() {
        writePicture("cards.png", quarteredImage(8, 8));
        folder.write("cards.json", cards);
        model = HXSprite3D::create("cards.json");
        model->setPosition(300, 300);
        model->setOnClick([this](Node*, HXTouchEvent*) { tapped = true; });
        scene()->addChild(model);
    }

    // Clears the flag first, so that an earlier tap can't count for this one.
    bool takes(Vec2 point) {
        tapped = false;
        tap(point);
        return tapped;
    }
    Rgba colorAt(int x, int y) { return pixelAt(drawFrame(), x, y); }

    HXSprite3D* model = nullptr;
    bool tapped = false;
};

TEST_F(Sprite3DTest, NearerMeshesHideFartherOnes) {
    // The wider back card sets the width: -80 to 80 makes 160.
    EXPECT_EQ(model->contentSize(), Size(160, 100));
    EXPECT_EQ(colorAt(275, 325), ink::red);
    // This point lies 70 left of the centre, beyond the front card's 50 but within the back card's
    // 80.
    EXPECT_EQ(colorAt(230, 325), ink::white);
    // Half a turn about the y axis swaps the depths, which brings the white card to the front.
    model->setTilt({0, 180, 0});
    EXPECT_EQ(colorAt(275, 325), ink::white);
}

TEST_F(Sprite3DTest, IsTouchedInItsTurnedBoxOrACustomOne) {
    EXPECT_TRUE(takes({370, 300}));
    // A hidden mesh no longer counts for the touch box, so the box shrinks to the front card's 50
    // and the point 70 to the right misses.
    model->findMesh("back")->visible = false;
    EXPECT_FALSE(takes({370, 300}));
    // Turned by 45 degrees, the square reaches 50 * 1.414 = 70.7 to the right, so 65 hits. The
    // point (45, 45) from the centre lies 63.6 along the diagonal, past the side at 50.
    model->setRotation(45);
    EXPECT_TRUE(takes({365, 300}));
    EXPECT_FALSE(takes({345, 345}));

    model->setCustomizeTouchAABB({Vec3(-200), Vec3(200)});
    EXPECT_TRUE(takes({345, 345}));
    model->cancelCustomizeTouchAABB();
    EXPECT_FALSE(takes({345, 345}));
    scene()->setDefaultCamera(nullptr);
    EXPECT_FALSE(takes({300, 300}));
}

TEST_F(Sprite3DTest, IsSeenAndTouchedThroughACamera) {
    Camera* camera = Camera::createPerspective(90, windowSize().width / windowSize().height, 1, 2000);
    camera->setPosition(300, 200);
    camera->setDepth(202);
    scene()->addChild(camera);
    model->setCameraMask(camera->flag());
    model->setCamera3d(camera);
    // The front card lies 192 away, where a point is two pixels.
    EXPECT_EQ(colorAt(681 - 90, 384 + 290), ink::red);
    EXPECT_TRUE(takes({681 - 90, 384 + 290}));
    // The card's top edge is 150 above the camera, which makes 300 pixels: 290 hits and 310
    // misses.
    EXPECT_FALSE(takes({681, 384 + 310}));
}

TEST_F(Sprite3DTest, PlaysAStretchOfAnAnimationAsOftenAsAsked) {
    // At rest the front card's lower edge is at -50, so adding 50 gives the distance it has risen.
    const auto height = [this] { return model->findMesh("front")->box().low.y + 50; };
    // Repeats the stretch from 1 to 1.5 seconds without end. After 10.25 seconds it is 0.25 into a
    // round, at 1.25, and with 200 in 2 seconds that is a height of 125.
    model->playAnimation(1, 0.5f, 0, false);
    wait(10.25f);
    EXPECT_NEAR(height(), 125, 2);
    // An unknown name gives null and leaves the running animation in place.
    EXPECT_FALSE(model->playAnimation("", "unknown", 0, 1, 1, true));
    EXPECT_EQ(model->actionCount(), 1);

    // Plays the first second twice in place of the endless stretch. After 1.5 seconds it is
    // halfway through the second round, at 50; after 2.5 it has ended and holds 100.
    model->playAnimation("cards.json", "rise", 0, 1, 2, true);
    wait(1.5f);
    EXPECT_NEAR(height(), 50, 2);
    wait(1);
    EXPECT_NEAR(height(), 100, 1e-3);
    EXPECT_EQ(model->actionCount(), 0);
}

TEST_F(Sprite3DTest, ShowsItsTouchBoxAlsoAfterAReturnToTheForeground) {
    // The extra half puts the edges at 400.5, in the middle of pixel 400.
    model->setCustomizeTouchAABB({Vec3(-100.5f), Vec3(100.5f)});
    model->setDebugDrawEnabled(true);
    tick();
    EXPECT_EQ(colorAt(400, 300), ink::green);
    DrawNode3D* added = DrawNode3D::create();
    added->setBlendFunc(BlendFunc::additive());
    customEvents().post("returnedToForeground");
    EXPECT_EQ(colorAt(300, 400), ink::green);
    EXPECT_EQ(added->getBlendFunc(), BlendFunc::additive());

    model->setDebugDrawEnabled(false);
    tick();
    // Once debug drawing is off, the event must not bring the box back.
    customEvents().post("returnedToForeground");
    EXPECT_EQ(colorAt(400, 300), ink::black);
}

TEST_F(Sprite3DTest, TheLineBufferDoublesWhenItIsFull) {
    DrawNode3D* lines = DrawNode3D::create();
    for (size_t line = 1; line <= 300; ++line) {
        lines->drawLine({}, {}, {});
        ASSERT_EQ(lines->getCapacity(), line < 257 ? 512u : 1024u);
    }
}

TEST_F(Sprite3DTest, ACloneKeepsTheTextureAndNeedsTheFile) {
    HXSprite3D* blue = HXSprite3D::create("cards.json", writePicture("blue.png", Image(2, 2, ink::blue)));
    EXPECT_EQ(blue->clone()->texture(), blue->texture());
    EXPECT_EQ(blue->getContentRectInWorld(), Rect(-80, -50, 160, 100));

    // A clone reads the model file again, so with its content gone both clone() and create() give
    // null.
    folder.write("cards.json", "{}");
    EXPECT_FALSE(blue->clone());
    EXPECT_FALSE(HXSprite3D::create("cards.json", "blue.png"));
}

TEST_F(Sprite3DTest, WhateverLoadsFromADamagedFileCanBePlayedAndDrawn) {
    for (const std::string& text : mutationsOf(cards, 200)) {
        folder.write("cards.json", text);
        HXSprite3D* damaged = HXSprite3D::create("cards.json");
        if (!damaged) continue;
        scene()->addChild(damaged);
        damaged->playAnimation(0, 1, 0, false);
    }
    tick(2);
    drawFrame();
    // The lower bound makes sure that enough damaged models loaded for the test to mean something,
    // the upper one that some were refused.
    EXPECT_THAT(scene()->children().size(), testing::AllOf(testing::Gt(50u), testing::Lt(200u)));
}

} // namespace
} // namespace kovra
