#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/editor/IEditModeBehaviour.h"
#include "splines/SplineMarker.h"
#include "stagetime/holds/StageTimeHold.h"

namespace holms
{
/// Authoring of a hand-hold stretch: the level editor makes and places the holds where Odile waits for
/// Cassor at the start and Cassor waits at the end. The game never runs its steps.
class TandemHandHoldZone : public engine::Behaviour, public IEditModeBehaviour
{
public:
    /// Takes the marker on the same object when none is set.
    void EditMode_Initialise();
    /// Creates the missing holds as children: "start.OdileHold" for Odile, "exit.CassorHold" for Cassor.
    void EditMode_Link();
    /// Places the holds by code at the marker's start plus `entryOffset` and its end plus `exitOffset`.
    void EditMode_Update();

    template <class V>
    void Fields(V& v)
    {
        v("area", area);
        v("entryHold", entryHold);
        v("exitHold", exitHold);
        v("entryOffset", entryOffset);
        v("exitOffset", exitOffset);
    }

    engine::Ref<SplineMarker> area;
    engine::Ref<StageTimeHold> entryHold;
    engine::Ref<StageTimeHold> exitHold;
    float entryOffset = 1.3f;
    float exitOffset = -1.0f;

    /// Approach and leave distance of the created holds.
    static constexpr float kHoldDistance = 0.2f;
};

}  // namespace holms
