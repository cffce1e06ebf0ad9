/*
 * Drives the zoom and spin of a private material copy from a chosen clock. Both come from the
 * clock's absolute reading and are not summed per frame, so with the same settings a given time
 * gives the same look, and a clock running backwards undoes the motion.
 */
#include "stagetime/effects/RadialTimeShimmerEffect.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void RadialTimeShimmerEffect::Start()
{
    if (const engine::Material* source = mat.Get())
        shaderMat = engine::Material::CopyOf(*source);
}

float RadialTimeShimmerEffect::GetTime()
{
    stageTime = TimeTypeUtils::GetTime(timeScale);
    return stageTime;
}

void RadialTimeShimmerEffect::Update()
{
    // Runs before the material check, so stageTime stays current even without a material copy.
    GetTime();
    if (!shaderMat)
        return;
    if (auto* renderer = GetComponent<engine::MeshRenderer>())
        renderer->SetSharedMaterial(shaderMat.get());
    static const int kZoomAmount = engine::Shader::PropertyToID("_ZoomAmount");
    static const int kSpinAmount = engine::Shader::PropertyToID("_SpinAmount");
    shaderMat->SetFloat(kZoomAmount, stageTime * stageTimeFlowSensitivity * zoomAmount);
    shaderMat->SetFloat(kSpinAmount, stageTime * stageTimeFlowSensitivity * spinAmount);
}

}  // namespace holms
