/*
 * Enters the stage-time particle types in the type registry through a single function, one entry
 * per type. Each entry uses the macro for its kind, and each type's header is included above.
 */
#include "stagetime/particles/StageTimeParticlesTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/particles/EmissionToggleTimeParticles.h"
#include "stagetime/particles/LoopingParticlesSyncTimeHack.h"
#include "stagetime/particles/LoopingStageTimeParticles.h"
#include "stagetime/particles/LoopingStageTimeParticlesVariableSpeed.h"
#include "stagetime/particles/ParticleAnimControl.h"
#include "stagetime/particles/ParticleTimeToggle.h"
#include "stagetime/particles/RecordedLoopingStageTimeParticles.h"
#include "stagetime/particles/RecordedParticleLoop.h"
#include "stagetime/particles/ScaleParticleSpeedOverStageTime.h"
#include "stagetime/particles/SceneTriggerParticles.h"
#include "stagetime/particles/StageTimeParticles.h"

namespace holms
{
void RegisterStageTimeParticlesTypes()
{
    REGISTER_COMPONENT(StageTimeParticles);
    REGISTER_COMPONENT(EmissionToggleTimeParticles);
    REGISTER_COMPONENT(ParticleTimeToggle);
    REGISTER_COMPONENT(SceneTriggerParticles);
    REGISTER_COMPONENT(LoopingStageTimeParticles);
    REGISTER_COMPONENT(LoopingStageTimeParticlesVariableSpeed);
    REGISTER_COMPONENT(ScaleParticleSpeedOverStageTime);
    REGISTER_COMPONENT(LoopingParticlesSyncTimeHack);
    REGISTER_COMPONENT(RecordedLoopingStageTimeParticles);
    // This one derives from DataAsset, not Behaviour or Component, so it takes the data asset
    // macro. RecordedLoopingStageTimeParticles refers to it through recordedLoop. The frames it
    // holds are plain values written through its Fields, and they have no entry of their own.
    REGISTER_DATA_ASSET(RecordedParticleLoop);
    REGISTER_COMPONENT(ParticleAnimControl);
}

}  // namespace holms
