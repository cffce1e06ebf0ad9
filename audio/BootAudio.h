#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace holms
{
class AssetBundleSceneReference;

/// The start-up's sound: made by the boot before the "Globals" scene opens, it starts the intro ambience
/// as soon as that scene has loaded (before any scene's music director exists) and removes its object
/// once the first scene group has loaded. Kept across scene loads until then.
class BootAudio : public engine::Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    static constexpr const char* AMBIENCE_PLAYLIST_CONTROLLER_NAME = "PlaylistControllerAmbience";
    static constexpr const char* AMBIENCE_PLAYLIST_NAME = "IntroAmbience";
    static constexpr const char* INTRO_AMBIENCE_LOOP = "Intro_Loop";

private:
    void OnGlobalSceneLoaded();
    void OnLoadSceneFinished(std::vector<AssetBundleSceneReference> scenes);

    bool subscribed = false;
};

}  // namespace holms
