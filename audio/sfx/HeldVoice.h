#pragma once

#include <optional>

#include "engine/audio/SoundBank.h"

namespace holms
{
/// A sound player's running voice, kept to stop or shape later. A play that started nothing leaves it
/// empty; stopping and volume writes skip a missing voice.
struct HeldVoice
{
    /// Keeps the play call's result, replacing any earlier one (which keeps playing).
    void Hold(std::optional<engine::PlaySoundResult> result) { held = std::move(result); }
    /// A result is held (with or without a live voice).
    bool IsHeld() const { return held.has_value(); }
    bool HasVoice() const;
    /// Stops the voice at once and forgets it.
    void Stop();
    /// The voice plays at `fraction` of its start volume.
    void SetVolume(float fraction) const;

    std::optional<engine::PlaySoundResult> held;
};

}  // namespace holms
