/*
 * Answers questions about one level from two sources: the active player's save data for progress,
 * and the owning memory for its position. Nothing is cached, so results follow the save and the
 * memory's list. Constructing a level also hooks up the camera rig's framing reader.
 */
#include "flow/levels/HolmData.h"

#include "camera/rig/GameCamera.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/levels/HolmUtils.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/scenes/SceneNameUtils.h"

namespace holms
{
namespace
{
GameCamera::LevelFraming ReadLevelFraming(const HolmData& holm)
{
    // Hands out pointers into the asset, so the result must not outlive the level.
    return {&holm, holm.holmName, &holm.portraitCameraSettings};
}
}  // namespace

HolmData::HolmData()
{
    // The rig sits below the levels' data and cannot read it itself. Setting the reader here rather than
    // at start-up means that no level can reach the rig before it.
    GameCamera::readLevelFraming = &ReadLevelFraming;
}

void HolmData::memory(MemorySequenceData* value)
{
    _memory = engine::Ref<MemorySequenceData>(value);
}

bool HolmData::IsComplete() const
{
    return Progression::activePlayerData().IsComplete(this);
}

void HolmData::IsComplete(bool value)
{
    if (value)
        Progression::activePlayerData().SetComplete(this);
}

bool HolmData::IsUnlocked() const
{
    // Ids ascend in play order, so one comparison is enough: 2010 follows 1090, so a highest
    // completed id of 1090 unlocks it and 1020 does not.
    return Progression::activePlayerData().gameProgression.HighestLevelCompleted() >=
           static_cast<int32_t>(HolmUtils::GetPreviousHolm(holmId));
}

bool HolmData::IsDiscovered() const
{
    return Progression::activePlayerData().IsDiscovered(this);
}

int32_t HolmData::GetHolmIndex() const
{
    const MemorySequenceData* owner = memory();
    return owner ? owner->GetHolmNumber(this) : -1;
}

int32_t HolmData::GetHolmIndexForAnim() const
{
    const MemorySequenceData* owner = memory();
    if (!owner)
        return -1;
    // Answered before the list arithmetic, so it holds whether or not the snapshot is also listed.
    if (owner->snapshot.Get() == this)
        return 3;
    // With three ordinary levels listed, indices 0, 1, 2 stay 0, 1, 2; with two, they become 1, 2.
    // A snapshot listed fourth raises the count to 4, so the increment below brings index 2 back
    // from 1 to 2.
    int32_t index = GetHolmIndex() - owner->GetHolmCount() + 3;
    if (owner->LastListedIsSnapshot())
        ++index;
    return index;
}

int32_t HolmData::CountRemainingLevelsInSequence() const
{
    const MemorySequenceData* owner = memory();
    // The first of three levels gives 3 - 0 - 1 = 2. An unlisted level has index -1 and so gets
    // the full count.
    return owner ? owner->GetHolmCount() - GetHolmIndex() - 1 : 0;
}

bool HolmData::IsValid() const
{
    if (!sceneRef.IsValid())
        return false;
    const std::string& scene = sceneRef.sceneName;
    return GetName() == SceneNameUtils::ReplaceAll(scene, "Holm_", "HolmData_") &&
           holmName == SceneNameUtils::ReplaceAll(scene, "Holm_", "");
}

std::string HolmData::ToString(const HolmData* holm)
{
    return holm ? holm->ToString() : "null";
}

bool HolmDataUtils::IsSnapshot(const HolmData* holm)
{
    if (!holm)
        return false;
    const MemorySequenceData* owner = holm->memory();
    return owner && owner->snapshot.Get() == holm;
}

}  // namespace holms
