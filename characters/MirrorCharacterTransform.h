#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/game/CharacterIdentifier.h"
#include "stagetime/characters/Character.h"

namespace holms
{
/// Copies a registered character's world placement (and world scale) onto its own object every frame.
class MirrorCharacterTransform : public engine::Behaviour
{
public:
    void Update() override;
    /// Refills `character` from the registry when it is empty or gone.
    void Validate();

    template <class V>
    void Fields(V& v)
    {
        v("charID", charID);
        v("character", character);
    }

    CharacterIdentifier charID = CharacterIdentifier::Odile;
    engine::Ref<Character> character;
};

}  // namespace holms
