/*
 * Answers look-ups in a character's animation table by identifier or by movement speed index. The
 * identifier look-ups share one linear search, whose null result becomes either false or a shared
 * empty entry.
 */
#include "characters/CharacterData.h"

#include "engine/text/Format.h"

namespace holms
{
namespace
{
// Lives for the whole program, so GetAnimation can return a reference even on a miss.
const CharacterData::AnimationData kEmptyAnimation{};
}  // namespace

std::string CharacterData::AnimationData::ToString() const
{
    return engine::Format("[Anim:{0}|{1}]", name, identifier);
}

const CharacterData::AnimationData& CharacterData::GetAnimation(int32_t animationIdentifier) const
{
    // A miss looks like an ordinary entry to the caller; HasAnimationData tells the two apart.
    const AnimationData* found = FindAnimation(animationIdentifier);
    return found ? *found : kEmptyAnimation;
}

bool CharacterData::HasAnimationData(int32_t animationIdentifier) const
{
    return FindAnimation(animationIdentifier) != nullptr;
}

int32_t CharacterData::MapMovementSpeedToAnimationIdentifier(int32_t movementSpeedIndex) const
{
    for (const AnimationData& animation : fullBodyAnimationData)
    {
        if (animation.movementSpeedIndex == movementSpeedIndex)
            return animation.identifier;
    }
    return defaultAnimationId;
}

const CharacterData::AnimationData* CharacterData::FindAnimation(int32_t animationIdentifier) const
{
    for (const AnimationData& animation : fullBodyAnimationData)
    {
        if (animation.identifier == animationIdentifier)
            return &animation;
    }
    return nullptr;
}

}  // namespace holms
