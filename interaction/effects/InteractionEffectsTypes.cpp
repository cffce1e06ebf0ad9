/*
 * Makes the components for lightning, particles, lighting overrides and screen effects known to
 * the type registry, together with one data asset and one named message. The headers included
 * above supply the classes, some of them several at a time, so a new class in one of those headers
 * still needs its own line here.
 */
#include "interaction/effects/InteractionEffectsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "interaction/effects/ConsoleTV.h"
#include "interaction/effects/InteractionDistortEffect.h"
#include "interaction/effects/LightingOverrides.h"
#include "interaction/effects/Lightning.h"
#include "interaction/effects/NoiseWander.h"
#include "interaction/effects/ParticleComponents.h"
#include "interaction/effects/SweetSpotParticles.h"

namespace holms
{
void RegisterInteractionEffectsTypes()
{
    REGISTER_COMPONENT(LightningChain);
    REGISTER_COMPONENT(LightningBuildup);
    REGISTER_COMPONENT(PerParticleDistanceGradient);
    REGISTER_COMPONENT(ParticleCloudColour);
    REGISTER_COMPONENT(ParticleCloudColourLerp);
    REGISTER_COMPONENT(SetChildCloudAlpha);
    REGISTER_COMPONENT(TriggerParticleSystem);
    REGISTER_COMPONENT(BlueprintParticles);
    REGISTER_COMPONENT(ParticleLoopPrewarm);
    REGISTER_COMPONENT(ParticlePoolManager);
    REGISTER_COMPONENT(TrailRendererLocal);
    REGISTER_COMPONENT(SceneLightingHardwareController);
    REGISTER_COMPONENT(OverrideSceneLightDirection);
    REGISTER_COMPONENT(OceanMaterialOverride);
    REGISTER_COMPONENT(OverrideLightColour);
    REGISTER_COMPONENT(OverrideSpriteColour);
    REGISTER_COMPONENT(OverrideParticleColour);
    REGISTER_COMPONENT(SunAnimator);
    REGISTER_COMPONENT(LightController);
    REGISTER_COMPONENT(AmbientLightController);
    // The one entry registered as a data asset; the others are components.
    REGISTER_DATA_ASSET(LightmappingSettingsData);
    REGISTER_COMPONENT(InteractionDistortEffect);
    REGISTER_COMPONENT(SweetSpotParticles);
    REGISTER_COMPONENT(ConsoleTV);
    // Binds the name to the method, so ConsoleTV can be told of the light by a message string. The
    // string stays the key even if the method is renamed.
    engine::Messages::Register<ConsoleTV>("LightCollected", &ConsoleTV::LightCollected);
    REGISTER_COMPONENT(NoiseWander);
}

}  // namespace holms
