#pragma once

#include "ui/AddOptionsToggle.h"
#include "ui/CanvasGroupShowHideAnimator.h"

namespace engine
{
class Controller;
}

namespace holms
{
class PlayerSaveData;

/// Controller vibration: the rumble manager's switch, kept in the saved preferences too. Shown only
/// while some controller of the player can vibrate.
class AddOptionsVibrationToggle : public AddOptionsToggle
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
        AddOptionsToggle::Fields(v);
        v("Enabled", Enabled);
        v("Disabled", Disabled);
        v("xboxOneVibrationTitle", xboxOneVibrationTitle);
        v("canvasParent", canvasParent);
    }

    int32_t Enabled = 0;
    int32_t Disabled = 1;
    LocalisedString xboxOneVibrationTitle;
    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;

protected:
    void OnToggleChanged(int index) override;

private:
    void ShowState();
    void OnControllerChanged(engine::Controller* controller);

    bool started = false;
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

/// Controller sounds: a saved switch that this platform does not offer (its widget hides on every show).
class AddOptionsControllerSoundsToggle : public AddOptionsToggle
{
public:
    void Start() override;
    void OnDestroy() override;
    void OnEnable() override { ListenToToggle(); }
    void OnDisable() override { StopListeningToToggle(); }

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
    void OnToggleChanged(int index) override;

private:
    void OnSaveDataReady(PlayerSaveData& data);
    void HideWidget();

    bool started = false;
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

/// One of three saved switches of the player's preferences, chosen by `prefValue`.
class AddOptionsTouchUIToggle : public AddOptionsToggle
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
        AddOptionsToggle::Fields(v);
        v("Enabled", Enabled);
        v("Disabled", Disabled);
        v("canvasParent", canvasParent);
        v("prefValue", prefValue);
    }

    int32_t Enabled = 0;
    int32_t Disabled = 1;
    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;
    PlayerPrefsValue prefValue = PlayerPrefsValue::TouchUIVisibility;

protected:
    void OnToggleChanged(int index) override;

private:
    void ShowValue();
    void ShowWidgetIfValid();

    bool started = false;
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};
ENUM_NAMES(AddOptionsTouchUIToggle::PlayerPrefsValue, Vibration, ControllerSFX, TouchUIVisibility)

}  // namespace holms
