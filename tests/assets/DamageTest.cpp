// Damaged copies of our own layouts, skeletons, atlases and property lists, loaded, played and drawn.
// Whatever comes of them, nothing may crash or hang.
#include "engine/actions/Actions.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "framework/skeleton/HXSkeletonDataCache.h"
#include "framework/utils/HXUtils.h"
#include "support/DrawingTest.h"
#include "support/Mutations.h"
#include "support/Paths.h"

namespace kovra {
namespace {

// The root and the reader belong to Files and not to the test. The reader set in withDamaged
// refers to locals of that method, so the destructor clears it too, in case an exception skips the
// reset there.
struct DamagedAssets : DrawingTest {
    DamagedAssets() { Files::setRoot(bakedAssetsDir()); }
    ~DamagedAssets() override { Files::setReader(nullptr); }

    // Some of the damage must be fatal to the file and some not, or the test would show little.
    void withDamaged(const std::string& file, int copies, const std::function<Node*()>& load) {
        int survived = 0;
        // The copies are all made before the first damaged reader is set, so each one starts from
        // the whole file. A file that cannot be read throws here.
        for (const std::string& damaged : mutationsOf(Files::read(file).value(), copies)) {
            // Just the file under test is swapped. When "cat.json" is damaged, its atlas still
            // comes whole from the disk.
            Files::setReader([&](const std::string& path) {
                return path.ends_with(file) ? damaged : Files::readFromDisk(path);
            });
            if (Node* node = load()) {
                ++survived;
                scene()->addChild(node);
                tick(2);
                node->removeFromParent();
            }
            // Skeleton data kept from this copy could stand in for the next one, so the node
            // leaves the scene first and the cache is cleared after it.
            releaseFrameObjects();
            HXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        }
        Files::setReader(nullptr);
        EXPECT_GT(survived, 0) << file;
        EXPECT_FALSE(missingSoFar().empty()) << file;
        // Emptied for the next file, whose check could otherwise be met by what this one reported.
        forgetMissing();
    }
};

TEST_F(DamagedAssets, Layouts) {
    for (const char* file : {"game/json/giftbox.json", "game/json/takephoto.json", "game/json/p006_002.json",
                             "game/json/loadCloud.json", "game/json/welcome.json"}) {
        withDamaged(file, 100, [&] {
            HXLayerJson* layout = HXLayerJson::create(file);
            // Returns the null pointer under its own type, because a lambda without a written
            // return type needs the same type in every return. withDamaged counts it as a copy
            // that did not survive.
            if (!layout) return layout;
            layout->playAllAnimation();
            if (const HXActionTimeline* master = layout->getActionTimeline())
                for (const auto& range : master->ranges())
                    layout->playAnimationOnly(range.first, false, true);
            return layout;
        });
    }
}

TEST_F(DamagedAssets, SkeletonsAndAtlases) {
    for (const std::string name : {"game/skeleton/cat/cat", "game/skeleton/kovra/princess"}) {
        for (const char* extension : {".json", ".atlas"}) {
            withDamaged(name + extension, 100, [&] {
                HXSkeletonAnimation* character = HXSkeletonAnimation::createWithFile(name);
                if (!character) return character;
                for (const auto& [clip, _] : character->skeletonData().clips)
                    character->playAnimation(clip, true);
                // Dressed as the game dresses it, and measured as the photos measure it.
                for (const SkeletonData::Slot& slot : character->skeletonData().slots) {
                    // The length of the name varies the last argument from slot to slot: "eyes"
                    // gives 0 and "mouth" gives 1.
                    character->setSlotTexture(slot.name, "base/none.png", "RGBA8888", slot.name.size() % 2);
                    character->setSlotAttachmentTexture(slot.name, "", static_cast<const Image*>(nullptr));
                    Vec2 anchor, position;
                    Size size;
                    float rotation = 0;
                    // The results are not looked at; the call just has to get through slots with
                    // damaged data.
                    character->getSlotInfo(slot.name, anchor, position, size, rotation);
                }
                return character;
            });
        }
    }
}

TEST_F(DamagedAssets, ParticleSystems) {
    withDamaged("particles/love.plist", 300, [] { return ParticleSystem::create("particles/love.plist"); });
}

TEST_F(DamagedAssets, Paths) {
    for (const char* file :
         {"game/03_minigame/p014/p014bird.plist", "game/02_main/boatway/Home1_Home2.plist"}) {
        withDamaged(file, 100, [&]() -> Node* {
            // A damaged number must not blow a curve up into a huge list of points.
            for (const auto& curve : HXUtils::readBezierPonitsFromPlist(file, 5, 20))
                EXPECT_LT(curve.size(), 100000u);
            const auto flights = HXUtils::readBezierActionPlist(file, 0.3f, true);
            // Without a first flight there is nothing to build a sequence from, so such a copy
            // counts as one that did not load.
            if (flights.empty() || flights.front().empty()) return nullptr;
            Node* bird = Node::create();
            bird->runAction(sequence(flights.front()));
            return bird;
        });
    }
}

} // namespace
} // namespace kovra
