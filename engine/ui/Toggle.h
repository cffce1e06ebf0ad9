#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine
{
/// An on/off UI control. A submit or click flips it (`Press`).
class Toggle : public Selectable
{
public:
    bool GetIsOn() const { return isOn; }
    /// Raises `onValueChanged` when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { isOn = value; }
    /// Flips the toggle when it is active, enabled and interactable; false when it refused.
    bool Press();

    template <class V>
    void Fields(V& v)
    {
        Selectable::Fields(v);
        v("isOn", isOn);
    }

    bool isOn = true;
    Event<bool> onValueChanged;
};

}  // namespace engine
