/*
 * Ties the group's entry in the sound bank to this component's life, and looks its voices up
 * afresh on request.
 */
#include "engine/audio/SoundGroup.h"

#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroupVariation.h"

namespace engine
{
void SoundGroup::Awake()
{
    SoundBank::RegisterGroup(this);
}

void SoundGroup::OnDestroy()
{
    SoundBank::UnregisterGroup(this);
}

std::vector<SoundGroupVariation*> SoundGroup::GetVariations() const
{
    return GetComponentsInChildren<SoundGroupVariation>(true);
}

}  // namespace engine
