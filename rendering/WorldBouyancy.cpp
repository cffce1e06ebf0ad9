#include "rendering/WorldBouyancy.h"

#include "engine/render/Shader.h"

namespace holms
{
void WorldBouyancy::UpdateMaterial()
{
    const engine::Material* material = oceanMaterial.Get();
    if (!material)
        return;
    static const int waveScale = engine::Shader::PropertyToID("_WaveScale");
    static const int waveSpeed = engine::Shader::PropertyToID("_WaveSpeed");
    static const int waveAlt = engine::Shader::PropertyToID("_WaveAlt");
    static const int polarize = engine::Shader::PropertyToID("_PolarizeUvs");
    const float scale = material->GetFloat(waveScale);
    // A material without a wave scale would make every wave infinitely fine: it counts as no scale.
    _InvWaveScale = scale != 0.0f ? 1.0f / scale : 0.0f;
    _WaveSpeed = material->GetFloat(waveSpeed);
    _WaveAlt = material->GetFloat(waveAlt);
    _PolarizeUvs = material->GetFloat(polarize);
}

}  // namespace holms
