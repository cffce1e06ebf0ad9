#pragma once

#include <cstdint>
#include <string>

#include "foundation/game/CharacterIdentifier.h"
#include "stagetime/characters/CharacterData.h"

namespace holms
{

/// An animation of one character's data, named by the character and the animation's identifier.
struct CharacterActionAnimationPair
{
    /// The registered character's data; null when that character or its data is missing.
    CharacterData* GetCharacterData() const;
    /// A copy of the character's entry for the animation; the empty entry without a character or data.
    CharacterData::AnimationData GetAnimationData() const;
    /// "{Character: identifier}".
    std::string ToString() const;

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
