#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace holms
{
class AssetBundleSceneReference;

/// Starts the intro's ambience loop as soon as the global scene has loaded at start-up, before any
/// scene's director exists; it survives scene loads and removes itself when the first scene group has
/// loaded (the intro's director then carries the loop on).
class BootAudio : public engine::Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& /*v*/)
    {
    }

    static constexpr const char* AMBIENCE_PLAYLIST_CONTROLLER_NAME = "PlaylistControllerAmbience";
    static constexpr const char* AMBIENCE_PLAYLIST_NAME = "IntroAmbience";
    static constexpr const char* AMBIENCE_TRACK = "Intro_Loop";

private:
    void OnGlobalSceneLoaded();
    void OnLoadSceneFinished(std::vector<AssetBundleSceneReference> scenes);
};

}  // namespace holms
