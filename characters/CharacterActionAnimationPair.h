#pragma once

#include <cstdint>

#include "characters/CharacterIdentifier.h"

namespace holms
{
/// An animation of one character's data, named by the character and the animation's identifier.
struct CharacterActionAnimationPair
{
    template <class V>
    void Fields(V& v)
    {
        v("character", character);
        v("animationIdentifier", animationIdentifier);
    }

    CharacterIdentifier character = CharacterIdentifier::Unknown;
    int32_t animationIdentifier = 0;
};

}  // namespace holms
