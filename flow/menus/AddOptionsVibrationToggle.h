#pragma once

#include "ui/options/AddOptionsToggle.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace engine
{
class Controller;
}

namespace holms
{
class PlayerSaveData;

/// The common part of the switch rows: the option indices of on and off and the panel whose will-show
/// refreshes the row.
class AddOptionsSwitchToggle : public AddOptionsToggle
{
public:
    template <class V>
    void Fields(V& v)
    {
        AddOptionsToggle::Fields(v);
        v("Enabled", Enabled);
        v("Disabled", Disabled);
        v("canvasParent", canvasParent);
    }

    int32_t Enabled = 0;
    int32_t Disabled = 1;
    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;

protected:
    /// Shows `Enabled` or `Disabled`.
    void ShowSwitch(bool on) { ShowOption(on ? Enabled : Disabled); }
    /// The will-show subscription, made at start and removed when destroyed.
    template <class Row>
    void ListenToWillShow(void (Row::*handler)())
    {
        if (CanvasGroupShowHideAnimator* panel = canvasParent.Get())
        {
            panel->OnWillShow.Add(static_cast<Row*>(this), handler);
            panelListenedTo.Reset(panel);
        }
        started = true;
    }
    template <class Row>
    void StopListeningToWillShow(void (Row::*handler)())
    {
        if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
            panel->OnWillShow.Remove(static_cast<Row*>(this), handler);
        panelListenedTo.Reset();
    }

    bool started = false;

private:
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

/// Controller vibration: the rumble manager's switch, kept in the saved preferences too. Shown only
/// while some controller of the player can vibrate.
class AddOptionsVibrationToggle : public AddOptionsSwitchToggle
{
public:
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    bool VibrationEnabled() const;
    void VibrationEnabled(bool value);
    void EnsureVisibilityAndSelectionState();

    template <class V>
    void Fields(V& v)
    {
        AddOptionsSwitchToggle::Fields(v);
        v("xboxOneVibrationTitle", xboxOneVibrationTitle);
    }

    /// Not used on this platform.
    LocalisedString xboxOneVibrationTitle;

protected:
    void OnToggleChanged(int index) override;

private:
    void ShowState();
    void OnControllerChanged(engine::Controller* controller);
};

/// Controller sounds: a saved switch that this platform does not offer (its widget hides on every show).
class AddOptionsControllerSoundsToggle : public AddOptionsSwitchToggle
{
public:
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override { ListenToToggle(); }
    void OnDisable() override { StopListeningToToggle(); }

protected:
    void OnToggleChanged(int index) override;

private:
    void OnSaveDataReady(PlayerSaveData& data);
    void HideWidget();
};

/// One of three saved switches of the player's preferences, chosen by `prefValue`.
class AddOptionsTouchUIToggle : public AddOptionsSwitchToggle
{
public:
    enum class PlayerPrefsValue : int32_t
    {
        Vibration = 0,
        ControllerSFX = 1,
        TouchUIVisibility = 2,
    };

    void Start() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override { StopListeningToToggle(); }

    /// False (and nothing written) for a value outside the three.
    bool PlayerPreferenceValue() const;
    void PlayerPreferenceValue(bool value);
    bool IsThisOptionValidOnThisPlatform() const;

    template <class V>
    void Fields(V& v)
    {
        AddOptionsSwitchToggle::Fields(v);
        v("prefValue", prefValue);
    }

    PlayerPrefsValue prefValue = PlayerPrefsValue::TouchUIVisibility;

protected:
    void OnToggleChanged(int index) override;

private:
    void ShowValue();
    void ShowWidgetIfValid();
};
ENUM_NAMES(AddOptionsTouchUIToggle::PlayerPrefsValue, Vibration, ControllerSFX, TouchUIVisibility)

}  // namespace holms
