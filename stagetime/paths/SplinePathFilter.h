#pragma once

#include <vector>

#include "stagetime/paths/SplinePathConnector.h"

namespace holms
{
/// A connector whose exit depends on the arriving controller's character.
class SplinePathFilter : public SplinePathConnector
{
public:
    /// The outbound position on the character's exit; `SplinePosition::undefined` for a controller
    /// without a character, or whose character has no exit here.
    SplinePosition GetOutboundSplinePositionForController(StageTimeObjectController* controller) override;

    template <class V>
    void Fields(V& v)
    {
        SplinePathConnector::Fields(v);
        v("characterExit", characterExit);
    }

    /// Indexed by the character identifier's value (`Odile` 0, `Cassor` 1, `Jumper` 2); an entry may be
    /// none.
    std::vector<engine::Ref<engine::Spline>> characterExit;
};

}  // namespace holms
