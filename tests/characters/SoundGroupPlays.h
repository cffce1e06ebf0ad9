#pragma once

// Counting what the sound bank played, for tests of sound players.

#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"

namespace holms::test
{
/// Plays so far per sound group, for the groups that played at all.
inline std::map<std::string, int> SoundGroupPlays()
{
    std::map<std::string, int> plays;
    for (const std::string& name : engine::SoundBank::RuntimeSoundGroupNames())
    {
        int count = 0;
        for (engine::SoundGroupVariation* voice : engine::SoundBank::GrabGroup(name)->GetVariations())
            count += voice->VarAudio()->GetPlayCount();
        if (count > 0)
            plays[name] = count;
    }
    return plays;
}

}  // namespace holms::test
