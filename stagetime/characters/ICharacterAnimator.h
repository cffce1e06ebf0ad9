#pragma once

namespace holms
{
class CharacterAnimator;

/// The character's animator (characters/animation) as the character keeps it: stage time asks nothing
/// of it, and keeps the reference for the layers above, which know the animator itself.
class ICharacterAnimator
{
public:
    virtual ~ICharacterAnimator() = default;

    virtual CharacterAnimator* AsCharacterAnimator() = 0;
};

}  // namespace holms
