#pragma once

#include "engine/content/Blueprint.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "rendering/lighting/FogController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "rendering/lighting/SkyboxController.h"

namespace holms
{
/// Applies the scene's current lighting state: the render settings and the sun, the fog and sky
/// companions, the global shader colours, the ocean material, and the state's environment particles and
/// sky object under its "Container" child; then tells its listeners.
class SceneLightingController : public SingletonBehaviour<SceneLightingController>
{
public:
    /// Applies the state, finds or makes the sun, and applies once more shortly after.
    void Start() override;
    void OnDestroy() override;

    SceneLightingSettings* settings() const { return settingsA.Get(); }
    /// Stores the state and applies it.
    void SetSettings(SceneLightingSettings* state);
    engine::Material* oceanMaterialOverride() const { return _oceanMaterialOverride.Get(); }
    void SetOceanMaterialOverride(engine::Material* material) { _oceanMaterialOverride = material; }

    /// Applies the current state in full; nothing without one. Every application destroys the
    /// container's children and makes the state's particles and sky object afresh (the old ones go at the
    /// end of the frame while playing), so a blend that applies every frame remakes them every frame.
    void ApplySettings();
    engine::Material* GetOcean() const;
    engine::Blueprint* GetParticles() const;
    engine::Blueprint* GetSkybox() const;
    /// An active scene object tagged "Ocean", or null.
    static engine::GameObject* GetOceanSceneObject();
    /// Finds or makes the sun and places it along the state's light angle.
    void Init();

    /// Raised after every application.
    static inline engine::Event<> OnSceneLightingChanged;
    /// Raised after `OnSceneLightingChanged` with the state's global properties and colour group.
    static inline engine::Event<RendererMaterialPropertyData*, VertexPaintColourGroup*>
        OnSceneLightingMaterialsPropertiesChanged;

    template <class V>
    void Fields(V& v)
    {
        v("fogController", fogController);
        v("skyboxController", skyboxController);
        v("directionalLight", directionalLight);
        v("oceanMaterialOverride", _oceanMaterialOverride);
        v("environmentParticles", environmentParticles);
        v("skyboxBlueprint", skyboxBlueprint);
        v("useDefaultFog", useDefaultFog);
        v("settingsA", settingsA);
    }

    engine::Ref<FogController> fogController;
    engine::Ref<SkyboxController> skyboxController;
    engine::Ref<engine::Light> directionalLight;
    engine::Ref<engine::Material> _oceanMaterialOverride;
    /// When set, shown instead of the state's.
    engine::Ref<engine::Blueprint> environmentParticles;
    engine::Ref<engine::Blueprint> skyboxBlueprint;
    /// The fog controller takes the state's fog values.
    bool useDefaultFog = true;
    engine::Ref<SceneLightingSettings> settingsA;

private:
    void EnsureCompanions();
    void ApplyLightSettings(const SceneLightingSettings& state);
    void ShowBlueprints();

    engine::RoutineHandle delayedApply;
};

}  // namespace holms
