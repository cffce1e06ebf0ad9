#pragma once

#include "engine/core/Ref.h"
#include "input/RumbleFile.h"
#include "input/RumbleNoisePlayer.h"
#include "input/VibrationSample.h"

namespace holms
{
/// Plays one rumble file: its owner moves `playbackHead` (seconds) and reads the sample there. The
/// noise moves only when samples are taken.
class RumbleFilePlayer
{
public:
    RumbleFilePlayer() = default;
    /// The noise of each channel is copied from the file as it is now.
    explicit RumbleFilePlayer(RumbleFile* file);

    /// The file's duration; 0 once the file is gone.
    float Duration() const;
    /// The file lasts longer than 0 seconds and the head is within 0..duration.
    bool IsCurrentSampleValid() const;
    /// The sample at the head: the channels' values with their noise added, the amplitudes scaled by
    /// `volume`, everything clamped. The player's own sample, valid until the next call; a reset sample
    /// once the file is gone.
    const VibrationSample& GetCurrentValue();

    engine::Ref<RumbleFile> rumbleFile;
    RumbleNoisePlayer ampNoise;
    RumbleNoisePlayer loAmpNoise;
    RumbleNoisePlayer hiAmpNoise;
    RumbleNoisePlayer loFreqNoise;
    RumbleNoisePlayer hiFreqNoise;
    VibrationSample vibrationSample;
    /// Scales the amplitudes, not the frequencies.
    float volume = 1.0f;
    /// Seconds of playback.
    float playbackHead = 0.0f;
};

}  // namespace holms
