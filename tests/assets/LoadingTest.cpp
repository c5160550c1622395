// Every baked layout, skeleton and particle system, put through the game's own loaders.
#include "engine/files/Files.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

#include <filesystem>

namespace kovra {
namespace {

class BakedFiles : public EngineTest {};

// The extension picks the loader. An .atlas stands for a whole skeleton, so a .json beside it is
// skipped and any other .json is taken for a layout. A .plist counts when it lies directly in
// "particles"; those elsewhere are passed over.
TEST_F(BakedFiles, AllLoadAndLackNothing) {
    Files::setRoot(bakedAssetsDir());
    int loaded = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bakedAssetsDir())) {
        const auto path = entry.path().lexically_relative(bakedAssetsDir());
        // "game/skeleton/cat/cat.atlas" becomes "game/skeleton/cat/cat", the name that the
        // skeleton loader takes and that its .json shares.
        const std::string stem = path.parent_path() / path.stem();
        Node* node = nullptr;
        if (path.extension() == ".atlas")
            node = HXSkeletonAnimation::createWithFile(stem);
        else if (path.extension() == ".json" && !Files::exists(stem + ".atlas"))
            node = HXLayerJson::create(path);
        else if (path.extension() == ".plist" && path.parent_path() == "particles")
            node = ParticleSystem::create(path);
        else
            continue;
        EXPECT_NE(node, nullptr) << path;
        ++loaded;
        tick();
    }
    // With an empty folder the loop would check nothing and the test would pass.
    EXPECT_GT(loaded, 0);
    EXPECT_THAT(missingSoFar(), testing::IsEmpty());
}

} // namespace
} // namespace kovra
