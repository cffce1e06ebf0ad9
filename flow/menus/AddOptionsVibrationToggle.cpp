/*
 * Option rows that tie an on/off switch to a player preference: vibration, controller sounds, and
 * one whose preference is chosen by prefValue. Each row reads its value to set the switch, and
 * OnToggleChanged writes the player's choice back. Visibility is handled separately, whenever the
 * panel is about to show, because an option may not be offered on the platform. Vibration differs
 * in that its live state sits in RumbleManager, with the saved preference kept in step.
 */
#include "flow/menus/AddOptionsVibrationToggle.h"

#include "engine/input/InputMapping.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/controls/RumbleManager.h"

namespace holms
{
namespace
{
GamePreferences& Preferences()
{
    // Returns a reference into the active player data, looked up on every call, so a setter used
    // on it changes the live preferences and not a copy.
    return Progression::activePlayerData().gamePreferences;
}

engine::GameObject* WidgetObject(const engine::Ref<MenuToggle>& toggle)
{
    MenuToggle* made = toggle.Get();
    // Null while the row has no toggle, which callers must check.
    return made ? made->GetGameObject() : nullptr;
}

}  // namespace

// --- Vibration ---------------------------------------------------------------------------------------

void AddOptionsVibrationToggle::Start()
{
    ShowState();
    engine::InputMapping::controllerConnected.Add(this, &AddOptionsVibrationToggle::OnControllerChanged);
    engine::InputMapping::controllerDisconnected.Add(this, &AddOptionsVibrationToggle::OnControllerChanged);
    // The handler also sets the label, so the text is renewed at each showing.
    ListenToWillShow(&AddOptionsVibrationToggle::EnsureVisibilityAndSelectionState);
}

void AddOptionsVibrationToggle::OnDestroy()
{
    // The subscriptions below are made in Start, so there is nothing to remove if it has not run.
    if (!started)
        return;
    engine::InputMapping::controllerConnected.Remove(this, &AddOptionsVibrationToggle::OnControllerChanged);
    engine::InputMapping::controllerDisconnected.Remove(this,
                                                        &AddOptionsVibrationToggle::OnControllerChanged);
    StopListeningToWillShow(&AddOptionsVibrationToggle::EnsureVisibilityAndSelectionState);
}

void AddOptionsVibrationToggle::OnEnable()
{
    ShowState();
    // Listening begins after the switch has been set, so setting it here is not taken for a choice
    // by the player.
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
    // With no rumble manager the live state and the pulse are skipped, but the preference below is
    // still saved.
    if (RumbleManager* rumble = RumbleManager::instance())
    {
        RumbleManager::RumbleEnabled(value);
        // Played only after rumble has been switched on, so the player feels the choice; switching
        // off plays nothing.
        if (value)
            rumble->PlayOneShot(rumble->enableRumble);
    }
    // Written only when the data is loaded and the value differs: choosing on when on is already
    // saved leaves the preferences untouched.
    if (Progression::IsDataLoaded() && Preferences().VibrationEnabled() != value)
        Preferences().VibrationEnabled(value);
}

void AddOptionsVibrationToggle::ShowState()
{
    ShowSwitch(VibrationEnabled());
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
    // Set before the early return below, so the label is renewed even when the visibility stays
    // the same.
    SetLabel(made->label.Get(), title);
    const bool supported = RumbleManager::IsRumbleSupportedOnPlatform();
    engine::GameObject* object = made->GetGameObject();
    // A visible widget with rumble supported stops here. A hidden one goes on to be switched on
    // and then has its state set.
    if (object->GetActiveSelf() == supported)
        return;
    object->SetActive(supported);
    // The rumble state may have changed while the widget was hidden, so the switch is set again.
    if (supported)
        ShowState();
}

void AddOptionsVibrationToggle::OnToggleChanged(int index)
{
    // Every index other than Disabled counts as on.
    VibrationEnabled(index != Disabled);
}

// --- Controller sounds -------------------------------------------------------------------------------

void AddOptionsControllerSoundsToggle::Start()
{
    // The saved value can be read only once the data is ready, so the switch is set from the
    // callback and not here.
    Progression::AddCallbackWhenSaveDataIsReady(this, &AddOptionsControllerSoundsToggle::OnSaveDataReady);
    ListenToWillShow(&AddOptionsControllerSoundsToggle::HideWidget);
}

void AddOptionsControllerSoundsToggle::OnDestroy()
{
    if (!started)
        return;
    // Removed with the same object and method it was added with, so the callback cannot reach a
    // destroyed row.
    Progression::RemoveCallbackWhenSaveDataIsReady(this, &AddOptionsControllerSoundsToggle::OnSaveDataReady);
    StopListeningToWillShow(&AddOptionsControllerSoundsToggle::HideWidget);
}

void AddOptionsControllerSoundsToggle::OnSaveDataReady(PlayerSaveData& data)
{
    ShowSwitch(data.gamePreferences.ControllerSoundsEnabled());
}

void AddOptionsControllerSoundsToggle::HideWidget()
{
    // Controller sounds are not offered on this platform.
    if (engine::GameObject* object = WidgetObject(toggle))
        object->SetActive(false);
}

void AddOptionsControllerSoundsToggle::OnToggleChanged(int index)
{
    // A change made before the save data is loaded is dropped.
    if (Progression::IsDataLoaded())
        Preferences().ControllerSoundsEnabled(index != Disabled);
}

// --- Saved switches ----------------------------------------------------------------------------------

void AddOptionsTouchUIToggle::Start()
{
    ShowValue();
    ListenToWillShow(&AddOptionsTouchUIToggle::ShowWidgetIfValid);
}

void AddOptionsTouchUIToggle::OnDestroy()
{
    // Nothing was subscribed if Start has not run.
    if (started)
        StopListeningToWillShow(&AddOptionsTouchUIToggle::ShowWidgetIfValid);
}

void AddOptionsTouchUIToggle::OnEnable()
{
    // The preference may have been changed elsewhere while the row was disabled, so the switch is
    // read afresh on each enable.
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
    // Reached only when prefValue matches none of the cases; such a row reads as off.
    return false;
}

void AddOptionsTouchUIToggle::PlayerPreferenceValue(bool value)
{
    GamePreferences& preferences = Preferences();
    // A prefValue that matches none of the cases changes nothing. A new preference needs a case
    // here, in the getter and in the platform check.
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

bool AddOptionsTouchUIToggle::IsThisOptionValidOnThisPlatform() const
{
    switch (prefValue)
    {
        case PlayerPrefsValue::Vibration:
            return RumbleManager::IsRumbleSupportedOnPlatform();
        case PlayerPrefsValue::ControllerSFX:
            // Agrees with the controller sounds row, which hides its widget at each showing.
            return false;
        case PlayerPrefsValue::TouchUIVisibility:
            return true;
    }
    return false;
}

void AddOptionsTouchUIToggle::ShowValue()
{
    ShowSwitch(PlayerPreferenceValue());
}

void AddOptionsTouchUIToggle::ShowWidgetIfValid()
{
    // Sets the widget either way, so one hidden earlier comes back if its option is valid.
    if (engine::GameObject* object = WidgetObject(toggle))
        object->SetActive(IsThisOptionValidOnThisPlatform());
}

void AddOptionsTouchUIToggle::OnToggleChanged(int index)
{
    // Goes through the setter, so the choice lands in whichever preference prefValue names.
    PlayerPreferenceValue(index != Disabled);
}

}  // namespace holms
