/*
 * Answers look-ups into a character's animation table and its companion lists by plain scans. Most
 * table getters go through `GetAnimation`, which turns a miss from `FindAnimation` into one shared
 * empty entry, so they return defaults instead of failing. A speed is first mapped to the nearest
 * speed index and then to a clip. Cut root-motion curves are the one result kept between calls, in
 * `curveMapping`.
 */
#include "stagetime/characters/CharacterData.h"

#include <cmath>
#include <limits>

#include "engine/text/Format.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/math/MathUtils.h"

namespace holms
{
namespace
{
// Has static lifetime, because `GetAnimation` hands out references to it.
const CharacterData::AnimationData kEmptyAnimation{};
constexpr float kCurveKeyTolerance = 1e-5f;
}  // namespace

std::string ToString(CharacterData::AnimationEventType type)
{
    const std::string_view name = engine::EnumToName(type);
    if (!name.empty())
        return std::string(name);
    return std::to_string(static_cast<int32_t>(type));
}

// ---------------------------------------------------------------------------------------------------
// Entries and keys

float CharacterData::AnimationEvents::Get(AnimationEventType type, float defaultValue) const
{
    for (size_t i = 0; i < Count(); ++i)
    {
        if (eventType[i] == type)
            return keys[i];
    }
    return defaultValue;
}

float CharacterData::AnimationData::movementSpeed() const
{
    // The empty entry of a missing clip has no length; its speed is none rather than 0/0.
    return clipLength > 0.0f ? movementDistance / clipLength : 0.0f;
}

std::string CharacterData::AnimationData::ToString() const
{
    return engine::Format("[Anim:{0}|{1}]", name, identifier);
}

bool CharacterData::UniqueAnimCurveIdentifier::Equals(const UniqueAnimCurveIdentifier& other) const
{
    // The tolerance absorbs rounding in computed blend times, so nearly equal spans share one
    // cached curve.
    return animationId == other.animationId &&
           MathUtils::Almost(blendInNormalised, other.blendInNormalised, kCurveKeyTolerance) &&
           MathUtils::Almost(blendOutNormalised, other.blendOutNormalised, kCurveKeyTolerance);
}

int CharacterData::AnimIdComparer::Compare(const UniqueAnimCurveIdentifier& a,
                                           const UniqueAnimCurveIdentifier& b)
{
    if (a.animationId != b.animationId)
        return a.animationId < b.animationId ? -1 : 1;
    // Blend-in times that agree within the tolerance count as equal, and blend-out decides: (0.2,
    // 0.9) sorts after (0.2, 0.5).
    const bool sameIn = MathUtils::Almost(a.blendInNormalised, b.blendInNormalised, kCurveKeyTolerance);
    const float x = sameIn ? a.blendOutNormalised : a.blendInNormalised;
    const float y = sameIn ? b.blendOutNormalised : b.blendInNormalised;
    return x < y ? -1 : (y < x ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------------
// Look-ups

const CharacterData::AnimationData& CharacterData::GetAnimation(int32_t animationIdentifier) const
{
    const AnimationData* found = FindAnimation(animationIdentifier);
    return found ? *found : kEmptyAnimation;
}

bool CharacterData::HasAnimationData(int32_t animationIdentifier) const
{
    return FindAnimation(animationIdentifier) != nullptr;
}

bool CharacterData::AnimationUsesRootMotion(int32_t animationIdentifier) const
{
    return GetAnimation(animationIdentifier).useRootMotionCurve;
}

float CharacterData::GetAnimationLength(int32_t animationIdentifier) const
{
    return GetAnimation(animationIdentifier).clipLength;
}

engine::Vector3 CharacterData::GetActionOffset(int32_t animationIdentifier) const
{
    return GetAnimation(animationIdentifier).actionOffset;
}

CharacterAnimationType CharacterData::GetAnimationType(int32_t animationIdentifier) const
{
    // A missing entry reads as `Locomotion`, the default type; `HasAnimationData` tells the two
    // apart.
    return GetAnimation(animationIdentifier).type;
}

float CharacterData::GetAnimatedMovementSpeed(int32_t animationIdentifier) const
{
    return GetAnimation(animationIdentifier).movementSpeed();
}

int32_t CharacterData::MapMovementSpeedToAnimationIdentifier(int32_t movementSpeedIndex) const
{
    for (const AnimationData& animation : fullBodyAnimationData)
    {
        // The entry's type is not checked, so table order decides between entries sharing an
        // index.
        if (animation.movementSpeedIndex == movementSpeedIndex)
            return animation.identifier;
    }
    return defaultAnimationId;
}

int32_t CharacterData::MapMovementSpeedToAnimationIdentifier(float movementSpeed) const
{
    int32_t nearest = 0;
    if (const SplineObjectData* speeds = heroData.Get())
    {
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < speeds->movementSpeedValues.size(); ++i)
        {
            const float difference = std::fabs(speeds->movementSpeedValues[i] - movementSpeed);
            // Strictly less keeps the earlier index on a tie: for speeds 1, 2 and 4, asking for 3
            // gives differences 2, 1 and 1, so index 1.
            if (difference < best)
            {
                best = difference;
                nearest = static_cast<int32_t>(i);
            }
        }
    }
    return MapMovementSpeedToAnimationIdentifier(nearest);
}

int32_t CharacterData::Convert(int32_t id, bool isCarrying) const
{
    for (const BlendTreeOption& option : blendIDs)
    {
        // Only `masterHash` is matched; an identifier that is already a variant passes through
        // unchanged unless it is also listed as a master.
        if (option.masterHash == id)
            return isCarrying ? option.lanternVariant : option.nonLanternVariant;
    }
    return id;
}

int32_t CharacterData::GetAlternateLanternAnim(int32_t identifier, bool isCarrying) const
{
    for (const AlternateAnimData& pair : lanternAltAnims)
    {
        // Each pair is read in one direction, chosen by `isCarrying`. With `noneAnim` 5 and
        // `lanternAnim` 7, carrying turns 5 into 7 and not carrying turns 7 into 5, but carrying
        // with 7 gives 0, as it is already the lantern version.
        if (isCarrying && pair.noneAnim == identifier)
            return pair.lanternAnim;
        if (!isCarrying && pair.lanternAnim == identifier)
            return pair.noneAnim;
    }
    return 0;
}

const CharacterData::AnimationInOutPairing* CharacterData::GetInOutPairing(int32_t identifier) const
{
    for (const AnimationInOutPairing& pairing : inOutPairings)
    {
        if (pairing.anim == identifier || pairing.inAnim == identifier || pairing.outAnim == identifier)
            return &pairing;
    }
    return nullptr;
}

std::shared_ptr<const engine::AnimationCurve> CharacterData::GetCachedCurveData(
    int32_t animationId, float blendInNormalised, float blendOutNormalised) const
{
    const UniqueAnimCurveIdentifier key{animationId, blendInNormalised, blendOutNormalised};
    // The hash uses the clip identifier alone, so the different cuts of one clip share a bucket
    // and are told apart by `Equals`.
    const auto found = curveMapping.find(key);
    if (found != curveMapping.end())
        return found->second;
    const engine::AnimationCurve& whole = GetAnimation(animationId).rootMotionCurve;
    // Cut first, then normalised, so the selected part itself fills the 0 to 1 range. Shared
    // ownership lets a caller hold the curve independently of the cache.
    auto cut = std::make_shared<const engine::AnimationCurve>(AnimationCurveUtils::GetAsNormalizedCurve(
        AnimationCurveUtils::GetSubCurve(whole, blendInNormalised, blendOutNormalised)));
    // Entries are not refreshed here: a later change to `rootMotionCurve` does not alter a cut
    // already stored.
    curveMapping.emplace(key, cut);
    return cut;
}

const CharacterData::AnimationData* CharacterData::FindAnimation(int32_t animationIdentifier) const
{
    for (const AnimationData& animation : fullBodyAnimationData)
    {
        // With duplicate identifiers the first entry wins. The pointer leads into the vector, so
        // adding or removing entries can invalidate it.
        if (animation.identifier == animationIdentifier)
            return &animation;
    }
    return nullptr;
}

}  // namespace holms
