/*
 * Turns a settings asset into the visible lighting of a scene. Start, SetSettings and a delayed
 * task all lead to ApplySettings, which rebuilds the spawned objects, swaps the ocean material,
 * passes on fog, colours and light, and raises two static events last. Init supplies the sun that
 * those passes light. The events are shared by all controllers and outlive each one, so a reset
 * hook empties them.
 */
#include "rendering/lighting/SceneLightingController.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace holms
{
namespace
{
constexpr float kSecondApplyDelay = 0.01f;
// Negative, so that the sun stands on the side its light comes from.
constexpr float kSunDistance = -10.0f;

const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        SceneLightingController::OnSceneLightingChanged.Clear();
        SceneLightingController::OnSceneLightingMaterialsPropertiesChanged.Clear();
    });
}  // namespace

void SceneLightingController::Start()
{
    (void)kResetHook;
    // This pass may run before a sun is known; Init then finds one, and the delayed pass applies
    // the state again with it.
    if (settingsA)
        ApplySettings();
    Init();
    delayedApply = TaskRunner::DoAfterDelay(this, kSecondApplyDelay, [this] { ApplySettings(); });
}

void SceneLightingController::OnDestroy()
{
    // The waiting callback holds a bare pointer to this controller, so it must not run after the
    // controller has gone.
    if (delayedApply.IsRunning())
        TaskRunner::EndTask(delayedApply);
    delayedApply = {};
    SingletonBehaviour<SceneLightingController>::OnDestroy();
}

void SceneLightingController::SetSettings(SceneLightingSettings* state)
{
    settingsA = state;
    ApplySettings();
}

// The controller's own override wins, even when there is no state. GetParticles and GetSkybox
// choose in the same way.
engine::Material* SceneLightingController::GetOcean() const
{
    if (engine::Material* own = _oceanMaterialOverride.Get())
        return own;
    const SceneLightingSettings* state = settingsA.Get();
    return state ? state->oceanMaterial.Get() : nullptr;
}

engine::Blueprint* SceneLightingController::GetParticles() const
{
    if (engine::Blueprint* own = environmentParticles.Get())
        return own;
    const SceneLightingSettings* state = settingsA.Get();
    return state ? state->environmentParticles.Get() : nullptr;
}

engine::Blueprint* SceneLightingController::GetSkybox() const
{
    if (engine::Blueprint* own = skyboxBlueprint.Get())
        return own;
    const SceneLightingSettings* state = settingsA.Get();
    return state ? state->skyboxBlueprint.Get() : nullptr;
}

engine::GameObject* SceneLightingController::GetOceanSceneObject()
{
    return engine::GameObject::FindWithTag("Ocean");
}

void SceneLightingController::ApplySettings()
{
    SceneLightingSettings* state = settingsA.Get();
    if (!state)
        return;
    ShowBlueprints();
    engine::Material* ocean = GetOcean();
    engine::GameObject* oceanObject = GetOceanSceneObject();
    if (ocean && oceanObject)
    {
        if (auto* renderer = oceanObject->GetComponent<engine::MeshRenderer>())
            renderer->SetSharedMaterial(ocean);
    }
    // Must come before ApplyLightSettings, which uses both companions without checking them.
    EnsureCompanions();
    ApplyLightSettings(*state);
    EventExtensions::CallSafe(OnSceneLightingChanged);
    EventExtensions::CallSafe(OnSceneLightingMaterialsPropertiesChanged,
                              state->globalMaterialProperties.Get(), state->colourGroup.Get());
}

void SceneLightingController::ShowBlueprints()
{
    engine::Transform* container = SceneObjectUtils::FindCreateChild(GetTransform(), "Container");
    // Cleared even when neither blueprint is set, so a state without them removes what the
    // previous one showed.
    SceneObjectUtils::DestroyChildren(container);
    if (engine::Blueprint* particles = GetParticles())
        SceneObjectUtils::CreateFromBlueprint(particles, container);
    if (engine::Blueprint* sky = GetSkybox())
        SceneObjectUtils::CreateFromBlueprint(sky, container);
}

void SceneLightingController::EnsureCompanions()
{
    // If either is missing, both are taken from this object, replacing a reference to a companion
    // elsewhere.
    if (fogController && skyboxController)
        return;
    fogController = SceneObjectUtils::GetOrAddComponent<FogController>(GetGameObject());
    skyboxController = SceneObjectUtils::GetOrAddComponent<SkyboxController>(GetGameObject());
}

void SceneLightingController::ApplyLightSettings(const SceneLightingSettings& state)
{
    // With this off, the fog controller keeps its own values, but the colours, the sky's fog
    // update and the light below still follow the state.
    if (useDefaultFog)
    {
        FogController& fog = *fogController;
        fog.LinearFogBottom = state.LinearFogBottom;
        fog.LinearFogTop = state.LinearFogTop;
        fog.fogGradient = state.LinearFogTexture;
        fog.fogNoise = state.FogNoiseTexture;
        fog.fogNoiseHeight = state.FogNoiseHeight;
        fog.fogNoiseScale = state.FogNoiseScale;
        fog.fogNoiseSpeed = state.FogNoiseSpeed;
        fog.OceanFogHeight = state.OceanFogHeight;
        fog.OceanFogBlend = state.OceanFogBlend;
        fog.ProjectFogMult = state.ProjectionFogMultiplier;
    }
    engine::Shader::SetGlobalColor("QZX_GlobalHighlightColor", state.GlobalHighlightColor);
    engine::Shader::SetGlobalColor("QZX_GlobalShadowColor", state.GlobalShadowColor);
    engine::Shader::SetGlobalColor("QZX_OverworldFogColor", state.overWorldFogColor);
    skyboxController->UpdateFog();
    state.ApplySettings(directionalLight.Get());
}

void SceneLightingController::Init()
{
    EnsureCompanions();
    // A light that is already assigned is neither moved nor reparented.
    if (directionalLight)
        return;
    // The search goes from the controller's own children to a light in the scene, which must be
    // directional, and ends with making a new one.
    engine::Light* sun = GetComponentInChildren<engine::Light>(true);
    if (!sun)
    {
        engine::Light* any = engine::FindObjectOfType<engine::Light>();
        if (any && any->type == engine::LightType::Directional)
        {
            any->GetGameObject()->SetName("World Light");
            sun = any;
        }
    }
    if (!sun)
        sun = engine::GameObject::Create("World Light")->AddComponent<engine::Light>();
    directionalLight = sun;
    // Without a state the sun is kept but stays where it is.
    const SceneLightingSettings* state = settingsA.Get();
    if (!state)
        return;
    engine::Transform* placed = sun->GetTransform();
    placed->SetParent(GetTransform(), false);
    // An angle of (0, -1, 0) puts the sun at (0, 10, 0), and looking at the origin makes it shine
    // straight down. The angle must not be zero, or the sun would sit on its own target.
    placed->SetPosition(state->defaultLightAngle * kSunDistance);
    placed->LookAt(engine::Vector3(0.0f));
    // Sets up the light alone, without remaking the container's objects or raising the events.
    state->ApplySettings(sun);
}

}  // namespace holms
