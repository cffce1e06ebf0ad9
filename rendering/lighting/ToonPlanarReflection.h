#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/render/Material.h"

namespace holms
{
/// The toon planar reflection of a water or floor surface, with the game's reflection quality: one
/// shared quality, kept in the preference "reflectionsEnabled", chooses which layers every reflection
/// draws, or switches it off.
class ToonPlanarReflection : public engine::Behaviour
{
public:
    enum class ReflectionQuality : int32_t
    {
        NORMAL = 0,
        REDUCED = 1,
        SKYBOX_ONLY = 2,
        OFF = 3,
    };

    static constexpr const char* kReflectionsEnabledKey = "reflectionsEnabled";
    /// Render layer 17.
    static constexpr int32_t kReflectedLayerMask = 131072;

    /// Applies the current quality, follows its changes, and takes the lighting state's reflection sky
    /// when it has no sky of its own.
    void Start() override;
    void OnDestroy() override;

    /// The preference "reflectionsEnabled" (0 when absent).
    static ReflectionQuality reflectionsEnabled();
    /// Stores the preference and raises `OnToggleReflections` with it.
    static void reflectionsEnabled(ReflectionQuality quality);
    static inline engine::Event<ReflectionQuality> OnToggleReflections;

    /// Enabled unless `OFF`; the reflected layers become the quality's entry (index clamped to the list,
    /// none with an empty list).
    void ApplyQuality(ReflectionQuality quality);

    template <class V>
    void Fields(V& v)
    {
        v("qualityLayers", qualityLayers);
        v("reflectLayers", reflectLayers);
        v("skyboxMaterial", skyboxMaterial);
    }

    /// One layer mask per quality.
    std::vector<int32_t> qualityLayers{kReflectedLayerMask, kReflectedLayerMask, 0, 0};
    /// The layers the reflection draws.
    int32_t reflectLayers = -1;
    /// The sky drawn behind the reflected layers; none for the scene's own.
    engine::Ref<engine::Material> skyboxMaterial;

private:
    engine::Subscription toggled;
};
ENUM_NAMES(ToonPlanarReflection::ReflectionQuality, NORMAL, REDUCED, SKYBOX_ONLY, OFF)

}  // namespace holms
