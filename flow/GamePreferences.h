#pragma once

#include <cstdint>

#include "engine/event/Event.h"

namespace holms
{
/// The player's saved volumes and switches. Writing a different value stores it and raises
/// `OnDataChanged` (which leads to a save); writing the stored value does nothing. Floats compare
/// exactly. Part of the save document.
class GamePreferences
{
public:
    float MusicVolume() const { return musicVolume; }
    void MusicVolume(float value) { Change(musicVolume, value); }
    float SoundVolume() const { return soundVolume; }
    void SoundVolume(float value) { Change(soundVolume, value); }
    bool VibrationEnabled() const { return vibrationEnabled; }
    void VibrationEnabled(bool value) { Change(vibrationEnabled, value); }
    bool ControllerSoundsEnabled() const { return controllerSoundsEnabled; }
    void ControllerSoundsEnabled(bool value) { Change(controllerSoundsEnabled, value); }
    bool TouchUIVisible() const { return touchUIVisible; }
    void TouchUIVisible(bool value) { Change(touchUIVisible, value); }

    template <class V>
    void Fields(V& v)
    {
        v("musicVolume", musicVolume);
        v("soundVolume", soundVolume);
        v("vibrationEnabled", vibrationEnabled);
        v("controllerSoundsEnabled", controllerSoundsEnabled);
        v("touchUIVisible", touchUIVisible);
        v("rumbleDebuggery", rumbleDebuggery);
    }

    /// The device's own preferences win over a cloud copy: nothing is taken from `remote`.
    void MergeRemoteData(const GamePreferences& /*remote*/) {}
    /// Brings volumes read from outside into 0 .. 1 (a damaged value reads as the default 1), logging
    /// what was corrected, so that nothing unplayable reaches the mixer.
    void OnAfterDeserialize();

    /// Not saved.
    engine::Event<> OnDataChanged;

private:
    template <class T>
    void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        OnDataChanged.Raise();
    }

    float musicVolume = 1.0f;
    float soundVolume = 1.0f;
    bool vibrationEnabled = true;
    bool controllerSoundsEnabled = true;
    bool touchUIVisible = true;
    int32_t rumbleDebuggery = 0;
};

}  // namespace holms
