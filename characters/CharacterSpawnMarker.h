#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/game/CharacterIdentifier.h"
#include "splines/SplineObject.h"
#include "stagetime/characters/CharacterActionAnimationPair.h"

namespace holms
{
/// Authoring only: where a character starts and the actions designers plan for it there. It has no
/// behaviour.
class CharacterSpawnMarker : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("character", character);
        v("markerPosition", markerPosition);
        v("actions", actions);
    }

    CharacterIdentifier character = CharacterIdentifier::Unknown;
    engine::Ref<SplineObject> markerPosition;
    std::vector<CharacterActionAnimationPair> actions;
};

}  // namespace holms
