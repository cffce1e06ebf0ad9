#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace holms
{
/// The ocean's wave settings, read from its material. So far only the numbers; the wave map copy and
/// the height sampling complete it.
class WorldBouyancy
{
public:
    /// Reads the wave numbers from `oceanMaterial`; nothing without one.
    void UpdateMaterial();

    engine::Ref<engine::Material> oceanMaterial;
    /// 1 / the shader's "_WaveScale" (0 for a scale of 0).
    float _InvWaveScale = 1.0f;
    float _WaveSpeed = 0.0f;
    float _AbsWaveOffset = 0.0f;
    float _WaveAlt = 0.0f;
    float _PolarizeUvs = 0.0f;
};

}  // namespace holms
