#pragma once

#include <string>

#include "audio/VolumeType.h"
#include "engine/ui/Slider.h"
#include "ui/options/AddOptionsComponent.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/widgets/MenuSlider.h"

namespace holms
{
/// A volume row: the slider's normalised value is the audio manager's volume of `volType`. Moving it
/// writes the volume (muting the sound groups at 0), with a sound and a rumble for each direction;
/// the panel's will-show moves it silently to the current volume.
class AddOptionsVolumeSlider : public AddOptionsComponent
{
public:
    void OnEnable() override;
    void OnDisable() override;
    engine::Selectable* AddToMenu(engine::Transform* container) override;
    engine::Selectable* GetSelectable() override;

    /// 0 without an audio manager.
    float Volume() const;
    void Volume(float value);
    bool Muted() const;
    void Muted(bool value);
    /// Shows the current volume without the change sounds.
    void SetSliderQuietly();
    void PlayVolumeChangedSound(const std::string& name) const;

    template <class V>
    void Fields(V& v)
    {
        v("parentPanel", parentPanel);
        v("titleString", titleString);
        v("sliderBlueprint", sliderBlueprint);
        v("slider", slider);
        v("volType", volType);
        v("soundsEnabled", soundsEnabled);
        v("sfx_increaseVolume", sfx_increaseVolume);
        v("sfx_decreaseVolume", sfx_decreaseVolume);
    }

    engine::Ref<CanvasGroupShowHideAnimator> parentPanel;
    LocalisedString titleString;
    engine::Ref<engine::Blueprint> sliderBlueprint;
    engine::Ref<MenuSlider> slider;
    VolumeType volType = VolumeType::MUSIC;
    bool soundsEnabled = true;
    std::string sfx_increaseVolume;
    std::string sfx_decreaseVolume;

private:
    engine::Slider* Widget() const;
    void OnSliderValueChanged(float value);

    engine::Ref<engine::Slider> listenedTo;
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

/// A slider of a panel that holds one directly: the volume of `volType`, with no sound or rumble.
class MenuUIVolumeSlider : public engine::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    float Volume() const;
    void Volume(float value);
    bool Muted() const;
    void Muted(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("slider", slider);
        v("volType", volType);
        v("parentPanel", parentPanel);
    }

    engine::Ref<engine::Slider> slider;
    VolumeType volType = VolumeType::MUSIC;
    engine::Ref<CanvasGroupShowHideAnimator> parentPanel;

private:
    void OnValueChanged(float value);
    void ShowVolume();

    engine::Ref<engine::Slider> listenedTo;
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

}  // namespace holms
