/*
 * Draws clips at random from a bag that empties as it is used, and plays each on the source of the
 * foot that stepped.
 */
#include "characters/footsteps/PlayFootstep.h"

#include "engine/random/Random.h"

namespace holms
{
void PlayFootstep::Start()
{
    queued = clips;
}

void PlayFootstep::OnFootstep(int footIndex)
{
    if (queued.empty())
        queued = clips;
    // Still empty after a refill means `clips` itself is empty, and the pick below needs at least
    // one entry.
    if (queued.empty())
        return;
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(queued.size())));
    engine::AudioClip* clip = queued[pick].Get();
    queued.erase(queued.begin() + static_cast<std::ptrdiff_t>(pick));
    engine::AudioSource* source = footIndex == 0   ? leftFootAudio.Get()
                                  : footIndex == 1 ? rightFootAudio.Get()
                                                   : nullptr;
    if (!source || !clip)
        return;
    source->SetClip(clip);
    source->Play();
}

}  // namespace holms
