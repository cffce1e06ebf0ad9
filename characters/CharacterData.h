#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "characters/CharacterAnimationType.h"
#include "engine/content/ContentFields.h"
#include "engine/content/DataAsset.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"

namespace holms
{
/// A character's animation data asset: its full-body animation table and the look-ups made into it.
/// Each look-up scans the table in order and takes the first entry that matches.
class CharacterData : public engine::DataAsset
{
public:
    /// One entry of the full-body animation table.
    struct AnimationData
    {
        /// Spline distance per stage second that one loop of the clip shows: movementDistance ÷
        /// clipLength (infinite or NaN for a clip of no length, as the division gives).
        float movementSpeed() const { return movementDistance / clipLength; }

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
    };

    /// The first entry with that identifier, or the empty entry (identifier 0, no name, every number 0,
    /// no curve) when the table has none. Valid until the table changes; copy it to keep it.
    const AnimationData& GetAnimation(int32_t animationIdentifier) const;
    bool HasAnimationData(int32_t animationIdentifier) const;
    /// The identifier of the first entry at that movement speed index, else `defaultAnimationId`.
    int32_t MapMovementSpeedToAnimationIdentifier(int32_t movementSpeedIndex) const;

    template <class V>
    void Fields(V& v)
    {
        v("defaultAnimationId", defaultAnimationId);
        v("fullBodyAnimationData", fullBodyAnimationData);
    }

    /// The animation used when no table entry has the asked movement speed index.
    int32_t defaultAnimationId = 0;
    std::vector<AnimationData> fullBodyAnimationData;

private:
    const AnimationData* FindAnimation(int32_t animationIdentifier) const;
};

}  // namespace holms
