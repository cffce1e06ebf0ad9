/*
 * Hands sceneToLoad to the loading screen, at once or after a preload begun in Start. The two
 * routines meet only through isLoading: PreloadBundle raises it while the bundle loads, and
 * LoadWhenPreloaded polls it once a frame before calling Load.
 */
#include "flow/scenes/LoadLevelFromAnimation.h"

#include "engine/core/AsyncOperation.h"
#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
void LoadLevelFromAnimation::Start()
{
    isLoading = false;
    loadProgress = 0.0f;
    if (preLoadBundleOnStart && sceneToLoad.HasAssetBundle())
        StartRoutine(PreloadBundle());
}

void LoadLevelFromAnimation::DoLoadLevelFromAnimation()
{
    if (isLoading)
        StartRoutine(LoadWhenPreloaded());
    else
        Load();
}

engine::Routine LoadLevelFromAnimation::PreloadBundle()
{
    std::shared_ptr<engine::AsyncOperation> load = sceneToLoad.LoadAssetBundle();
    // Without an operation there is nothing to wait for; isLoading stays false and a later request
    // loads directly.
    if (!load)
        co_return;
    isLoading = true;
    while (!load->IsDone())
    {
        loadProgress = load->GetProgress();
        co_await engine::NextFrame{};
    }
    loadProgress = 1.0f;
    isLoading = false;
}

engine::Routine LoadLevelFromAnimation::LoadWhenPreloaded()
{
    while (isLoading)
        co_await engine::NextFrame{};
    Load();
}

void LoadLevelFromAnimation::Load()
{
    if (loadViaWhite)
        GameLoadingScreen::LoadIntoSceneViaWhite(sceneToLoad);
    else
        GameLoadingScreen::LoadIntoScene(sceneToLoad);
}

}  // namespace holms
