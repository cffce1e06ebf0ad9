#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"

namespace holms
{
/// Fills a spline up to a fraction: an "on" mesh from the start to `value`, an "off" mesh from there to
/// the end, each with about one segment per `meshSize` metres, and a marker object at the boundary.
class HighlightSpline : public engine::Behaviour
{
public:
    /// Takes the spline of its own object.
    void Start() override;
    /// Applies `value` when it changed.
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("offMesh", offMesh);
        v("onMesh", onMesh);
        v("highlight", highlight);
        v("value", value);
        v("meshSize", meshSize);
    }

    engine::Ref<engine::SplineMesh> offMesh;
    engine::Ref<engine::SplineMesh> onMesh;
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::Spline> spline;
    /// The highlighted fraction, a param of the spline.
    float value = 0.5f;
    /// Metres per mesh segment.
    float meshSize = 1.0f;
    /// The value last applied (none before the first frame).
    float prevRange = -1.0f;
};

}  // namespace holms
