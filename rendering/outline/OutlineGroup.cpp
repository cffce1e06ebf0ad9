/*
 * Runs one outline as a small state machine: isON and showPop choose the phase, and a single timer
 * counts seconds within it. Show, Hide, Pop and EndPop switch phase and reset the timer. Update
 * samples the settings for that phase, smooths the result and hands the colour to the outliners,
 * which pass it on to their highlighters. The owner must keep calling Update, since nothing else
 * advances the timer.
 */
#include "rendering/outline/OutlineGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/math/MathUtils.h"

namespace holms
{
namespace
{
// Alpha 0 is what makes an ObjectOutliner switch its highlighters off.
const engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

ObjectOutliner* FirstOutlinerOf(const engine::Component* component)
{
    return component ? component->GetComponentInChildren<ObjectOutliner>() : nullptr;
}
}  // namespace

OutlineGroup::OutlineGroup(OutlineSettings* outlineSettings, const std::vector<ObjectOutliner*>& outlinerList)
    : settings(outlineSettings)
{
    for (ObjectOutliner* outliner : outlinerList)
        outliners.emplace_back(outliner);
}

OutlineGroup::OutlineGroup(OutlineSettings* outlineSettings, const std::vector<engine::Component*>& parents)
    : settings(outlineSettings)
{
    for (const engine::Component* parent : parents)
        AddFromParent(parent);
}

void OutlineGroup::AddFromParent(const engine::Component* parent)
{
    if (ObjectOutliner* outliner = FirstOutlinerOf(parent))
        outliners.emplace_back(outliner);
}

const OutlineSettings& OutlineGroup::GetSettings() const
{
    // A group made without settings animates with the defaults rather than failing every frame.
    static const OutlineSettings* fallback = new OutlineSettings;
    // Read on each call, so a group whose settings go away later falls back too.
    const OutlineSettings* own = settings.Get();
    return own ? *own : *fallback;
}

bool OutlineGroup::IsPressed() const
{
    return showPop && timer < AnimationCurveUtils::Duration(GetSettings().activate);
}

bool OutlineGroup::IsFinished() const
{
    const OutlineSettings& s = GetSettings();
    // The extra lerpTime lets the smoothing settle after the curve has ended. With a 0.4 s
    // turn-off and lerpTime 0.2, the group finishes once the timer passes 0.6.
    return !isON && timer > AnimationCurveUtils::Duration(s.turnOff) + s.lerpTime;
}

bool OutlineGroup::ClearIfFinished()
{
    if (!IsFinished())
        return false;
    ClearOutline();
    return true;
}

void OutlineGroup::ClearOutline()
{
    isON = false;
    // Puts the timer past the turn-off phase, so IsFinished holds at once for any lerpTime below
    // 1.
    timer = AnimationCurveUtils::Duration(GetSettings().turnOff) + 1.0f;
    for (const engine::Ref<ObjectOutliner>& outliner : outliners)
    {
        if (ObjectOutliner* live = outliner.Get())
            live->outlineColor = kClear;
    }
}

void OutlineGroup::Show()
{
    // A repeated Show must not restart the turn-on phase.
    if (isON)
        return;
    isON = true;
    timer = 0.0f;
}

void OutlineGroup::Hide()
{
    if (!isON)
        return;
    isON = false;
    timer = 0.0f;
    // outlineValue is the smoothed strength, so a group hidden before its first Update, still at
    // 0, is cleared here too.
    if (outlineValue < 0.01f)
        ClearOutline();
}

void OutlineGroup::Pop()
{
    // Leaves isON alone, so EndPop knows which phase to return to. Calling it during a pop
    // restarts the pop.
    showPop = true;
    timer = 0.0f;
}

void OutlineGroup::EndPop()
{
    if (!showPop)
        return;
    showPop = false;
    // An outline that is on resumes at the start of its loop instead of replaying the turn-on; one
    // that is off plays its turn-off from the beginning.
    timer = isON ? AnimationCurveUtils::Duration(GetSettings().turnOn) : 0.0f;
}

void OutlineGroup::Update(float deltaTime)
{
    const OutlineSettings& s = GetSettings();
    timer += deltaTime;
    float value = 0.0f;
    engine::Color colour;
    float fill = 0.0f;
    if (showPop)
    {
        const float duration = AnimationCurveUtils::Duration(s.activate);
        value = s.activate.Evaluate(timer);
        // Curves are sampled in seconds but gradients by fraction: 0.25 s into a 0.5 s pop reads
        // the gradient at 0.5. A pop without length uses the gradient's start and avoids dividing
        // by zero.
        colour = s.activateColour.Evaluate(duration > 0.0f ? timer / duration : 0.0f);
        fill = s.fillActivate.Evaluate(timer);
    }
    else
    {
        value = s.GetValue(isON, timer);
        colour = s.GetColor(isON, timer);
        fill = s.GetFillValue(isON, timer);
    }
    // The smoothed fields carry over between phases, so a phase change blends on from what is
    // displayed instead of jumping.
    outlineValue = MathUtils::LerpInSeconds(outlineValue, value, s.lerpTime, deltaTime);
    outlineColour = MathUtils::LerpInSeconds(outlineColour, colour, s.lerpTime, deltaTime);
    outlineFillValue = MathUtils::LerpInSeconds(outlineFillValue, fill, s.lerpTime, deltaTime);
    for (const engine::Ref<ObjectOutliner>& outliner : outliners)
    {
        if (ObjectOutliner* live = outliner.Get())
            live->outlineColor = outlineColour;
    }
}

bool OutlineGroup::Matches(const OutlineGroup& other) const
{
    return std::any_of(outliners.begin(), outliners.end(),
                       [&other](const engine::Ref<ObjectOutliner>& outliner)
                       { return outliner && other.Matches(outliner.Get()); });
}

bool OutlineGroup::Matches(const ObjectOutliner* outliner) const
{
    // Without this check a null argument would match an entry whose outliner is gone.
    if (!outliner)
        return false;
    return std::any_of(outliners.begin(), outliners.end(),
                       [outliner](const engine::Ref<ObjectOutliner>& own) { return own.Get() == outliner; });
}

bool OutlineGroup::Matches(const engine::Component* component) const
{
    // Uses the same lookup as AddFromParent, so just the first outliner below the component is
    // compared; a component without one matches nothing.
    return Matches(FirstOutlinerOf(component));
}

std::string OutlineGroup::ToString() const
{
    std::string names;
    for (const engine::Ref<ObjectOutliner>& outliner : outliners)
    {
        if (!names.empty())
            names += ", ";
        // A group with a live outliner "Door" and a lost one reads "OutlineGroup:[Door, null]".
        names += outliner ? outliner->GetName() : std::string("null");
    }
    return "OutlineGroup:[" + names + "]";
}

}  // namespace holms
