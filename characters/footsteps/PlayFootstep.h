#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Plays footstep clips from a shuffled bag on two audio sources, one per foot: every clip is heard
/// once, in random order, before any repeats.
class PlayFootstep : public engine::Behaviour
{
public:
    /// Fills the bag with `clips`.
    void Start() override;

    /// Bound to the clip's animation events: foot 0 plays on `leftFootAudio`, 1 on `rightFootAudio`; any
    /// other index plays nothing (the clip is still used up).
    void OnFootstep(int footIndex);

    template <class V>
    void Fields(V& v)
    {
        v("clips", clips);
        v("leftFootAudio", leftFootAudio);
        v("rightFootAudio", rightFootAudio);
    }

    std::vector<engine::Ref<engine::AudioClip>> clips;
    /// The bag: clips not yet played this round.
    std::vector<engine::Ref<engine::AudioClip>> queued;
    engine::Ref<engine::AudioSource> leftFootAudio;
    engine::Ref<engine::AudioSource> rightFootAudio;
};

}  // namespace holms
