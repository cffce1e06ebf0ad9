/*
 * Looks up colours by name and writes them to UI graphics or to a button's colour block. The base
 * class calls the virtual UpdateColours at start and subscribes it to lighting changes, so a
 * simple descendant supplies only the painting. The blend class splits the work: UpdateColours
 * refreshes two cached colours, and Update mixes and paints them with a weight that
 * UIAnimatedNamedColourBlend can set. The two selection classes add the widget's selection event
 * as a second trigger.
 */
#include "ui/hud/UINamedColour.h"

#include "engine/time/Time.h"
#include "rendering/lighting/SceneLightingController.h"
#include "ui/widgets/ISelectableAccessor.h"
#include "ui/widgets/SelectionExtensions.h"

namespace holms
{
namespace
{
void Paint(const engine::Ref<engine::Graphic>& target, const engine::Color& colour)
{
    if (engine::Graphic* graphic = target.Get())
        graphic->color = colour;
}
}  // namespace

void UINamedColourBase::Start()
{
    UpdateColours();
    // The pointer names the base method, but the call is virtual and reaches the descendant's
    // override. A descendant that overrides Start or OnDestroy must call the base version, or this
    // subscription is not made or not removed.
    SceneLightingController::OnSceneLightingChanged.Add(this, &UINamedColourBase::UpdateColours);
    started = true;
}

void UINamedColourBase::OnDestroy()
{
    if (started)
        SceneLightingController::OnSceneLightingChanged.Remove(this, &UINamedColourBase::UpdateColours);
}

void UINamedColour::UpdateColours()
{
    Paint(graphic, colour.colour());
}

void UINamedColourWithAlpha::UpdateColours()
{
    engine::Color value = colour.colour();
    value.a = alpha;
    Paint(graphic, value);
}

void UIMultiNamedColour::UpdateColours()
{
    const engine::Color value = colour.colour();
    for (const engine::Ref<engine::Graphic>& entry : graphics)
        Paint(entry, value);
}

void UIMultiNamedColourBlend::UpdateColours()
{
    // Only the cache changes here; the graphics take the new colours at the next Update.
    colour1Cached = colour1.colour();
    colour2Cached = colour2.colour();
}

void UIMultiNamedColourBlend::Update()
{
    const engine::Color value = engine::Lerp(colour1Cached, colour2Cached, blend);
    for (const engine::Ref<engine::Graphic>& entry : graphics)
        Paint(entry, value);
}

void UIAnimatedNamedColourBlend::Update()
{
    timer += engine::Time::GetDeltaTime();
    // One wrap per frame: a frame longer than the period leaves the timer past it.
    if (timer > duration)
        timer -= duration;
    // The curve is read at a fraction of the period: with duration 2, a timer of 1.9 plus a frame
    // of 0.2 wraps to 0.1 and reads the curve at 0.05.
    const float value = curve.Evaluate(timer / duration);
    for (const engine::Ref<UIMultiNamedColourBlend>& entry : blends)
    {
        if (UIMultiNamedColourBlend* target = entry.Get())
            target->blend = value;
    }
}

void UINamedButtonColour::UpdateColours()
{
    engine::Selectable* target = button.Get();
    if (!target)
        return;
    // Edits a local copy of the whole block and writes it back, so entries not taken below keep
    // their values.
    engine::ColorBlock block = target->GetColors();
    const auto take = [](const SceneNamedColour& named, engine::Color& entry)
    {
        if (named.HasColour())
            entry = named.colour();
    };
    take(normal, block.normalColor);
    take(highlighted, block.highlightedColor);
    take(pressed, block.pressedColor);
    take(disabled, block.disabledColor);
    target->SetColors(block);
}

ISelectableAccessor* UINamedSelectionColour::Selectable() const
{
    // The cast goes sideways from the widget's class to the interface, and a null reference also
    // yields null.
    return dynamic_cast<ISelectableAccessor*>(selectable.Get());
}

void UINamedSelectionColour::Start()
{
    UINamedColourBase::Start();
    if (ISelectableAccessor* accessor = Selectable())
    {
        accessor->onSelectionChanged().Add(this, &UINamedSelectionColour::OnSelectionChanged);
        // Kept apart from selectable, which may be reassigned, so that OnDestroy removes the
        // handler from the widget it was added to.
        listenedTo = selectable;
    }
}

void UINamedSelectionColour::OnDestroy()
{
    UINamedColourBase::OnDestroy();
    if (auto* accessor = dynamic_cast<ISelectableAccessor*>(listenedTo.Get()))
        accessor->onSelectionChanged().Remove(this, &UINamedSelectionColour::OnSelectionChanged);
}

void UINamedSelectionColour::OnSelectionChanged(ISelectableAccessor*, SelectionHelper::UISelectionState)
{
    UpdateColours();
}

void UINamedSelectionColour::UpdateColours()
{
    if (!graphic)
        return;
    ISelectableAccessor* accessor = Selectable();
    // A widget that cannot report its selection counts as not selected and gets the normal colour.
    Paint(graphic,
          accessor && SelectionExtensions::IsSelected(accessor) ? selected.colour() : normal.colour());
}

void UINamedSelectionToggleColour::Start()
{
    UINamedColourBase::Start();
    if (ButtonWithSelection* button = selectableButton.Get())
    {
        button->onSelectionChanged().Add(this, &UINamedSelectionToggleColour::OnSelectionChanged);
        listenedTo = selectableButton;
    }
}

void UINamedSelectionToggleColour::OnDestroy()
{
    UINamedColourBase::OnDestroy();
    if (ButtonWithSelection* button = listenedTo.Get())
        button->onSelectionChanged().Remove(this, &UINamedSelectionToggleColour::OnSelectionChanged);
}

void UINamedSelectionToggleColour::OnSelectionChanged(ISelectableAccessor*, SelectionHelper::UISelectionState)
{
    UpdateColours();
}

void UINamedSelectionToggleColour::isOn(bool value)
{
    _isOn = value;
    // Repaints at once; writing _isOn directly would not show until the next lighting or selection
    // change.
    UpdateColours();
}

void UINamedSelectionToggleColour::UpdateColours()
{
    if (!graphic)
        return;
    const bool selected = SelectionExtensions::IsSelected(selectableButton.Get());
    // Selection picks the pair, then _isOn picks within it: a selected button with its option off
    // gets selectedOff.
    const SceneNamedColour& named =
        selected ? (_isOn ? selectedOn : selectedOff) : (_isOn ? normalOn : normalOff);
    Paint(graphic, named.colour());
}

}  // namespace holms
