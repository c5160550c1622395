// The scene registry, through which the core creates a scene from its number without knowing its class.
// A scene enters it with one object in its source file:
//     const PLoader loader(GameNumber::FacePainting, sceneOf<P004>, P004::asyncLoadSceneResource);
#pragma once

#include "core/app/GameNumber.h"
#include "core/app/SceneData.h"

namespace kovra {

class Scene;

// Gives null when the scene cannot be built.
using SceneFactory = Scene* (*)(SceneData);

class PLoader {
public:
    // Starts background preloads of layouts and skeletons; the scene change waits for them.
    using Preload = void (*)();

    // The first registration of a number holds.
    PLoader(GameNumber number, SceneFactory factory, Preload preload = nullptr);
    ~PLoader();
    PLoader(const PLoader&) = delete;
    PLoader& operator=(const PLoader&) = delete;

    // Null for a number that no scene has registered.
    static const PLoader* getLoader(GameNumber number);

    GameNumber getGameNumber() const { return number_; }
    SceneFactory getCreateSceneSelector() const { return factory_; }
    Preload getAsyncLoadSceneSelector() const { return preload_; }

private:
    GameNumber number_;
    SceneFactory factory_;
    Preload preload_;
};

} // namespace kovra
