#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "input/CreatePlatformControllerGUI.h"

namespace holms
{
/// The button that opens the Nintendo Switch controller applet. This build has no applet: the button
/// hides itself and its click does nothing.
class SwitchControllerAppletButton : public engine::Behaviour
{
public:
    /// What the applet is asked for.
    struct RequestData
    {
        uint8_t playerCountMin = 1;
        uint8_t playerCountMax = 1;
        bool enableTakeOverConnection = true;
        bool enableLeftJustify = true;
        bool enablePermitJoyDual = true;
        bool enableSingleMode = false;

        template <class V>
        void Fields(V& v)
        {
            v("playerCountMin", playerCountMin);
            v("playerCountMax", playerCountMax);
            v("enableTakeOverConnection", enableTakeOverConnection);
            v("enableLeftJustify", enableLeftJustify);
            v("enablePermitJoyDual", enablePermitJoyDual);
            v("enableSingleMode", enableSingleMode);
        }
    };

    /// Hides the target button's object.
    void Start() override;
    static bool ShouldBeEnabled() { return false; }
    void OnClick() {}

    template <class V>
    void Fields(V& v)
    {
        v("targetButton", targetButton);
        v("platformGUI", platformGUI);
        v("data", data);
    }

    engine::Ref<engine::Button> targetButton;
    engine::Ref<CreatePlatformControllerGUI> platformGUI;
    RequestData data;
};

}  // namespace holms
