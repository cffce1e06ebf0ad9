#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/TouchController.h"
#include "engine/ui/PointerHandlers.h"

namespace engine
{
/// The input-mapping package's on-screen button: while a finger holds it, one button of its touch
/// controller's custom controller reads as pressed, so the mapping's bindings turn it into an action.
/// A selectable on the same object that is not interactable (or sits in a group that refuses
/// interaction) keeps it from taking the finger.
class TouchButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler
{
public:
    /// Lets go of the button.
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    bool IsPressed() const { return pressed; }

    template <class V>
    void Fields(V& v)
    {
        v("touchController", touchController);
        v("buttonId", buttonId);
    }

    Ref<TouchController> touchController;
    /// The custom controller's button element; -1 names none.
    int buttonId = -1;

private:
    void Write(bool value);

    bool pressed = false;
};

}  // namespace engine
