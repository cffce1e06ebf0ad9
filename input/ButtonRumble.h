#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace holms
{
/// Marks a menu button's clicks with the rumble manager's submit rumble.
class ButtonSubmitRumble : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
    }

    engine::Ref<engine::Button> button;

private:
    void OnClick();
};

/// Marks a cancel or back button's clicks with the rumble manager's cancel rumble.
class ButtonCancelRumble : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
    }

    engine::Ref<engine::Button> button;

private:
    void OnClick();
};

}  // namespace holms
