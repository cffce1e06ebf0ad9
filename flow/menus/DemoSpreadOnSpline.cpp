/*
 * Sails a boat between two level entries and, on request, spaces the entries out evenly. Start
 * picks both entries from the levels the loading screen reports and hands them to the Sail
 * routine, which moves the boat frame by frame. Update works apart from this and acts only when
 * fix is set.
 */
#include "flow/menus/DemoSpreadOnSpline.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "flow/levels/HolmData.h"
#include "flow/menus/MenuHolmObject.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/math/FloatRange.h"
#include "splines/SplineObject.h"
#include "splines/SplinePosition.h"

namespace holms
{
MenuHolmObject* DemoSpreadOnSpline::EntryOf(const HolmData* holm) const
{
    if (!holm)
        return nullptr;
    for (const engine::Ref<MenuHolmObject>& entry : holmList)
    {
        if (entry && entry->holm.Get() == holm)
            return entry.Get();
    }
    return nullptr;
}

void DemoSpreadOnSpline::Start()
{
    if (!engine::Application::IsPlaying())
        return;
    MenuHolmObject* to = EntryOf(GameLoadingScreen::lastHolmRequested());
    if (!to && !holmList.empty())
        to = holmList.front().Get();
    // An empty list or a cleared first slot also ends here, as Sail reads its target straight
    // away.
    if (!to || !boatMovement.splineObject)
        return;
    StartRoutine(Sail(engine::Ref<MenuHolmObject>(EntryOf(GameLoadingScreen::previouslyLoadedHolm())),
                      engine::Ref<MenuHolmObject>(to)));
}

engine::Routine DemoSpreadOnSpline::Sail(engine::Ref<MenuHolmObject> from, engine::Ref<MenuHolmObject> to)
{
    MenuHolmObject* target = to.Get();
    // Without the previous level's entry the boat sails from the start of the target's spline.
    const SplinePosition origin =
        from ? from->splinePosition() : SplinePosition(target->splinePosition().spline(), 0.0f);
    const FloatRange range(origin.offset(), target->splinePosition().offset());
    // Counting up from minus the delay holds t at 0 during the wait: delay 0.5 and duration 2 give
    // about 2.5 seconds in all.
    float timer = -boatMovement.delay;
    while (timer < boatMovement.duration)
    {
        timer += engine::Time::GetDeltaTime();
        const float t =
            boatMovement.duration > 0.0f ? std::clamp(timer / boatMovement.duration, 0.0f, 1.0f) : 1.0f;
        if (SplineObject* boat = boatMovement.splineObject.Get())
            boat->SetSplinePosition(
                SplinePosition(origin.spline(), range.GetValue(boatMovement.movementCurve.Evaluate(t))));
        co_await engine::NextFrame{};
    }
    // The loop keeps to the origin's spline, so this step moves the boat onto the target's own.
    SplineObject* boat = boatMovement.splineObject.Get();
    if (boat && to)
        boat->SetSplinePosition(to->splinePosition());
}

void DemoSpreadOnSpline::Update()
{
    if (!fix)
        return;
    fix = false;
    for (size_t i = 0; i < holmList.size(); ++i)
    {
        // A cleared slot still uses its index: with start and spacing 2, entry 2 goes to 6 even if
        // entry 1 is gone.
        if (MenuHolmObject* entry = holmList[i].Get())
            entry->SetSplinePosition(
                SplinePosition(entry->splinePosition().spline(), start + static_cast<float>(i) * spacing));
    }
}

}  // namespace holms
