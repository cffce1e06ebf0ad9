#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace holms
{
class HolmData;

/// Asks for a load a while after it is enabled (scaled game time); disabling it first calls it off.
class LoadToHolm : public engine::Behaviour
{
public:
    enum class Scene : int32_t
    {
        Holm = 0,
        WorldMap = 1,
        StartScreen = 2,
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Loads at once.
    void GO();

    template <class V>
    void Fields(V& v)
    {
        v("delay", delay);
        v("load", load);
        v("holmData", holmData);
    }

    /// Seconds of scaled game time.
    float delay = 0.0f;
    Scene load = Scene::Holm;
    engine::Ref<HolmData> holmData;
    engine::RoutineHandle routine;

private:
    engine::Routine LoadAfterDelay();
    void LogNames() const;
};
ENUM_NAMES(LoadToHolm::Scene, Holm, WorldMap, StartScreen)

}  // namespace holms
