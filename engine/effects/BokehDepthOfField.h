#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine
{
/// The bokeh depth-of-field camera effect. Nothing is drawn headless; the stand-in keeps the lens the
/// game sets for tests to read.
class BokehDepthOfField : public Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("focalDistance", focalDistance);
        v("focalTransform", focalTransform);
        v("fNumber", fNumber);
        v("focalLength", focalLength);
    }

    /// World units from the camera to the sharp plane, used when there is no point of focus.
    float focalDistance = 10.0f;
    /// The point kept sharp; none for `focalDistance`.
    Ref<Transform> focalTransform;
    float fNumber = 1.4f;
    /// Metres.
    float focalLength = 0.05f;
};

}  // namespace engine
