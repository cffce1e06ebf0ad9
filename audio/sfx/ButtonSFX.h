/*
 * Pairs a UI button with a sound trigger, both exposed to content through Fields; the trigger
 * starts out as a Play of the ButtonPress group.
 */
#pragma once

#include "audio/sfx/SFXGroupTrigger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace holms
{
/// Sounds a UI button's clicks.
class ButtonSFX : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("button", button);
        v("onClick", onClick);
    }

    engine::Ref<engine::Button> button;
    SFXGroupTrigger onClick{"ButtonPress", SFXEventType::Play, 1.0f, 0.0f};

private:
    void OnClicked();
};

}  // namespace holms
