#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// Feeds a clock into the zoom and spin of its own mesh's material, so a radial shimmer turns and
/// pulses with time, either way.
class RadialTimeShimmerEffect : public engine::Behaviour
{
public:
    /// Makes its own copy of `mat`.
    void Start() override;
    void Update() override;

    /// Reads the clock into `stageTime`.
    float GetTime();
    /// This component's copy of `mat`; null before it starts or without `mat`.
    engine::Material* GetShaderMaterial() const { return shaderMat.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("stageTimeFlowSensitivity", stageTimeFlowSensitivity);
        v("spinAmount", spinAmount);
        v("zoomAmount", zoomAmount);
        v("mat", mat);
        v("timeScale", timeScale);
    }

    float stageTimeFlowSensitivity = 1.0f;
    float spinAmount = 1.0f;
    float zoomAmount = 1.0f;
    engine::Ref<engine::Material> mat;
    TimeType timeScale = TimeType::StageTime;
    float stageTime = 0.0f;

private:
    std::unique_ptr<engine::Material> shaderMat;
};

}  // namespace holms
