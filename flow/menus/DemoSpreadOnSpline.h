#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/routine/Routine.h"

namespace holms
{
class MenuHolmObject;
class SplineObject;

/// The start menu's small level strip: a boat sails from the level loaded before to the level asked
/// for last, and the entries can be spread evenly along their splines.
class DemoSpreadOnSpline : public engine::Behaviour
{
public:
    /// The boat's sail along the strip.
    struct BoatMovement
    {
        template <class V>
        void Fields(V& v)
        {
            v("splineObject", splineObject);
            v("movementCurve", movementCurve);
            v("delay", delay);
            v("duration", duration);
        }

        engine::Ref<SplineObject> splineObject;
        engine::AnimationCurve movementCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        float delay = 0.0f;
        float duration = 2.0f;
    };

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("start", start);
        v("spacing", spacing);
        v("holmList", holmList);
        v("fix", fix);
        v("boatMovement", boatMovement);
    }

    float start = 2.0f;
    float spacing = 2.0f;
    std::vector<engine::Ref<MenuHolmObject>> holmList;
    /// Set to spread the entries once: entry i goes to `start + i * spacing` on its own spline.
    bool fix = false;
    BoatMovement boatMovement;

private:
    /// The entry of that level, or null.
    MenuHolmObject* EntryOf(const class HolmData* holm) const;
    engine::Routine Sail(engine::Ref<MenuHolmObject> from, engine::Ref<MenuHolmObject> to);
};

}  // namespace holms
