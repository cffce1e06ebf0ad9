/*
 * Generates the action list of a hold from a character's in, loop and out clips, and lines the
 * hold up with a look-at marker. UpdatePositions drives it: it assigns the character, places the
 * hold, looks up the clip pairing and hands over to one of two setup methods. Both build on
 * InAndLoop and end in WriteActions, which touches the hold only when something changed.
 * Separately, helpers can be linked in pairs as call and response.
 */
#include "characters/ik/SplineLookatHelper.h"

#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
using Action = StageTimeHold::ActionData;
using Blend = StageTimeHold::BlendCurve;

Action MakeAction(int32_t animation, float duration, RotationData::Type rotation, Blend blend)
{
    Action action(animation, duration, rotation, 0.0f);
    action.blendingCurve = blend;
    return action;
}
}  // namespace

// Sets both ends of the link and clears the opposite role on each, so a helper either calls or
// responds, not both. Null just clears this helper's two links.
void SplineLookatHelper::callsTo(SplineLookatHelper* value)
{
    _callsTo.Reset(value);
    _respondsTo.Reset();
    if (value)
    {
        value->_callsTo.Reset();
        value->_respondsTo.Reset(this);
    }
}

// Mirror image of callsTo: a.respondsTo(b) leaves the same links between the two as b.callsTo(a).
void SplineLookatHelper::respondsTo(SplineLookatHelper* value)
{
    _callsTo.Reset();
    _respondsTo.Reset(value);
    if (value)
    {
        value->_callsTo.Reset(this);
        value->_respondsTo.Reset();
    }
}

// Slot 0 serves both actions of the way in; slot 1 serves the loop and whatever the setup methods
// append after it.
std::array<RotationData::Type, 3> SplineLookatHelper::GetRotationArray() const
{
    using Type = RotationData::Type;
    if (rotationType == 0)
        return {Type::RelativeToSpline, Type::RelativeToSpline, Type::RelativeToSpline};
    return {Type::RelativeToNode, Type::RelativeToNode, Type::RelativeToNodeOUT};
}

// Any gap in the chain from marker to controller to character counts as no.
bool SplineLookatHelper::IsLookAtZoneOfCharacterSpline() const
{
    const LookAtSplineControl* marker = lookAt.Get();
    StageTimeObjectController* tracked = marker ? marker->trackObject.Get() : nullptr;
    const Character* character = tracked ? tracked->character() : nullptr;
    if (!character)
        return false;
    for (CharacterIdentifier who : marker->whoLooks)
    {
        if (who == character->identifier)
            return true;
    }
    return false;
}

void SplineLookatHelper::UpdatePositions()
{
    StageTimeHold* hold = holdPosition.Get();
    LookAtSplineControl* marker = lookAt.Get();
    const CharacterIdentifier who = animPair.character;
    // Checked before anything is written, so an incomplete helper leaves marker and hold as they
    // were.
    if (!hold || !marker || who == CharacterIdentifier::Unknown)
        return;
    marker->whoLooks = {who};
    hold->whiteList = {who};
    const Character* character = Character::Get(who);
    const SplineObject* body = character ? character->GetSplineObject() : nullptr;
    // A spline position only has meaning on its own spline, so the hold is moved only when
    // character and marker share one. The actions below are still written otherwise.
    if (body && body->spline() && body->spline() == marker->spline())
    {
        hold->approachRotation = RotationData(
            rotationType != 0 ? RotationData::Type::RelativeToNode : RotationData::Type::RelativeToSpline,
            0.0f);
        hold->relativeToNode = marker->relativeToNode;
        hold->placement = SplineObject::PlacementMode::CodeDriven;
        hold->SetSplinePosition(marker->splinePosition());
    }
    const CharacterData* data = character ? character->GetData() : nullptr;
    const CharacterData::AnimationInOutPairing* pairing =
        data ? data->GetInOutPairing(animPair.animationIdentifier) : nullptr;
    // Without a pairing there are no clips to build from; the hold keeps its old actions, though
    // its whitelist and perhaps its place have already been updated.
    if (!pairing)
        return;
    // idleAtEnd takes precedence: with both flags set, the full list with the way out and the idle
    // is written.
    if (blendOutToLocomotion && !idleAtEnd)
    {
        SetupHoldActions_LocoBlendOut(*data, *pairing);
        hold->exitSpeedStartAnimLoopOn = 0.75f;
    }
    else
        SetupHoldActions(*data, *pairing);
}

bool SplineLookatHelper::WriteActions(const std::vector<Action>& wanted)
{
    StageTimeHold* hold = holdPosition.Get();
    if (!hold)
        return false;
    bool differs = hold->actionData.size() != wanted.size();
    // The sizes were compared first, so the index is valid in both lists; the loop stops at the
    // first difference.
    for (size_t i = 0; !differs && i < wanted.size(); ++i)
        differs = !Action::AreEquivalent(&hold->actionData[i], &wanted[i]);
    if (differs)
        hold->actionData = wanted;
    return differs;
}

namespace
{
// The way in (its blend, then the rest of the clip) and the loop: the start of every look.
std::vector<Action> InAndLoop(const CharacterData& charData,
                              const CharacterData::AnimationInOutPairing& pairing,
                              const std::array<RotationData::Type, 3>& rotations, float blendTime,
                              float loopDuration, StageTimeSyncMarker* syncMarker)
{
    // The way in is one clip cut in two. With a length of 1.5 and a blendTime of 0.15, the first
    // action blends for 0.15 and the second plays the remaining 1.35; the first one's
    // animEndLoopTime becomes 0.15 / 1.5 = 0.1, a fraction of the clip.
    const float a = charData.GetAnimationLength(pairing.inAnim);
    const float b = charData.GetAnimationLength(pairing.anim);
    std::vector<Action> actions{
        MakeAction(pairing.inAnim, blendTime, rotations[0], Blend::EaseInOut),
        MakeAction(pairing.inAnim, a - blendTime, rotations[0], Blend::ONE),
        MakeAction(pairing.anim, loopDuration < 0.0f ? b : loopDuration, rotations[1], Blend::ForceBlend),
    };
    // Index 2 is the loop, the only action here that carries the sync marker.
    actions[2].syncronizationMarker.Reset(syncMarker);
    // The loop end of the way in is what stored actions are compared by too.
    if (a > 0.0f)
        actions[0].animEndLoopTime = actions[0].duration / a;
    return actions;
}
}  // namespace

// Extends the three shared actions to five, or to six with an idle at the end.
void SplineLookatHelper::SetupHoldActions(const CharacterData& charData,
                                          const CharacterData::AnimationInOutPairing& pairing)
{
    const auto rotations = GetRotationArray();
    std::vector<Action> wanted =
        InAndLoop(charData, pairing, rotations, blendTime, loopDuration, syncMarker.Get());
    const float c = charData.GetAnimationLength(pairing.outAnim);
    // Stops blendTime short of the clip's end, leaving that time to the blend added next: a clip
    // of 1.5 gives 1.35 here and 0.15 there.
    wanted.push_back(MakeAction(pairing.outAnim, c - blendTime, rotations[1], Blend::ONE));
    // Index 3 is the way out just added, as InAndLoop returns exactly three actions. The test
    // keeps an empty clip from dividing by zero.
    if (c > 0.0f)
        wanted[3].animEndLoopTime = wanted[3].duration / c;
    if (idleAtEnd)
    {
        // The idle comes in twice: once easing in over blendTime, then held for endIdleHoldTime.
        wanted.push_back(MakeAction(charData.defaultAnimationId, blendTime, rotations[1], Blend::EaseIn));
        wanted.push_back(
            MakeAction(charData.defaultAnimationId, endIdleHoldTime, rotations[1], Blend::ForceBlend));
    }
    else
        wanted.push_back(MakeAction(0, blendTime, rotations[1], Blend::EaseInOut));
    WriteActions(wanted);
}

void SplineLookatHelper::SetupHoldActions_LocoBlendOut(const CharacterData& charData,
                                                       const CharacterData::AnimationInOutPairing& pairing)
{
    WriteActions(InAndLoop(charData, pairing, GetRotationArray(), blendTime, loopDuration, syncMarker.Get()));
}

}  // namespace holms
