#pragma once

#include "characters/animation/CharacterAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/spline/Spline.h"
#include "splines/SplineObject.h"

namespace holms
{
/// Keeps a character glued to a spline that moves: late in each frame while enabled the character's
/// spline object applies its placement again, after the spline moved.
class ForceUpdateCharacterOnMovingSpline : public engine::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool isActivated() const { return GetEnabled(); }
    void isActivated(bool value) { SetEnabled(value); }

    template <class V>
    void Fields(V& v)
    {
        v("parent", parent);
        v("movingSpline", movingSpline);
        v("characterToUpdate", characterToUpdate);
    }

    /// Editor data.
    engine::Ref<SplineObject> parent;
    engine::Ref<engine::Spline> movingSpline;
    engine::Ref<CharacterAnimator> characterToUpdate;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
};

}  // namespace holms
