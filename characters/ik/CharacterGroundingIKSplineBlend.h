#pragma once

#include "characters/ik/IKAnimationMapping.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/game/CharacterIdentifier.h"
#include "splines/SplineMarker.h"
#include "stagetime/characters/Character.h"

namespace holms
{
/// Inside its marker a character's feet lose their grounding and its look-ahead is suppressed, as the
/// marker's strength rises.
class CharacterGroundingIKSplineBlend : public engine::Behaviour
{
public:
    /// Finds the character by `who` when none is set.
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("splineMarker", splineMarker);
        v("who", who);
        v("character", character);
        v("ikMapping", ikMapping);
        v("doGrounding", doGrounding);
        v("doLookat", doLookat);
    }

    engine::Ref<SplineMarker> splineMarker;
    CharacterIdentifier who = CharacterIdentifier::Odile;
    engine::Ref<Character> character;
    engine::Ref<IKAnimationMapping> ikMapping;
    bool doGrounding = true;
    bool doLookat = true;
    bool wasInside = false;
};

}  // namespace holms
