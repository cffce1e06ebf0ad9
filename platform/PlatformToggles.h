#pragma once

// Scene components that switch by platform or build type, and a link opener.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Shows the scene object of the platform this build pretends to be: on platforms of its own a console
/// shows its entry; elsewhere one of the PlayStation and Switch entries, picked once and kept across
/// launches in the preferences.
class PlatformToggleSceneObjects : public engine::Behaviour
{
public:
    enum class Platform : int32_t
    {
        PS4 = 0,
        Switch = 1,
        XBone_Unsupported = 2,
        Random = 3,
    };

    static constexpr const char* kPreferenceKey = "DiceRollPlatformChoice";

    void OnEnable() override;

    Platform GetActivePlatform() const;
    void EnableSceneObjects(Platform platform);
    /// The remembered random choice, decided (and stored) on first use.
    static Platform randomPlatform();

    template <class V>
    void Fields(V& v)
    {
        v("sceneObjects", sceneObjects);
        v("editorPlatform", editorPlatform);
    }

    /// Entry i belongs to platform i.
    std::vector<engine::Ref<engine::GameObject>> sceneObjects;
    Platform editorPlatform = Platform::Random;

private:
    static inline Platform _randomPlatform = Platform::Random;
};
ENUM_NAMES(PlatformToggleSceneObjects::Platform, PS4, Switch, XBone_Unsupported, Random)

/// Switches objects on and off when the running platform (or the build's target, Android) is listed.
class EnableSceneObjectsOnPlatform : public engine::Behaviour
{
public:
    void Start() override;

    static engine::RuntimePlatform editorPlatform() { return engine::RuntimePlatform::Android; }

    template <class V>
    void Fields(V& v)
    {
        v("objectsToEnable", objectsToEnable);
        v("objectsToDisable", objectsToDisable);
        v("onPlatforms", onPlatforms);
    }

    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
    std::vector<engine::RuntimePlatform> onPlatforms;
};

/// Removes its object in a release build while the game plays; debug builds and the editor keep it.
class DestroyInRelease : public engine::Behaviour
{
public:
    void Awake() override;

    template <class V>
    void Fields(V&)
    {
    }
};

/// Opens a link, at start when asked.
class URLLoader : public engine::Behaviour
{
public:
    void Start() override;
    void Load() const { engine::Application::OpenURL(url); }

    template <class V>
    void Fields(V& v)
    {
        v("url", url);
        v("loadOnStart", loadOnStart);
    }

    std::string url;
    bool loadOnStart = false;
};

}  // namespace holms
