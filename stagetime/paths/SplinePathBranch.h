#pragma once

#include "engine/math/Color.h"
#include "stagetime/paths/SplinePathConnector.h"

namespace holms
{
/// A connector that sends every controller on to one exit spline, which an interaction can step
/// through the node's outbound splines.
class SplinePathBranch : public SplinePathConnector
{
public:
    /// The outbound position on `outSpline`, the same for every controller.
    SplinePosition GetOutboundSplinePositionForController(StageTimeObjectController* controller) override;

    void SetExitSpline(engine::Spline* spline);
    /// The exit becomes the next outbound spline in sorted order, wrapping to the first; an exit that is
    /// not among them becomes the first. Nothing changes at a node with no outbound position.
    void SwitchExit();

    template <class V>
    void Fields(V& v)
    {
        SplinePathConnector::Fields(v);
        v("outSpline", outSpline);
        v("gizmoColor", gizmoColor);
    }

    engine::Ref<engine::Spline> outSpline;
    /// Editor display only.
    engine::Color gizmoColor = engine::Color(1.0f, 0.6f, 0.2f, 1.0f);
};

}  // namespace holms
