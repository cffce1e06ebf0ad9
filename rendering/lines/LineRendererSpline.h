#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"

namespace engine
{
class LineRenderer;
class Spline;
}  // namespace engine

namespace holms
{
class RendererMaterialProperties;

/// Draws a stretch of a spline as a line: the line's points are laid along the stretch at its start
/// and whenever the stretch changes; nothing happens per frame.
class LineRendererSpline : public engine::Behaviour
{
public:
    void Start() override;

    /// The drawn stretch, in normalised spline parameters.
    const FloatRange& splineArea() const { return _splineArea; }
    /// Stores the stretch and lays the points again.
    void SetSplineArea(const FloatRange& value);

    /// Lays the line's points (see `CreatePoints`) and, when asked, fits the cut-out texture's tiling to
    /// the stretch. Takes the spline and the line of its own object when they are not set; nothing
    /// without either or for a spline of no length.
    void InitPoints();
    /// `count` points evenly along the stretch from its start, raised by `yOffset`; a single point lies
    /// at the start.
    void CreatePoints(int count);

    template <class V>
    void Fields(V& v)
    {
        v("segmentLength", segmentLength);
        v("spline", spline);
        v("line", line);
        v("materialProperties", materialProperties);
        v("fixMaterialRepeating", fixMaterialRepeating);
        v("repeatsPerLength", repeatsPerLength);
        v("offsetTextureWrapFromStart", offsetTextureWrapFromStart);
        v("yOffset", yOffset);
        v("_splineArea", _splineArea);
    }

    /// Metres between points; never less than a hundredth of the spline's length.
    float segmentLength = 0.0f;
    engine::Ref<engine::Spline> spline;
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<RendererMaterialProperties> materialProperties;
    bool fixMaterialRepeating = false;
    float repeatsPerLength = 1.0f;
    float offsetTextureWrapFromStart = 1.0f;
    /// World units along the world up axis.
    float yOffset = 0.0f;

    /// The most points a stretch is drawn with: a whole spline at the finest step is 101.
    static constexpr int kMaxPoints = 1000;

private:
    FloatRange _splineArea{0.0f, 1.0f};
    /// The stretch asked for too many points: said once, not every time it is laid again.
    bool reportedTooManyPoints = false;
};

}  // namespace holms
