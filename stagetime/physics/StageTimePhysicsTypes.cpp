/*
 * Makes the recording assets and the components that play them known to the type registry.
 */
#include "stagetime/physics/StageTimePhysicsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/game/MeshData.h"
#include "stagetime/animation/SimpleStageTimeAnimator.h"
#include "stagetime/audio/StageTimeAudioEventPlayer.h"
#include "stagetime/particles/StageTimeParticles.h"
#include "stagetime/physics/MultiRecordedStageTimePhysicsData.h"
#include "stagetime/physics/RecordedStageTimePhysicsData.h"
#include "stagetime/physics/StageTimeClothPhysics.h"
#include "stagetime/physics/StageTimePhysics.h"
#include "stagetime/physics/StageTimePhysicsEvent.h"

namespace holms
{
void RegisterStageTimePhysicsTypes()
{
    // The two recording types are data assets because the players refer to them through Ref fields
    // instead of holding the poses themselves; the other three are components that sit on objects.
    // A new type here that content names needs its own line.
    REGISTER_DATA_ASSET(RecordedStageTimePhysicsData);
    REGISTER_DATA_ASSET(MultiRecordedStageTimePhysicsData);
    REGISTER_COMPONENT(StageTimePhysics);
    REGISTER_COMPONENT(StageTimeClothPhysics);
    // Played-back cloth meshes are stored as mesh data.
    REGISTER_COMPONENT(StageTimePhysicsEvent);
}

}  // namespace holms
