/*
 * Hands a group of path filters their exits according to one on/off state. Start applies the state
 * the branch was loaded with; later changes come through SetIsActivated, which ends in
 * UpdateFilter. That asks ExitsFor for a fresh exit list per filter, writes it into the filter and
 * then has the filter update its controllers.
 */
#include "stagetime/paths/MidSplineBranch.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/collections/ListUtils.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace holms
{
void MidSplineBranch::Start()
{
    UpdateFilter();
}

void MidSplineBranch::OnDestroy()
{
    for (const engine::Ref<SplinePathFilter>& entry : filters)
    {
        SplinePathFilter* filter = entry.Get();
        if (filter && filter->GetGameObject())
            SceneObjectUtils::SafeDestroy(filter);
    }
    filters.clear();
}

void MidSplineBranch::SetIsActivated(bool value)
{
    if (value == _isActivated)
        return;
    // Stored before the event, so a listener reading isActivated() sees the new state, while the
    // filters keep their old exits until UpdateFilter runs below.
    _isActivated = value;
    if (value)
        EventExtensions::CallSafe(OnActivated);
    else
        EventExtensions::CallSafe(OnDeactivated);
    UpdateFilter();
}

std::vector<engine::Ref<engine::Spline>> MidSplineBranch::ExitsFor(const SplinePathFilter& filter) const
{
    const bool editing = engine::Application::IsEditor() && !engine::Application::IsPlaying();
    // The first two preview entries must both be set; otherwise the choice falls through to the
    // play rules.
    if (editing && debugExits && debugEditorExits.size() >= 2 && debugEditorExits[0] && debugEditorExits[1])
        return ListUtils::CopyArray(debugEditorExits);
    if (_isActivated)
        return ListUtils::CopyArray(activeExits);
    // Both player characters stay on the spline they arrived on.
    engine::Spline* own = filter.GetComponentInParent<engine::Spline>();
    return {engine::Ref<engine::Spline>(own), engine::Ref<engine::Spline>(own)};
}

void MidSplineBranch::UpdateFilter()
{
    // Taken first: recalculating controllers must not see the list change under the walk.
    const std::vector<engine::Ref<SplinePathFilter>> targets = filters;
    for (const engine::Ref<SplinePathFilter>& entry : targets)
    {
        SplinePathFilter* filter = entry.Get();
        if (!filter)
            continue;
        // The exits must be in place before the controllers update, or they would work from the
        // previous state's exits.
        filter->characterExit = ExitsFor(*filter);
        filter->UpdateControllersOnSpline();
    }
}

}  // namespace holms
