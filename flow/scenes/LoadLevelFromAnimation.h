#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "flow/scenes/AssetBundleSceneReference.h"

namespace holms
{
/// Loads a scene when an animation (or the end of the credits) says so, after the scene's bundle has
/// been preloaded when that was asked for at start.
class LoadLevelFromAnimation : public engine::Behaviour
{
public:
    void Start() override;

    /// Loads at once, or as soon as a running preload has finished.
    void DoLoadLevelFromAnimation();

    template <class V>
    void Fields(V& v)
    {
        v("sceneToLoad", sceneToLoad);
        v("loadViaWhite", loadViaWhite);
        v("preLoadBundleOnStart", preLoadBundleOnStart);
    }

    AssetBundleSceneReference sceneToLoad;
    /// Fade through the snapshot colours.
    bool loadViaWhite = false;
    bool preLoadBundleOnStart = false;
    /// 0..1 while the preload runs.
    float loadProgress = 0.0f;
    bool isLoading = false;

private:
    engine::Routine PreloadBundle();
    engine::Routine LoadWhenPreloaded();
    void Load();
};

}  // namespace holms
