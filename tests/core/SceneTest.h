// The ground of the core's own tests: a bare scene on the real frame, registered under a number that no game
// has, and launched on the virtual clock.
#pragma once

#include "core/scene/PBase.h"
#include "drive/Player.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "support/AssetTest.h"
#include "tables/SoundTemplate.h"

namespace kovra {

template <GameNumber number>
class BareScene : public PBase {
public:
    GameNumber getGameNumber() const override { return number; }
    // Any layout will do.
    bool init() override { return PBase::init() && initSceneJson("game/json/loading.json"); }
};

class SceneTest : public AssetTest {
protected:
    static constexpr GameNumber spareNumber{101};

    // Shows a test what a scene keeps to itself.
    struct Spare : BareScene<spareNumber> {
        using PBase::commonButtonLayer_;
        using PBase::fingerFile;
        using PBase::fingerSprite_;
        using PBase::sceneData_;
    };

    SceneTest() { HXUtils::start(); }
    // Leaves nothing behind for the next test in this process.
    ~SceneTest() override {
        HXLayerJsonPreload::getInstance()->shutdown();
        director().reset();
        forgetTheRun();
    }

    template <class Layer = Spare>
    Layer* open() {
        director().replaceScene(sceneOf<Layer>());
        tick();
        return current<Layer>();
    }

    // Null while no scene of that class is running.
    template <class Layer = PBase>
    Layer* current() const {
        return scene()->children().empty() ? nullptr
                                           : dynamic_cast<Layer*>(scene()->children().front().get());
    }

    // Gives the seconds that the change took.
    float finishLoading() {
        int frames = 0;
        for (; Loading::isLoading() && frames < 600; ++frames) {
            HXLayerJsonPreload::getInstance()->waitUntilIdle();
            tick();
        }
        EXPECT_FALSE(Loading::isLoading());
        return static_cast<float>(frames) / 60;
    }

    // How often any file of the sound id has been started.
    int timesHeard(const std::string& id) const {
        int times = 0;
        for (const auto& file : HXUtils::split(ConfigDataTemplate<SoundTemplate>::copyOf(id).files, ":"))
            times += audio.timesPlayed(file);
        return times;
    }

    const PLoader spareLoader{spareNumber, sceneOf<Spare>};
};

} // namespace kovra
