/*
 * Matches quality level, frame rate and vsync to the platform and to whether the game is in the
 * map. `Start`, a resume from pause and a change into or out of the map all lead to
 * `UpdateScreenSizeSettings`, which uses the platform's number as an index into the override
 * arrays. `GetOptimisationSettings` stands apart from that path: it looks up the flags of the
 * level that belongs to a given state and changes nothing.
 */
#include "flow/levels/PlatformSettings.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/text/Format.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"

namespace holms
{
void PlatformSettings::Start()
{
    UpdateScreenSizeSettings();
    // Remembered from the start, so that leaving the map is noticed even when it is the first
    // state change.
    wasInMap = GameStateManager::state() == GameStateManager::State::Map;
    GameStateManager::OnStateChanged.Add(this, &PlatformSettings::OnStateChanged);
    subscribed = true;
}

void PlatformSettings::OnDestroy()
{
    if (subscribed)
        GameStateManager::OnStateChanged.Remove(this, &PlatformSettings::OnStateChanged);
    subscribed = false;
}

void PlatformSettings::OnApplicationPause(bool paused)
{
    if (!paused)
        UpdateScreenSizeSettings();
}

void PlatformSettings::OnStateChanged(GameStateManager::State state)
{
    const bool inMap = state == GameStateManager::State::Map;
    // Leaving the map matters as much as entering it, because the cap differs. Map to Holm passes
    // through `wasInMap`; Holm to Snapshot involves no map and is skipped.
    if (inMap || wasInMap)
    {
        wasInMap = inMap;
        UpdateScreenSizeSettings();
    }
}

// A screen of 1920 by 1080 gives 2073600, the value of `TenEightyP`.
int PlatformSettings::GetScreenPixels()
{
    // The headless camera renders at the screen's size.
    return engine::Camera::GetMain() ? engine::Screen::GetWidth() * engine::Screen::GetHeight() : 0;
}

int PlatformSettings::StateMaxFrameRate(PlatformOverrides platform) const
{
    const int index = static_cast<int>(platform);
    if (GameStateManager::state() != GameStateManager::State::Map)
        return 60;
    return index >= 0 && index < static_cast<int>(mapMAXFrameRate.size())
               ? mapMAXFrameRate[static_cast<size_t>(index)]
               : 60;
}

PlatformSettings::OptimisationSettings PlatformSettings::GetOptimisationSettings(
    GameStateManager::State state)
{
    switch (state)
    {
        case GameStateManager::State::Holm:
        case GameStateManager::State::Snapshot:
            // With no current level this falls through to `NONE`.
            if (const HolmData* holm = GameStateManager::currentHolm())
                return holm->optimisationSettings();
            return OptimisationSettings::NONE;
        case GameStateManager::State::Map:
            if (const LevelSequenceList* catalogue = LevelSequenceList::instance())
                if (const HolmData* map = catalogue->OverworldMapScene.Get())
                    return map->optimisationSettings();
            return OptimisationSettings::NONE;
        default:
            return OptimisationSettings::NONE;
    }
}

void PlatformSettings::UpdateScreenSizeSettings(PlatformOverrides platform)
{
    // The enum values double as array indices. `Mobile` is 8 and the arrays have 8 entries, 0 to
    // 7, so it stops at this check with nothing applied.
    const int index = static_cast<int>(platform);
    if (index < 0 || index >= static_cast<int>(qualityOverride.size()))
    {
        engine::LogWarning(
            engine::Format("Failed To Find QualitySetting '{0}'", EngineEnumNames(platform).NameOf(platform)),
            this);
        return;
    }
    const int m = StateMaxFrameRate(platform);
    // The lower of the two limits wins. In the map `PS4Pro4K` has a target of 30 and a cap of 60
    // and runs at 30; `PS4Pro` has 60 for both and runs at 60. This comes before the name lookup,
    // so an unknown quality name still leaves the new frame rate in force.
    engine::Application::SetTargetFrameRate(std::min(targetFrameRate[static_cast<size_t>(index)], m));
    const std::string& name = qualityOverride[static_cast<size_t>(index)];
    const std::vector<std::string>& levels = engine::QualitySettings::GetNames();
    const auto found = std::find(levels.begin(), levels.end(), name);
    if (found == levels.end())
    {
        engine::LogError(engine::Format("Failed To Find Quality [{0}] for {1}", name,
                                        EngineEnumNames(platform).NameOf(platform)),
                         this);
        return;
    }
    // The engine takes a position in its own list of level names, so the index is found by name
    // and need not equal the platform's.
    engine::QualitySettings::SetQualityLevel(static_cast<int>(found - levels.begin()), false);
    // Waiting for two vertical blanks halves the rate, 60 Hz to 30. `m` is 30 only in the map, and
    // only for the platforms whose map cap is 30; elsewhere it is 60 and the count is left alone.
    if (m == 30 && engine::QualitySettings::GetVSyncCount() == 1)
        engine::QualitySettings::SetVSyncCount(2);
}

}  // namespace holms
