#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "input/InputStyle.h"
#include "input/SwitchControllerAppletButton.h"

namespace engine
{
class Controller;
}

namespace holms
{
/// Tracks which kind of controller the player uses and publishes it as the active input style; each
/// style change hands the input manager that style's scrub sensitivity curve.
class ActiveControllerUI : public engine::Behaviour
{
public:
    ActiveControllerUI();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static InputStyle activeInputStyle() { return _activeInputStyle; }
    /// Raises `OnControlStyleDidChange` when the style changes.
    static void activeInputStyle(InputStyle value);
    static InputStyle GetActiveInput() { return _activeInputStyle; }

    /// The curve for Switch styles is the third, for touch the fourth, for every other style the first;
    /// with fewer curves the last one serves, and with none the straight line.
    engine::AnimationCurve GetAxisSensitivityCurve(InputStyle style) const;
    /// `Touch` for none or anything that is not a pad or the external keyboard (the physical keyboard
    /// included); an Xbox pad by name, any other pad as a PlayStation 4 pad.
    static InputStyle GetStyleOfJoyStick(const engine::Controller* controller);
    static InputStyle GetSwitchActiveInput() { return InputStyle::Unknown; }

    template <class V>
    void Fields(V& v)
    {
        v("horizontalAxisSensitivity", horizontalAxisSensitivity);
        v("editorOverrideHack", editorOverrideHack);
    }

    static inline InputStyle lastActiveInput = InputStyle::Unknown;
    static inline InputStyle activeJoystick = InputStyle::Unknown;
    static inline engine::Event<InputStyle> OnControlStyleDidChange;

    static constexpr int SWITCH_TIMEOUT = 5;
    /// Nintendo Switch settings that this build does not read.
    float switchInputTimeout = 0.0f;
    SwitchControllerAppletButton::RequestData switchAppletData = {.playerCountMin = 1,
                                                                  .playerCountMax = 1,
                                                                  .enableTakeOverConnection = true,
                                                                  .enableLeftJustify = true,
                                                                  .enablePermitJoyDual = true,
                                                                  .enableSingleMode = true};

    std::vector<engine::AnimationCurve> horizontalAxisSensitivity;
    /// Replaces the detected style when not `Unknown`.
    InputStyle editorOverrideHack = InputStyle::Unknown;

private:
    void OnStyleChanged(InputStyle style);
    void OnLastActiveControllerChanged(engine::Controller* controller);
    static InputStyle GetBestStyle();

    static inline InputStyle _activeInputStyle = InputStyle::Unknown;
    bool subscribed = false;
};

}  // namespace holms
