/*
 * Checks nodes that draw by looking at single pixels of a finished frame, and by their state where
 * the picture tells too little. Pictures, sheets, particle lists and maps are written into a
 * temporary folder first and then loaded through the usual caches. Pixels are counted from the
 * bottom left, so the top row of a picture has the highest y. A quartered image is red at the top
 * left, green at the top right and blue at the bottom left, which shows at once how it was turned
 * or placed.
 */
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Animate.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TileMap.h"
#include "support/DrawingTest.h"

namespace kovra {
namespace {

class DrawingNodes : public DrawingTest {
protected:
    // Writes the list anew under the same name at each call. Keys that are not given are left out,
    // so defaults apply; the result is null when the list is refused, and only a system that was
    // created joins the scene.
    ParticleSystem* particles(const std::map<std::string, float>& numbers) {
        writePicture("fx/dot.png", Image(4, 4, ink::white));
        std::string list = "<plist><dict><key>texture</key><string>dot.png</string>";
        for (const auto& [key, number] : numbers)
            list += fmt::format("<key>{}</key><real>{}</real>", key, number);
        folder.write("fx/test.plist", list + "</dict></plist>");
        ParticleSystem* system = ParticleSystem::create("fx/test.plist");
        if (system) scene()->addChild(system);
        return system;
    }
};

TEST_F(DrawingNodes, ReinitialisingASpriteResetsItsLookButNotItsPlace) {
    Sprite* sprite = spriteOf(Image(4, 4), {7, 8});
    sprite->setScale(2);
    sprite->setOpacity(9);
    sprite->setFlippedX(true);
    // A failed load must leave the sprite as it was, here with its opacity of 9.
    EXPECT_FALSE(sprite->initWithFile("absent.png"));
    EXPECT_EQ(sprite->opacity(), 9);

    ASSERT_TRUE(sprite->initWithFile(writePicture("a.png", Image(10, 20))));
    // The scale of 2 and the position are kept: 20 by 40 around (7, 8) starts at (7 - 10, 8 - 20).
    EXPECT_EQ(sprite->boundingBox(), Rect(-3, -12, 20, 40));
    EXPECT_EQ(sprite->opacity(), 255);
    EXPECT_FALSE(sprite->isFlippedX());
}

TEST_F(DrawingNodes, ATrimmedFrameThatLiesTurnedOnItsSheetStandsUpright) {
    writePicture("sheet.png", quarteredImage(20, 10));
    // The part is 10 by 20 but lies on its side, so it fills the whole sheet of 20 by 10. The
    // offset of 5 puts it into the right half of its 20 by 20 source.
    folder.write("sheet.plist", R"(<plist><dict><key>frames</key><dict><key>part</key><dict>
        <key>frame</key><string>{{0,0},{10,20}}</string><key>rotated</key><true/>
        <key>offset</key><string>{5,0}</string><key>sourceSize</key><string>{20,20}</string>
        </dict></dict></dict></plist>)");
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet("sheet.plist"));
    Sprite* sprite = Sprite::create();
    ASSERT_TRUE(sprite->initWithFrameName("part"));
    sprite->setPosition(10, 10);
    scene()->addChild(sprite);
    // Upright, the sheet's top right corner becomes the top left one of the part, and its bottom
    // left the bottom right.
    EXPECT_EQ(pixelAt(drawFrame(), 11, 18), ink::green);
    EXPECT_EQ(pixelAt(drawFrame(), 18, 1), ink::blue);
    // Flipping mirrors the whole source size and not just the part, which now covers x from 0 to
    // 10 and leaves the right half empty.
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt(drawFrame(), 1, 1), ink::blue);
    EXPECT_EQ(pixelAt(drawFrame(), 18, 1), ink::black);
    // The cache is shared, so the frame must not stay for later tests.
    SpriteFrameCache::instance().clear();
}

TEST_F(DrawingNodes, AFrameAnimationLoopsAndPutsThePictureBack) {
    Sprite* sprite = spriteOf(Image(9, 9));
    scene()->addChild(sprite);
    auto* animation = make<FrameAnimation>();
    // Each frame has a width of its own, by which it is recognised below; 9 stands for the
    // original picture.
    for (const int side : {1, 2, 3})
        animation->frames.push_back(SpriteFrame::whole(Texture::create(Image(side, side))));
    animation->delayPerFrame = 0.2f;
    animation->loops = 2;
    animation->restoresOriginalFrame = true;
    sprite->runAction(animate(animation->reversed()));

    std::vector<int> widths;
    // Samples in the middle of each 0.2 second frame, at 0.1, 0.3 and so on. Two loops of three
    // frames end at 1.2 seconds, so the seventh sample, at 1.3, sees the original again.
    for (wait(0.1f); widths.size() < 7; wait(0.2f)) widths.push_back(sprite->texture()->width());
    EXPECT_THAT(widths, testing::ElementsAre(3, 2, 1, 3, 2, 1, 9));
}

TEST_F(DrawingNodes, AScale9SpriteKeepsItsCorners) {
    Image image(12, 12, ink::green);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) image.at(x, y) = ink::red;
    Scale9Sprite* sprite = Scale9Sprite::create();
    sprite->initWithTexture(Texture::create(image));
    sprite->setAnchor({0, 0});
    // The stretched middle starts 4 pixels from the left and 4 from the top and is 4 by 2. The red
    // patch of 2 by 3 thus lies inside the top left corner, which keeps its size: x 0 to 1 and y
    // 117 to 119.
    sprite->setCapInsets({4, 4, 4, 2});
    sprite->setContentSize({120, 120});
    scene()->addChild(sprite);
    const Image frame = drawFrame();
    EXPECT_EQ(pixelAt(frame, 1, 117), ink::red);
    EXPECT_EQ(pixelAt(frame, 2, 117), ink::green);
    EXPECT_EQ(pixelAt(frame, 1, 116), ink::green);
    EXPECT_EQ(pixelAt(frame, 119, 0), ink::green);

    // Now the whole picture is stretched tenfold, and the red patch covers 20 by 30 pixels.
    sprite->setScale9Enabled(false);
    EXPECT_EQ(pixelAt(drawFrame(), 10, 100), ink::red);
}

TEST_F(DrawingNodes, ColourLayersFadeAndGradientsFollowTheirDirection) {
    GradientLayer* gradient = GradientLayer::create(ink::red, ink::blue, {1, 0});
    scene()->addChild(gradient);
    // An alpha of 51 is a fifth: over pure blue it gives 255 * 0.8 = 204 of blue and 51 of green.
    // The layer is only 10 high, so the two higher pixels show the gradient alone.
    scene()->addChild(ColorLayer::create({0, 255, 0, 51}, {2000, 10}));
    const Image frame = drawFrame();
    EXPECT_THAT(pixelAt(frame, 0, 400), looksLike(ink::red));
    EXPECT_THAT(pixelAt(frame, 681, 700), looksLike({128, 0, 128, 255}));
    EXPECT_THAT(pixelAt(frame, 1362, 5), looksLike({0, 51, 204, 255}));
}

TEST_F(DrawingNodes, AFiniteParticleSystemRemovesItselfAndAnEndlessOneOnceItIsStopped) {
    // Emits 20 a second for half a second, which makes 10. The endless one reaches its limit of 5
    // and stays there. Both are held weakly, because they are expected to delete themselves.
    const Weak<ParticleSystem> finite = particles({{"maxParticles", 100}, {"duration", 0.5f}, {"rate", 20}});
    const Weak<ParticleSystem> endless = particles({{"maxParticles", 5}, {"rate", 100}});
    finite->setRemovesWhenFinished(true);
    endless->setRemovesWhenFinished(true);
    wait(0.8f);
    EXPECT_NEAR(finite->particleCount(), 10, 1);
    EXPECT_EQ(endless->particleCount(), 5);
    wait(1);
    EXPECT_EQ(finite, nullptr);
    // Stopping ends only the emission; the system goes once its last particles have died.
    endless->stopEmitting();
    wait(1.1f);
    EXPECT_EQ(endless, nullptr);

    // A list without any number is refused, and the log names the file.
    EXPECT_EQ(particles({}), nullptr);
    EXPECT_TRUE(logged("fx/test.plist"));
}

TEST_F(DrawingNodes, AParticlePictureStaysAfterItsSystemHasGoneAndTheCacheIsPurged) {
    particles({{"maxParticles", 1}})->removeFromParent();
    wait(0.1f);
    // Drops the textures that nothing uses any more; the particle picture must not be among them,
    // though its system is gone.
    TextureCache::instance().removeUnused();
    EXPECT_TRUE(TextureCache::instance().find("fx/dot.png")) << "the next sparkle would decode it again";
}

// A sparkle comes at a tap, in play, where a read of its file could wait long for a busy disk.
TEST_F(DrawingNodes, AKeptParticleFileIsReadWhenItIsKeptAndNotAgainForEachSystem) {
    // Writes the list and the picture that the next lines refer to; the system itself is not
    // needed.
    particles({{"maxParticles", 1}})->removeFromParent();
    ParticleSystem::keepPictures({"fx/test.plist"});
    folder.write("fx/other.plist", "<plist><dict><key>texture</key><string>dot.png</string>"
                                   "<key>maxParticles</key><real>1</real></dict></plist>");
    std::vector<std::string> read;
    Files::setReader([&](const std::string& path) {
        // Keeps the bare file name. Without a slash, rfind gives npos, and npos + 1 wraps to 0, so
        // the whole path stays.
        read.push_back(path.substr(path.rfind('/') + 1));
        return Files::readFromDisk(path);
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ParticleSystem::create("fx/test.plist"));
        EXPECT_TRUE(ParticleSystem::create("fx/other.plist"));
    }
    Files::setReader({});
    // Neither the kept list nor the picture is read again, also not for the second list, which
    // uses the same picture.
    EXPECT_THAT(read, testing::Each(testing::Eq("other.plist")));
    EXPECT_EQ(read.size(), 3u) << "a file that was not kept is still read as before";
}

TEST_F(DrawingNodes, ParticlesFlyOnFromWhereTheyWereBorn) {
    // A single particle flies straight up at 100 a second. After one second it is at (100, 200),
    // although the system has moved on to (500, 300). That is half of its life of 2 seconds, so it
    // shows at half strength, without blue because both blue values are 0.
    ParticleSystem* system = particles({{"maxParticles", 1},
                                        {"duration", 0},
                                        {"life", 2},
                                        {"angle", 90},
                                        {"speed", 100},
                                        {"startColorBlue", 0},
                                        {"endColorBlue", 0}});
    system->setPosition(100, 100);
    wait(0.1f);
    system->setPosition(500, 300);
    wait(0.9f);
    EXPECT_THAT(pixelAt(drawFrame(), 100, 200), looksLike({128, 128, 0, 255}, 6));
}

TEST_F(DrawingNodes, ATileMapPlacesItsTilesFromTheTopLeft) {
    writePicture("maps/tiles.png", quarteredImage(16, 16));
    const auto mapWith = [&](const std::string& data) {
        // Tiles are numbered from 1, row by row from the top left of the picture: 2 is its green
        // quarter and 3 its blue one. A 0 leaves the cell empty.
        folder.write("maps/a.tmx", R"(<map width="2" height="2" tilewidth="8" tileheight="8">
            <tileset firstgid="1" tilewidth="8" tileheight="8"><image source="tiles.png"/></tileset>
            <layer name="ground">)" + data +
                                       "</layer></map>");
        return TileMap::create("maps/a.tmx");
    };
    TileMap* map = mapWith(R"(<data encoding="csv">3,0,
        2,1</data>)");
    ASSERT_NE(map, nullptr);
    scene()->addChild(map);
    const Image frame = drawFrame();
    EXPECT_EQ(map->contentSize(), Size(16, 16));
    // The first row of the data is the top one, so tile 3 is seen at y 12 and tile 2 below it at y
    // 4.
    EXPECT_EQ(pixelAt(frame, 4, 12), ink::blue);
    EXPECT_EQ(pixelAt(frame, 12, 12), ink::black);
    EXPECT_EQ(pixelAt(frame, 4, 4), ink::green);

    // Three numbers for four cells, and then a file that is no valid XML: both give null instead
    // of half a map.
    EXPECT_EQ(mapWith(R"(<data encoding="csv">1,2,3</data>)"), nullptr);
    EXPECT_EQ(mapWith("<data"), nullptr);
    EXPECT_TRUE(logged("maps/a.tmx"));
}

TEST_F(DrawingNodes, WavesMoveThePictureByTheirAmplitudeAndKeepItsOutline) {
    GridNode* grid = GridNode::create();
    grid->addChild(spriteOf(quarteredImage(400, 200)));
    scene()->addChild(grid);
    grid->runAction(forever(wave(1, {.columns = 8, .rows = 4, .count = 1, .amplitude = 5})));

    std::set<int> horizons;
    // Twelve samples, 5 ticks apart, cover the full second of the wave.
    for (int i = 0; i < 12; ++i, tick(5)) {
        const Image frame = drawFrame();
        // Climbs through the blue lower half to the edge of the red one. At rest that edge is at y
        // 100, so an amplitude of 5 moves it between 95 and 105.
        int y = 0;
        while (pixelAt(frame, 100, y).b > 127) ++y;
        horizons.insert(y);
        // The top row stays red and the row above it black, so the outer edge does not move with
        // the waves.
        EXPECT_EQ(pixelAt(frame, 100, 199), ink::red);
        EXPECT_EQ(pixelAt(frame, 100, 200), ink::black);
    }
    EXPECT_EQ(*horizons.begin(), 95);
    EXPECT_EQ(*horizons.rbegin(), 105);
}

// Opaque rows stacked over the waving picture, one of them from a fraction of a pixel, cut a hole into each
// of its columns; every pixel around them is drawn as it was.
TEST_F(DrawingNodes, CoversStackedAcrossWavesHideOnlyWhatTheyCover) {
    Image picture(400, 300);
    // Neighbouring pixels differ, so that even a small shift of the picture would show in the
    // comparison.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) picture.at(x, y) = {x % 256, y % 256, (x * y) % 256, 255};
    GridNode* grid = GridNode::create();
    grid->setContentSize({400, 300});
    grid->setPosition(20, 30);
    Sprite* sprite = spriteOf(picture);
    sprite->setScale(1.1f);
    grid->addChild(sprite);
    scene()->addChild(grid);
    grid->showWaves({.columns = 8, .rows = 6, .count = 1, .amplitude = 5}, 0.3f);
    // Nothing ticks between this frame and the next, so the covers are the only difference between
    // them.
    const Image before = drawFrame();
    // Has to be read before the next frame is drawn, as the statistics then describe that one.
    const int cornersBefore = Renderer::instance().statistics().vertices;

    // The rows meet at y 160.5, in the middle of a pixel. Together they cover y 120 to 259 without
    // a gap, so that pixel row must be pure green as well.
    const Rect rows[] = {{0, 120, 600, 40.5f}, {0, 160.5f, 600, 99.5f}};
    for (const Rect& row : rows) {
        ColorLayer* layer = ColorLayer::create(ink::green, row.size());
        layer->setPosition(row.origin());
        scene()->addChild(layer);
    }
    const Image after = drawFrame();
    int largest = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 500; ++x) {
            const bool covered = y >= 120 && y < 260;
            const Rgba seen = pixelAt(after, x, y);
            if (covered)
                EXPECT_EQ(seen, ink::green) << x << ", " << y;
            else
                largest = std::max({largest, std::abs(seen.r - pixelAt(before, x, y).r),
                                    std::abs(seen.g - pixelAt(before, x, y).g),
                                    std::abs(seen.b - pixelAt(before, x, y).b)});
        }
    }
    // Cutting the quads may change a colour by rounding, by 1 at most.
    EXPECT_LE(largest, 1);
    // Each column of the middle row became two quads, one below the rows and one above; the rows add two.
    EXPECT_EQ(Renderer::instance().statistics().vertices, cornersBefore + (8 + 2) * 6);
}

} // namespace
} // namespace kovra
