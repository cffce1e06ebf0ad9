/*
 * Switches scene objects when their component wakes, starts or is enabled, going by the running
 * platform and the kind of build. The platform toggle maps the engine's platform to one of its
 * own, replaces a choice without an entry by the remembered random one, and then leaves one object
 * of its list active. That random choice is static, so all toggles agree on it, and it goes
 * through the preferences to last across launches.
 */
#include "platform/PlatformToggles.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"

namespace holms
{
void PlatformToggleSceneObjects::OnEnable()
{
    EnableSceneObjects(GetActivePlatform());
}

// The result is PS4 or Switch unless `editorPlatform` holds a value outside the enum, because the
// other two choices are replaced before returning.
PlatformToggleSceneObjects::Platform PlatformToggleSceneObjects::GetActivePlatform() const
{
    Platform platform = Platform::Random;
    switch (engine::Application::GetPlatform())
    {
        case engine::RuntimePlatform::PS4:
            platform = Platform::PS4;
            break;
        case engine::RuntimePlatform::XboxOne:
            platform = Platform::XBone_Unsupported;
            break;
        case engine::RuntimePlatform::Switch:
            platform = Platform::Switch;
            break;
        case engine::RuntimePlatform::OSXEditor:
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::LinuxEditor:
            platform = editorPlatform;
            break;
        // Other platforms stay at Random and so get the remembered choice.
        default:
            break;
    }
    if (platform == Platform::XBone_Unsupported || platform == Platform::Random)
        platform = randomPlatform();
    return platform;
}

void PlatformToggleSceneObjects::EnableSceneObjects(Platform platform)
{
    // The index is compared with the platform's number, so the order of the list matters: for
    // Switch (1) entry 1 goes on and the rest off. A list too short for the platform ends with
    // everything off.
    for (size_t i = 0; i < sceneObjects.size(); ++i)
        if (engine::GameObject* object = sceneObjects[i].Get())
            object->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(platform));
}

PlatformToggleSceneObjects::Platform PlatformToggleSceneObjects::randomPlatform()
{
    // While playing, the first decision is reused; outside play the preference is read again on
    // each call.
    if (_randomPlatform == Platform::Random || !engine::Application::IsPlaying())
    {
        int32_t stored = engine::PlayerPrefs::GetInt(kPreferenceKey, static_cast<int32_t>(Platform::Random));
        // A stored value outside the choices (a damaged preference) counts as not decided yet.
        if (stored != static_cast<int32_t>(Platform::PS4) && stored != static_cast<int32_t>(Platform::Switch))
            stored = static_cast<int32_t>(Platform::Random);
        _randomPlatform = static_cast<Platform>(stored);
        if (_randomPlatform == Platform::Random)
        {
            _randomPlatform = engine::Random::Range(0, 2) == 0 ? Platform::PS4 : Platform::Switch;
            engine::PlayerPrefs::SetInt(kPreferenceKey, static_cast<int32_t>(_randomPlatform));
        }
    }
    return _randomPlatform;
}

void EnableSceneObjectsOnPlatform::Start()
{
    // `editorPlatform()` is Android wherever this runs, so a list holding Android matches on every
    // platform.
    const bool listed =
        std::find(onPlatforms.begin(), onPlatforms.end(), engine::Application::GetPlatform()) !=
            onPlatforms.end() ||
        std::find(onPlatforms.begin(), onPlatforms.end(), editorPlatform()) != onPlatforms.end();
    // Without a match the objects keep the state the scene gave them; nothing is reversed.
    if (!listed)
        return;
    for (const engine::Ref<engine::GameObject>& object : objectsToEnable)
        if (object)
            object->SetActive(true);
    // Runs after the enabling loop, so an object in both lists ends up off.
    for (const engine::Ref<engine::GameObject>& object : objectsToDisable)
        if (object)
            object->SetActive(false);
}

void DestroyInRelease::Awake()
{
    if (!engine::Application::IsDebugBuild() && engine::Application::IsPlaying() &&
        !engine::Application::IsEditor())
        engine::Object::Destroy(GetGameObject());
}

void URLLoader::Start()
{
    if (loadOnStart)
        Load();
}

}  // namespace holms
