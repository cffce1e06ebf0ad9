/*
 * Keeps two kinds of volume slider and the audio manager in step. While enabled, each listens to
 * its slider, whose movement is written to the manager, and to its panel's will-show event, which
 * sets the slider from the manager again. Both go through the same small helpers, which do
 * nothing, or answer 0 or false, when there is no manager. The options row adds a sound and a
 * rumble that depend on the direction; the menu slider writes without either.
 */
#include "audio/AddOptionsVolumeSlider.h"

#include "audio/AudioManager.h"
#include "engine/audio/SoundBank.h"
#include "engine/math/Mathf.h"
#include "flow/controls/RumbleManager.h"

namespace holms
{
namespace
{
float ManagerVolume(VolumeType type)
{
    const AudioManager* audio = AudioManager::instance();
    return audio ? audio->GetVolume(type) : 0.0f;
}

void SetManagerVolume(VolumeType type, float value)
{
    if (AudioManager* audio = AudioManager::instance())
        audio->SetVolume(type, value);
}

bool ManagerMuted(VolumeType type)
{
    const AudioManager* audio = AudioManager::instance();
    return audio && audio->IsMute(type);
}

void SetManagerMuted(VolumeType type, bool value)
{
    if (AudioManager* audio = AudioManager::instance())
        audio->SetMuted(type, value);
}

// Takes a pointer to a member so that a caller can name the rumble file without having a manager;
// the member is read after the instance is known to exist.
void PlayRumble(const engine::Ref<RumbleFile> RumbleManager::*file)
{
    if (RumbleManager* rumble = RumbleManager::instance())
        rumble->PlayOneShot(rumble->*file);
}
}  // namespace

void AddOptionsVolumeSlider::OnEnable()
{
    if (engine::Slider* widget = Widget())
    {
        widget->onValueChanged.Add(this, &AddOptionsVolumeSlider::OnSliderValueChanged);
        // Remembers the widget that was subscribed to, because `slider` may refer to another row
        // by the time OnDisable runs and the handler has to be removed from this one.
        listenedTo.Reset(widget);
    }
    if (CanvasGroupShowHideAnimator* panel = parentPanel.Get())
    {
        panel->OnWillShow.Add(this, &AddOptionsVolumeSlider::SetSliderQuietly);
        panelListenedTo.Reset(panel);
    }
}

void AddOptionsVolumeSlider::OnDisable()
{
    if (engine::Slider* widget = listenedTo.Get())
        widget->onValueChanged.Remove(this, &AddOptionsVolumeSlider::OnSliderValueChanged);
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &AddOptionsVolumeSlider::SetSliderQuietly);
    listenedTo.Reset();
    panelListenedTo.Reset();
}

engine::Selectable* AddOptionsVolumeSlider::AddToMenu(engine::Transform* container)
{
    // The widget is looked up after Remake, so the result belongs to the row that `slider` refers
    // to by then, or is null if there is none.
    Remake(slider, sliderBlueprint, container, titleString);
    return Widget();
}

engine::Selectable* AddOptionsVolumeSlider::GetSelectable()
{
    return Widget();
}

engine::Slider* AddOptionsVolumeSlider::Widget() const
{
    const MenuSlider* row = slider.Get();
    return row ? row->slider.Get() : nullptr;
}

float AddOptionsVolumeSlider::Volume() const
{
    return ManagerVolume(volType);
}

void AddOptionsVolumeSlider::Volume(float value)
{
    SetManagerVolume(volType, value);
}

bool AddOptionsVolumeSlider::Muted() const
{
    return ManagerMuted(volType);
}

void AddOptionsVolumeSlider::Muted(bool value)
{
    SetManagerMuted(volType, value);
}

void AddOptionsVolumeSlider::SetSliderQuietly()
{
    // The previous setting is saved and put back instead of being set to true, so a row whose
    // sounds are switched off stays silent afterwards.
    const bool sounds = soundsEnabled;
    soundsEnabled = false;
    if (engine::Slider* widget = Widget())
        widget->SetNormalizedValue(Volume());
    soundsEnabled = sounds;
}

void AddOptionsVolumeSlider::PlayVolumeChangedSound(const std::string& name) const
{
    if (soundsEnabled && !name.empty())
        engine::SoundBank::PlaySoundAndForget(name, 1.0f);
}

void AddOptionsVolumeSlider::OnSliderValueChanged(float /*value*/)
{
    const engine::Slider* widget = Widget();
    if (!widget)
        return;
    const float v = widget->GetNormalizedValue();
    // Mute follows the position on each change, before the volumes are compared, so leaving 0 also
    // unmutes.
    Muted(engine::Mathf::Approximately(v, 0.0f));
    // The direction comes from comparing with the stored volume. With 0.5 stored, moving to 0.8
    // writes 0.8 with the increase sound, and moving to 0 mutes and writes 0 with the decrease
    // sound. An equal value, as when the slider is set from the manager, does neither.
    const float current = Volume();
    if (v > current)
    {
        Volume(v);
        PlayVolumeChangedSound(sfx_increaseVolume);
        PlayRumble(&RumbleManager::menuSliderUp);
    }
    else if (v < current)
    {
        Volume(v);
        PlayVolumeChangedSound(sfx_decreaseVolume);
        PlayRumble(&RumbleManager::menuSliderDown);
    }
}

void MenuUIVolumeSlider::OnEnable()
{
    // Shown before the handler is added, so this first update is not written back to the manager.
    ShowVolume();
    if (engine::Slider* widget = slider.Get())
    {
        widget->onValueChanged.Add(this, &MenuUIVolumeSlider::OnValueChanged);
        listenedTo.Reset(widget);
    }
    if (CanvasGroupShowHideAnimator* panel = parentPanel.Get())
    {
        panel->OnWillShow.Add(this, &MenuUIVolumeSlider::ShowVolume);
        panelListenedTo.Reset(panel);
    }
}

void MenuUIVolumeSlider::OnDisable()
{
    if (engine::Slider* widget = listenedTo.Get())
        widget->onValueChanged.Remove(this, &MenuUIVolumeSlider::OnValueChanged);
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &MenuUIVolumeSlider::ShowVolume);
    listenedTo.Reset();
    panelListenedTo.Reset();
}

void MenuUIVolumeSlider::ShowVolume()
{
    if (engine::Slider* widget = slider.Get())
        widget->SetNormalizedValue(Volume());
}

float MenuUIVolumeSlider::Volume() const
{
    return ManagerVolume(volType);
}

void MenuUIVolumeSlider::Volume(float value)
{
    SetManagerVolume(volType, value);
}

bool MenuUIVolumeSlider::Muted() const
{
    return ManagerMuted(volType);
}

void MenuUIVolumeSlider::Muted(bool value)
{
    SetManagerMuted(volType, value);
}

void MenuUIVolumeSlider::OnValueChanged(float /*value*/)
{
    const engine::Slider* widget = slider.Get();
    if (!widget)
        return;
    Muted(engine::Mathf::Approximately(widget->GetNormalizedValue(), 0.0f));
    Volume(widget->GetNormalizedValue());
}

}  // namespace holms
