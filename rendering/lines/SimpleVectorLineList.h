#pragma once

#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/render/LineRenderer.h"
#include "foundation/math/FloatRange.h"
#include "rendering/lines/ConstellationLineData.h"
#include "rendering/lines/ScreenSpaceLines.h"

namespace holms
{
/// Draws its line renderer through a list of transforms every late frame; empty slots are skipped.
class SimpleVectorLineList : public engine::Behaviour
{
public:
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("connectTransforms", connectTransforms);
        v("lineData", lineData);
        v("lineRenderer", lineRenderer);
        v("screenSpaceLines", screenSpaceLines);
    }

    std::vector<engine::Ref<engine::Transform>> connectTransforms;
    engine::Ref<ConstellationLineData> lineData;
    /// Reused each frame; grown, never shrunk.
    std::vector<engine::Vector3> positions;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<ScreenSpaceLines> screenSpaceLines;
};

/// Fills the line renderer on its object with a closed ellipse at start.
class LineRendererCircle : public engine::Behaviour
{
public:
    void Start() override;
    void InitPoints();
    void CreatePoints();

    template <class V>
    void Fields(V& v)
    {
        v("segments", segments);
        v("xradius", xradius);
        v("yradius", yradius);
    }
    void BoundFields(engine::FieldBounds& bounds) { bounds("segments", segments, 0, kMaxSegments); }
    /// A point per segment, laid again whenever the circle changes.
    static constexpr int kMaxSegments = 10000;

    int segments = 0;
    float xradius = 0.0f;
    float yradius = 0.0f;
    engine::Ref<engine::LineRenderer> line;
};

/// Fills the line renderer on its object with an arc of an ellipse at start: from `startAngle`
/// degrees, over the fraction `range` of a full turn.
class LineRendererCircleSegment : public engine::Behaviour
{
public:
    void Start() override;
    void InitPoints();
    void CreatePoints();

    template <class V>
    void Fields(V& v)
    {
        v("segments", segments);
        v("xradius", xradius);
        v("yradius", yradius);
        v("startAngle", startAngle);
        v("range", range);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("segments", segments, 0, LineRendererCircle::kMaxSegments);
    }

    int segments = 0;
    float xradius = 0.0f;
    float yradius = 0.0f;
    engine::Ref<engine::LineRenderer> line;
    float startAngle = 0.0f;
    FloatRange range;
};

}  // namespace holms
