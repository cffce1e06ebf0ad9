#pragma once

#include "characters/CharacterIdentifier.h"
#include "engine/core/Behaviour.h"

namespace holms
{
/// A player character or the jumper. Only its identity is here so far: the character's data, animator,
/// registry and lantern come with the characters themselves.
class Character : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("identifier", identifier);
    }

    CharacterIdentifier identifier = CharacterIdentifier::Odile;
};

}  // namespace holms
