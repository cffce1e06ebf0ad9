#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorControllerReference.h"
#include "engine/content/Blueprint.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Material.h"
#include "splines/SplineObjectData.h"
#include "stagetime/characters/CharacterAnimationType.h"

namespace holms
{
/// A character's animation data asset: its full-body animation table and the look-ups made into it.
/// Each look-up scans the table in order and takes the first entry that matches.
class CharacterData : public engine::DataAsset
{
public:
    /// What crossing an event key of a clip does; the character animator dispatches them.
    enum class AnimationEventType : int32_t
    {
        Interact = 0,
        FootstepLeft = 1,
        FootstepRight = 2,
        PlayAudio = 3,
        Jump = 4,
        Land = 5,
        LadderFootLeft = 6,
        LadderFootRight = 7,
        LadderHandLeft = 8,
        LadderHandRight = 9,
        Unknown = 10,
    };

    /// The events of one clip: two parallel lists, a key in seconds into the clip and its type.
    struct AnimationEvents
    {
        /// The key of the first event of that type, else `defaultValue`.
        float Get(AnimationEventType type, float defaultValue) const;
        /// Events that have both a key and a type; a longer list's extra entries are ignored.
        size_t Count() const { return keys.size() < eventType.size() ? keys.size() : eventType.size(); }

        template <class V>
        void Fields(V& v)
        {
            v("keys", keys);
            v("eventType", eventType);
        }

        std::vector<float> keys;
        std::vector<AnimationEventType> eventType;
    };

    /// One entry of the full-body animation table.
    struct AnimationData
    {
        /// Spline distance per stage second that one loop of the clip shows: movementDistance ÷
        /// clipLength; 0 for a clip of no length.
        float movementSpeed() const;
        /// The key of the first `Interact` event; 0 without one.
        float interactTime() const { return animationEvents.Get(AnimationEventType::Interact, 0.0f); }
        bool HasEvents() const { return animationEvents.Count() > 0; }

        /// "[Anim:name|identifier]".
        std::string ToString() const;

        template <class V>
        void Fields(V& v)
        {
            v("name", name);
            v("identifier", identifier);
            v("type", type);
            v("movementSpeedIndex", movementSpeedIndex);
            v("movementDistance", movementDistance);
            v("actionOffset", actionOffset);
            v("realtimeBlend", realtimeBlend);
            v("clipLength", clipLength);
            v("rotationOffset", rotationOffset);
            v("positionIndependant", positionIndependant);
            v("isRealtimePlayable", isRealtimePlayable);
            v("useRootMotionCurve", useRootMotionCurve);
            v("rootMotionCurve", rootMotionCurve);
            v("animationEvents", animationEvents);
        }

        std::string name;
        /// Also the animator state's hash when the clip is played; 0 is no animation.
        int32_t identifier = 0;
        CharacterAnimationType type = CharacterAnimationType::Locomotion;
        /// For locomotion clips: the movement speed index at which this clip is the walk cycle.
        int32_t movementSpeedIndex = 0;
        /// Metres of spline covered by one loop of the clip. Above 0 makes playback follow the distance
        /// travelled rather than time.
        float movementDistance = 0.0f;
        /// Where the character stands for this action, in the space of the object acted on.
        engine::Vector3 actionOffset = engine::Vector3(0.0f);
        /// Seconds of fade in and out when the clip plays in real time.
        float realtimeBlend = 0.0f;
        /// Seconds per loop.
        float clipLength = 0.0f;
        /// Degrees about the up axis, added to the facing taken from the object acted on.
        float rotationOffset = 0.0f;
        bool positionIndependant = false;
        bool isRealtimePlayable = false;
        /// The clip moves the character by `rootMotionCurve` (normalised distance over normalised time);
        /// such a clip is played by time even when it has a movement distance.
        bool useRootMotionCurve = false;
        engine::AnimationCurve rootMotionCurve;
        AnimationEvents animationEvents;
    };

    /// An animator state with a variant for carrying the lantern and one for not carrying it.
    struct BlendTreeOption
    {
        template <class V>
        void Fields(V& v)
        {
            v("masterHash", masterHash);
            v("lanternVariant", lanternVariant);
            v("nonLanternVariant", nonLanternVariant);
        }

        int32_t masterHash = 0;
        int32_t lanternVariant = 0;
        int32_t nonLanternVariant = 0;
    };

    /// The same action with and without the lantern.
    struct AlternateAnimData
    {
        template <class V>
        void Fields(V& v)
        {
            v("lanternAnim", lanternAnim);
            v("noneAnim", noneAnim);
        }

        int32_t lanternAnim = 0;
        int32_t noneAnim = 0;
    };

    /// A looping action with its way in and its way out.
    struct AnimationInOutPairing
    {
        template <class V>
        void Fields(V& v)
        {
            v("anim", anim);
            v("inAnim", inAnim);
            v("outAnim", outAnim);
        }

        int32_t anim = 0;
        int32_t inAnim = 0;
        int32_t outAnim = 0;
    };

    /// The see-through look of a character.
    struct GhostData
    {
        template <class V>
        void Fields(V& v)
        {
            v("ghostMaterials", ghostMaterials);
            v("interactionGhostEffects", interactionGhostEffects);
            v("timeBlockGhostEffects", timeBlockGhostEffects);
        }

        std::vector<engine::Ref<engine::Material>> ghostMaterials;
        engine::Ref<engine::Blueprint> interactionGhostEffects;
        engine::Ref<engine::Blueprint> timeBlockGhostEffects;
    };

    /// The key of one cut root-motion curve: the clip and the normalised span cut from it.
    struct UniqueAnimCurveIdentifier
    {
        /// Equal identifiers and both times within 1e-5 (`MathUtils.Almost`).
        bool Equals(const UniqueAnimCurveIdentifier& other) const;
        friend bool operator==(const UniqueAnimCurveIdentifier& a, const UniqueAnimCurveIdentifier& b)
        {
            return a.Equals(b);
        }

        int32_t animationId = 0;
        float blendInNormalised = 0.0f;
        float blendOutNormalised = 0.0f;
    };

    /// Equality, hash and order of curve keys. Equality has a tolerance, so the hash is taken from the
    /// identifier alone: keys that compare equal must hash alike for the cache to find them.
    struct AnimIdComparer
    {
        bool operator()(const UniqueAnimCurveIdentifier& a, const UniqueAnimCurveIdentifier& b) const
        {
            return a.Equals(b);
        }
        size_t operator()(const UniqueAnimCurveIdentifier& key) const
        {
            return std::hash<int32_t>()(key.animationId);
        }
        /// Negative, 0 or positive: by identifier; with equal identifiers by `blendOutNormalised` when the
        /// two `blendInNormalised` agree within 1e-5, otherwise by `blendInNormalised`. Not a strict
        /// order under the tolerance, so nothing sorts by it.
        static int Compare(const UniqueAnimCurveIdentifier& a, const UniqueAnimCurveIdentifier& b);
    };

    // Look-ups into the table.

    /// The first entry with that identifier, or the empty entry (identifier 0, no name, every number 0,
    /// no curve, no events) when the table has none. Valid until the table changes; copy it to keep it.
    const AnimationData& GetAnimation(int32_t animationIdentifier) const;
    bool HasAnimationData(int32_t animationIdentifier) const;
    bool AnimationUsesRootMotion(int32_t animationIdentifier) const;
    float GetAnimationLength(int32_t animationIdentifier) const;
    engine::Vector3 GetActionOffset(int32_t animationIdentifier) const;
    CharacterAnimationType GetAnimationType(int32_t animationIdentifier) const;
    /// The entry's `movementSpeed`.
    float GetAnimatedMovementSpeed(int32_t animationIdentifier) const;
    /// The identifier of the first entry at that movement speed index, else `defaultAnimationId`.
    int32_t MapMovementSpeedToAnimationIdentifier(int32_t movementSpeedIndex) const;
    /// The walk cycle for a speed in metres per second: the index of the nearest of `heroData`'s speeds
    /// (the earlier on a tie; index 0 without speeds), then mapped as an index.
    int32_t MapMovementSpeedToAnimationIdentifier(float movementSpeed) const;

    /// The animator state to play for a table state: its lantern or no-lantern variant when `blendIDs`
    /// lists it, else the identifier itself.
    int32_t Convert(int32_t id, bool isCarrying) const;
    /// The other-lantern-state version of an action: the lantern variant when carrying, the plain one
    /// when not; 0 (not the identifier) when no pair lists it.
    int32_t GetAlternateLanternAnim(int32_t identifier, bool isCarrying) const;
    /// The first pairing that names the identifier as its action, its way in or its way out; null when
    /// none does. Valid until the list changes.
    const AnimationInOutPairing* GetInOutPairing(int32_t identifier) const;
    /// The entry's root-motion curve cut to the normalised span and rescaled to 0..1 in both axes, made
    /// once per span (spans within 1e-5 share one) and kept. Never null: a missing entry gives the cut of
    /// an empty curve.
    std::shared_ptr<const engine::AnimationCurve> GetCachedCurveData(int32_t animationId,
                                                                     float blendInNormalised,
                                                                     float blendOutNormalised) const;
    size_t GetCachedCurveCount() const { return curveMapping.size(); }

    const std::vector<engine::Ref<engine::Material>>& ghostMaterials() const
    {
        return ghostData.ghostMaterials;
    }
    const std::vector<AnimationData>& FullBodyAnimationData() const { return fullBodyAnimationData; }

    template <class V>
    void Fields(V& v)
    {
        v("heroData", heroData);
        v("usesBlendTrees", usesBlendTrees);
        v("blendIDs", blendIDs);
        v("lanternAltAnims", lanternAltAnims);
        v("inOutPairings", inOutPairings);
        v("blueprint", blueprint);
        v("templateAnimator", templateAnimator);
        v("defaultMaterial", defaultMaterial);
        v("ghostData", ghostData);
        v("defaultAnimationId", defaultAnimationId);
        v("fullBodyAnimationData", fullBodyAnimationData);
    }

    /// The character's movement speeds; a movement speed index indexes its `movementSpeedValues`.
    engine::Ref<SplineObjectData> heroData;
    /// Editor information.
    bool usesBlendTrees = false;
    std::vector<BlendTreeOption> blendIDs;
    std::vector<AlternateAnimData> lanternAltAnims;
    std::vector<AnimationInOutPairing> inOutPairings;
    /// Editor information for building the rig.
    engine::Ref<engine::Blueprint> blueprint;
    engine::AnimatorControllerReference templateAnimator;
    engine::Ref<engine::Material> defaultMaterial;
    GhostData ghostData;
    /// The animation used when no table entry has the asked movement speed index.
    int32_t defaultAnimationId = 0;
    std::vector<AnimationData> fullBodyAnimationData;

private:
    const AnimationData* FindAnimation(int32_t animationIdentifier) const;

    /// Cut root-motion curves; a run-time cache, never stored with the asset.
    mutable std::unordered_map<UniqueAnimCurveIdentifier, std::shared_ptr<const engine::AnimationCurve>,
                               AnimIdComparer, AnimIdComparer>
        curveMapping;
};

ENUM_NAMES(CharacterData::AnimationEventType, Interact, FootstepLeft, FootstepRight, PlayAudio, Jump, Land,
           LadderFootLeft, LadderFootRight, LadderHandLeft, LadderHandRight, Unknown)

/// The event type's name; a value without a name reads as its number.
std::string ToString(CharacterData::AnimationEventType type);

}  // namespace holms
