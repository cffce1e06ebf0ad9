#pragma once

#include "engine/event/Event.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine
{
/// A UI slider between `minValue` and `maxValue`. Headless, whoever plays the player sets the value
/// (`SetValue`); a pointer dragging it (a finger through the input module, or `OnDrag`) is counted by
/// the stand-in.
class Slider : public Selectable, public IDragHandler
{
public:
    float GetValue() const { return value; }
    /// Clamped into the range (rounded when `wholeNumbers`); raises `onValueChanged` when it changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// 0 at `minValue`, 1 at `maxValue`; 0 for an empty range.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);

    /// One step of pad or keyboard movement: 1 with `wholeNumbers`, else a tenth of the range.
    float StepSize() const { return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f; }
    /// A horizontal move on a slider with no neighbour that way moves the value by a step (right up,
    /// left down) instead of the selection; true when it did.
    bool MoveValue(bool right);

    /// The pointer drags the handle: the stand-in counts the drags it accepted.
    void OnDrag(PointerEventData& eventData) override;
    int GetDragCount() const { return dragCount; }

    template <class V>
    void Fields(V& v)
    {
        Selectable::Fields(v);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value);
    }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    Event<float> onValueChanged;

private:
    float Clamped(float v) const;

    int dragCount = 0;
};

}  // namespace engine
