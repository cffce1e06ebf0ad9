/*
 * Builds and places the pair of holds at the two ends of a spline marker. Initialising finds the
 * marker, linking creates a hold only where no reference is set, and updating derives both
 * positions from the marker again, so the holds follow it when it moves.
 */
#include "characters/ik/TandemHandHoldZone.h"

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/game/CharacterIdentifier.h"

namespace holms
{
namespace
{
StageTimeHold* MakeHold(engine::Transform* parent, const std::string& name, CharacterIdentifier who)
{
    auto* hold = engine::GameObject::Create(name, parent)->AddComponent<StageTimeHold>();
    hold->SetApproachDistance(TandemHandHoldZone::kHoldDistance);
    hold->SetLeaveDistance(TandemHandHoldZone::kHoldDistance);
    hold->whiteList = {who};
    return hold;
}

void PlaceAt(StageTimeHold* hold, const SplinePosition& from, float shift)
{
    if (!hold || !from.spline())
        return;
    hold->placement = SplineObject::PlacementMode::CodeDriven;
    hold->SetSplinePosition(SplinePosition::WithOffset(from.spline(), from.offset() + shift));
}
}  // namespace

void TandemHandHoldZone::EditMode_Initialise()
{
    if (!area)
        area.Reset(GetComponent<SplineMarker>());
}

void TandemHandHoldZone::EditMode_Link()
{
    if (!entryHold)
        entryHold.Reset(MakeHold(GetTransform(), "start.OdileHold", CharacterIdentifier::Odile));
    if (!exitHold)
        exitHold.Reset(MakeHold(GetTransform(), "exit.CassorHold", CharacterIdentifier::Cassor));
}

void TandemHandHoldZone::EditMode_Update()
{
    const SplineMarker* marker = area.Get();
    if (!marker)
        return;
    PlaceAt(entryHold.Get(), marker->StartSplinePosition(), entryOffset);
    // The offset is added along the spline: with -1.0 and a marker ending at 8.0 the hold sits at
    // 7.0, inside the stretch.
    PlaceAt(exitHold.Get(), marker->EndSplinePosition(), exitOffset);
}

}  // namespace holms
