/*
 * Runs three options rows that show a stored on/off choice on a toggle widget and pass the
 * player's picks back. Start registers a row with its panel's will-show event, where the row sets
 * whether its widget is visible, and OnDestroy undoes this only if Start ran. While a row is
 * enabled it listens to its toggle, and picks arrive in OnToggleChanged. The vibration row reads
 * the rumble manager's switch and writes to the saved preferences too; the others keep their
 * choice in the preferences alone.
 */
#include "ui/AddOptionsVibrationToggle.h"

#include "engine/input/InputMapping.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "input/RumbleManager.h"

namespace holms
{
namespace
{
// A reference into the active player's data, so a setter called on it changes that data and not a
// copy.
GamePreferences& Preferences()
{
    return Progression::activePlayerData().gamePreferences;
}

engine::GameObject* WidgetObject(const engine::Ref<MenuToggle>& toggle)
{
    MenuToggle* made = toggle.Get();
    return made ? made->GetGameObject() : nullptr;
}

// Records the panel in `listened` once the handler is added; without a panel nothing is recorded
// and the row gets no will-show calls.
template <class Row, class Handler>
void ListenToWillShow(Row* row, engine::Ref<CanvasGroupShowHideAnimator>& listened, Handler handler)
{
    if (CanvasGroupShowHideAnimator* panel = row->canvasParent.Get())
    {
        panel->OnWillShow.Add(row, handler);
        listened.Reset(panel);
    }
}

template <class Row, class Handler>
void StopListeningToWillShow(Row* row, engine::Ref<CanvasGroupShowHideAnimator>& listened, Handler handler)
{
    // Goes by the recorded panel and not by `canvasParent`, which may have been set to another
    // panel since. The handler must be the one that was added.
    if (CanvasGroupShowHideAnimator* panel = listened.Get())
        panel->OnWillShow.Remove(row, handler);
    listened.Reset();
}
}  // namespace

// --- Vibration ---------------------------------------------------------------------------------------

void AddOptionsVibrationToggle::Start()
{
    ShowState();
    engine::InputMapping::controllerConnected.Add(this, &AddOptionsVibrationToggle::OnControllerChanged);
    engine::InputMapping::controllerDisconnected.Add(this, &AddOptionsVibrationToggle::OnControllerChanged);
    ListenToWillShow(this, panelListenedTo, &AddOptionsVibrationToggle::EnsureVisibilityAndSelectionState);
    started = true;
}

void AddOptionsVibrationToggle::OnDestroy()
{
    // A row destroyed before its Start has registered nothing.
    if (!started)
        return;
    engine::InputMapping::controllerConnected.Remove(this, &AddOptionsVibrationToggle::OnControllerChanged);
    engine::InputMapping::controllerDisconnected.Remove(this,
                                                        &AddOptionsVibrationToggle::OnControllerChanged);
    StopListeningToWillShow(this, panelListenedTo,
                            &AddOptionsVibrationToggle::EnsureVisibilityAndSelectionState);
}

void AddOptionsVibrationToggle::OnEnable()
{
    // Shown before listening starts, so putting the state on the widget does not come back as a
    // pick.
    ShowState();
    ListenToToggle();
}

void AddOptionsVibrationToggle::OnDisable()
{
    StopListeningToToggle();
}

bool AddOptionsVibrationToggle::VibrationEnabled() const
{
    return RumbleManager::RumbleEnabled();
}

void AddOptionsVibrationToggle::VibrationEnabled(bool value)
{
    // Without a manager the switch stays as it is, but the preference below is still written. The
    // sample rumble comes after the switch is on, and turning off plays none.
    if (RumbleManager* rumble = RumbleManager::instance())
    {
        RumbleManager::RumbleEnabled(value);
        if (value)
            rumble->PlayOneShot(rumble->enableRumble);
    }
    // Before the data is loaded the preference is left alone, and an equal value is not written
    // again.
    if (Progression::IsDataLoaded() && Preferences().VibrationEnabled() != value)
        Preferences().VibrationEnabled(value);
}

void AddOptionsVibrationToggle::ShowState()
{
    ShowOption(VibrationEnabled() ? Enabled : Disabled);
}

void AddOptionsVibrationToggle::OnControllerChanged(engine::Controller* /*controller*/)
{
    EnsureVisibilityAndSelectionState();
}

void AddOptionsVibrationToggle::EnsureVisibilityAndSelectionState()
{
    MenuToggle* made = toggle.Get();
    if (!made)
        return;
    SetLabel(made->label.Get(), title);
    const bool supported = RumbleManager::IsRumbleSupportedOnPlatform();
    engine::GameObject* object = made->GetGameObject();
    // Compares the widget's own flag, so nothing more happens when visibility is already right.
    // Only a widget that reappears gets its state shown again, as it may have changed while
    // hidden.
    if (object->GetActiveSelf() == supported)
        return;
    object->SetActive(supported);
    if (supported)
        ShowState();
}

void AddOptionsVibrationToggle::OnToggleChanged(int index)
{
    // Only the Disabled index means off: with the defaults, 0 turns vibration on and 1 turns it
    // off.
    VibrationEnabled(index != Disabled);
}

// --- Controller sounds -------------------------------------------------------------------------------

void AddOptionsControllerSoundsToggle::Start()
{
    // The widget gets its state from this callback, once there is save data to read.
    Progression::AddCallbackWhenSaveDataIsReady(this, &AddOptionsControllerSoundsToggle::OnSaveDataReady);
    ListenToWillShow(this, panelListenedTo, &AddOptionsControllerSoundsToggle::HideWidget);
    started = true;
}

void AddOptionsControllerSoundsToggle::OnDestroy()
{
    if (!started)
        return;
    Progression::RemoveCallbackWhenSaveDataIsReady(this, &AddOptionsControllerSoundsToggle::OnSaveDataReady);
    StopListeningToWillShow(this, panelListenedTo, &AddOptionsControllerSoundsToggle::HideWidget);
}

void AddOptionsControllerSoundsToggle::OnSaveDataReady(PlayerSaveData& data)
{
    ShowOption(data.gamePreferences.ControllerSoundsEnabled() ? Enabled : Disabled);
}

void AddOptionsControllerSoundsToggle::HideWidget()
{
    // Controller sounds are not offered on this platform.
    if (engine::GameObject* object = WidgetObject(toggle))
        object->SetActive(false);
}

void AddOptionsControllerSoundsToggle::OnToggleChanged(int index)
{
    // A pick made before the data is loaded is dropped.
    if (Progression::IsDataLoaded())
        Preferences().ControllerSoundsEnabled(index != Disabled);
}

// --- Saved switches ----------------------------------------------------------------------------------

void AddOptionsTouchUIToggle::Start()
{
    ShowValue();
    ListenToWillShow(this, panelListenedTo, &AddOptionsTouchUIToggle::ShowWidgetIfValid);
    started = true;
}

void AddOptionsTouchUIToggle::OnDestroy()
{
    if (started)
        StopListeningToWillShow(this, panelListenedTo, &AddOptionsTouchUIToggle::ShowWidgetIfValid);
}

void AddOptionsTouchUIToggle::OnEnable()
{
    ShowValue();
    ListenToToggle();
}

bool AddOptionsTouchUIToggle::PlayerPreferenceValue() const
{
    const GamePreferences& preferences = Preferences();
    switch (prefValue)
    {
        case PlayerPrefsValue::Vibration:
            return preferences.VibrationEnabled();
        case PlayerPrefsValue::ControllerSFX:
            return preferences.ControllerSoundsEnabled();
        case PlayerPrefsValue::TouchUIVisibility:
            return preferences.TouchUIVisible();
    }
    return false;
}

void AddOptionsTouchUIToggle::PlayerPreferenceValue(bool value)
{
    GamePreferences& preferences = Preferences();
    switch (prefValue)
    {
        case PlayerPrefsValue::Vibration:
            preferences.VibrationEnabled(value);
            break;
        case PlayerPrefsValue::ControllerSFX:
            preferences.ControllerSoundsEnabled(value);
            break;
        case PlayerPrefsValue::TouchUIVisibility:
            preferences.TouchUIVisible(value);
            break;
    }
}

// Asked on every will-show, so the vibration answer can change from one show to the next; the
// other two are fixed.
bool AddOptionsTouchUIToggle::IsThisOptionValidOnThisPlatform() const
{
    switch (prefValue)
    {
        case PlayerPrefsValue::Vibration:
            return RumbleManager::IsRumbleSupportedOnPlatform();
        case PlayerPrefsValue::ControllerSFX:
            return false;
        case PlayerPrefsValue::TouchUIVisibility:
            return true;
    }
    return false;
}

void AddOptionsTouchUIToggle::ShowValue()
{
    ShowOption(PlayerPreferenceValue() ? Enabled : Disabled);
}

void AddOptionsTouchUIToggle::ShowWidgetIfValid()
{
    // Sets the flag both ways, so a widget hidden on one show can return on a later one.
    if (engine::GameObject* object = WidgetObject(toggle))
        object->SetActive(IsThisOptionValidOnThisPlatform());
}

void AddOptionsTouchUIToggle::OnToggleChanged(int index)
{
    PlayerPreferenceValue(index != Disabled);
}

}  // namespace holms
