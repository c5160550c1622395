/*
 * Writes small shape files, loads them through PhysicsLoader and looks at the fixtures that Box2D
 * bodies get from them. The helpers nest: entry makes one key with its value, polygon a list of
 * points, group a set of shapes with its settings, and load wraps the groups as the body "pan".
 * The loader is a single shared object that keeps its shapes between calls, so tests reset it. The
 * last test loads damaged copies of a real file and lets a world run with whatever comes out.
 */
#include "core/physics/PhysicsLoader.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "support/EngineTest.h"
#include "support/Mutations.h"
#include "support/Paths.h"

#include <box2d/box2d.h>

namespace kovra {
namespace {

std::string entry(const std::string& key, const std::string& type, const std::string& content) {
    return fmt::format("<key>{0}</key><{1}>{2}</{1}>", key, type, content);
}

std::string polygon(const std::vector<std::string>& points) {
    std::string list;
    for (const std::string& point : points) list += "<string>{ " + point + " }</string>";
    return "<array>" + list + "</array>";
}

std::string group(const std::string& type, const std::string& settings) {
    return "<dict>" + entry("fixture_type", "string", type) + settings + "</dict>";
}

// At the usual ratio of 32 pixels to the metre this is 2 m wide and 1 m high.
const std::string triangle = polygon({"0,0", "64,0", "0,32"});

class Physics : public EngineTest {
protected:
    Physics() { loader.reset(); }

    // Each call writes the same file again. A failed write ends only this function, not the test
    // that called it.
    void load(const std::string& groups, const std::string& ratio = "32") {
        const std::string body =
            entry("anchorpoint", "string", "{0.5, 8}") + entry("fixtures", "array", groups);
        const std::string file = folder.path() + "shapes.plist";
        ASSERT_TRUE(Files::write(
            file, "<plist><dict>" + entry("metadata", "dict", entry("ptm_ratio", "real", ratio)) +
                      entry("bodies", "dict", entry("pan", "dict", body)) + "</dict></plist>"));
        loader.addShapesWithFile(file);
    }

    b2Body* newBody() {
        const b2BodyDef definition;
        return world.CreateBody(&definition);
    }

    // In file order.
    std::vector<b2Fixture*> fixtures(const std::string& name = "pan") {
        b2Body* body = newBody();
        loader.addFixturesToBodyWithFilter(body, name);
        std::vector<b2Fixture*> found;
        // Box2D puts each new fixture at the head of the body's list, so inserting at the front
        // turns the order round again.
        for (b2Fixture* each = body->GetFixtureList(); each; each = each->GetNext())
            found.insert(found.begin(), each);
        return found;
    }

    TempDir folder;
    PhysicsLoader& loader = *PhysicsLoader::getInstance();
    b2World world{b2Vec2(0, 0)};
};

TEST_F(Physics, ReadsShapesInMetresWithTheirGroupsSettings) {
    // The two triangles and the circle make three fixtures, and the unknown type STAR adds none.
    // The tests look at index 1, the second triangle, because the settings must reach each shape
    // of the group.
    load(group("POLYGON", entry("polygons", "array", triangle + triangle) +
                              entry("friction", "real", "0.25") + entry("filter_maskBits", "integer", "6") +
                              "<key>isSensor</key><true/>") +
         group("STAR", "") +
         group("CIRCLE", entry("circle", "dict",
                               entry("radius", "real", "16") + entry("position", "string", "{64, -32}"))));
    const std::vector<b2Fixture*> made = fixtures();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[1]->GetFriction(), 0.25f);
    EXPECT_TRUE(made[1]->IsSensor());
    EXPECT_EQ(made[1]->GetFilterData().maskBits, 6);
    // At x = 1.5 the slanted side is 0.25 m high, so 0.1 is inside and 0.5 outside.
    EXPECT_TRUE(made[1]->TestPoint({1.5f, 0.1f}));
    EXPECT_FALSE(made[1]->TestPoint({1.5f, 0.5f}));
    // The circle's centre is at (2, -1) and its radius 0.5 m, so its right edge is at 2.5.
    EXPECT_TRUE(made[2]->TestPoint({2.4f, -1}));
    EXPECT_FALSE(made[2]->TestPoint({2.6f, -1}));
    EXPECT_EQ(loader.getAnchorPointForShape("pan"), Vec2(0.5f, 8));

    // The mask 9 given here replaces the 6 from the file for later bodies too, as the next check
    // on a new body shows.
    loader.addFixturesToBody(newBody(), "pan", 1, 9, 0);
    EXPECT_EQ(fixtures()[1]->GetFilterData().maskBits, 9);
    // Loading a body of the same name replaces its shapes; they are not added up.
    load("");
    EXPECT_TRUE(fixtures().empty());
}

TEST_F(Physics, SkipsShapesThatWouldAbortOrBogDown) {
    // In turn: no points, too few, too few once the double is dropped, all on one line, nine
    // corners where Box2D takes eight by default, and a size whose square overflows a float. The
    // good triangle in the same group must still arrive.
    const std::vector<std::string> unusable[] = {
        {},
        {"0,0", "9,9"},
        {"0,0", "0,0", "9,9"},
        {"0,0", "9,9", "18,18"},
        {"0,0", "9,0", "20,5", "25,12", "26,20", "20,28", "9,30", "0,25", "-5,12"},
        {"0,0", "64,0", "0,1e38"}};
    for (const auto& points : unusable) {
        load(group("POLYGON", entry("polygons", "array", polygon(points) + triangle)));
        EXPECT_EQ(fixtures().size(), 1u) << polygon(points);
    }
    for (const char* radius : {"-1", "1e38"}) {
        load(group("CIRCLE", entry("circle", "dict", entry("radius", "real", radius))));
        EXPECT_TRUE(fixtures().empty()) << radius;
    }
}

TEST_F(Physics, LoadsNothingWithoutARatioOrAFile) {
    for (const char* ratio : {"", "0", "-32"})
        load(group("POLYGON", entry("polygons", "array", triangle)), ratio);
    loader.addShapesWithFile("nowhere.plist");
    EXPECT_TRUE(fixtures().empty());
    // Three bad ratios under one file name and one missing file leave two entries, not four.
    EXPECT_EQ(missingSoFar().size(), 2u);
}

TEST_F(Physics, ADamagedRingStillGivesAWorldThatSteps) {
    const std::string ring = "game/03_minigame/p012/p012_guo_ring.plist";
    Files::setRoot(bakedAssetsDir());
    int usable = 0;
    for (const std::string& damaged : mutationsOf(Files::read(ring).value(), 150)) {
        // Hands out the damaged text for the ring and reads any other file from the disk as usual.
        Files::setReader([&](const std::string& path) {
            return path.ends_with(ring) ? damaged : Files::readFromDisk(path);
        });
        // Without this, the shapes of the round before would stay and hide a copy that gives none.
        loader.reset();
        loader.addShapesWithFile(ring);
        // The ring holds a piece, as in the wok, and a copy of it moves on its own far away.
        b2World shaken(b2Vec2(0, 0));
        const b2BodyDef ground;
        b2Body* wok = shaken.CreateBody(&ground);
        loader.addFixturesToBody(wok, "guo", 1, 0xFFFF, 0);
        b2BodyDef moving;
        moving.type = b2_dynamicBody;
        moving.position.Set(1000, 1000);
        loader.addFixturesToBodyWithFilter(shaken.CreateBody(&moving), "guo");
        // The definition is used again for the small piece, which starts inside the ring and not
        // with the copy far away.
        moving.position.Set(12, 12);
        b2CircleShape round;
        round.m_radius = 0.6f;
        shaken.CreateBody(&moving)->CreateFixture(&round, 1)->GetBody()->SetLinearVelocity({30, 10});
        // Half a second in all, in which the piece would move about 15 m sideways if nothing
        // stopped it.
        for (int step = 0; step < 30; ++step) shaken.Step(1 / 60.0f, 8, 1);
        usable += wok->GetFixtureList() != nullptr;
    }
    // The reader refers to local variables of this test and must not outlive them.
    Files::setReader(nullptr);
    // If no copy gave a fixture, the steps above would have proved nothing.
    EXPECT_GT(usable, 0);
    EXPECT_FALSE(missingSoFar().empty());
}

} // namespace
} // namespace kovra
