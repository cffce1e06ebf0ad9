#pragma once

#include <string>

#include "rendering/stencil/StencilGroup.h"

namespace holms::StencilSystem
{
/// The property ids the mask system writes, looked up once and shared by all its classes.
class ShaderPropertyID
{
public:
    static const ShaderPropertyID& Get();

    /// The mask texture name of a single group; any other value logs an error and gives empty text.
    static std::string GetStencilTextureName(StencilGroup group);
    /// The id of a group's first / second blur buffer; 0 (with a logged error) for any other value.
    int GetBlur1(StencilGroup group) const;
    int GetBlur2(StencilGroup group) const;

    int _MainTex = 0;
    int _Color = 0;
    int _Cutoff = 0;
    int _Intensity = 0;
    int _Cull = 0;
    int _Stencil0Blur1 = 0;
    int _Stencil0Blur2 = 0;
    int _Stencil1Blur1 = 0;
    int _Stencil1Blur2 = 0;
    int _Stencil2Blur1 = 0;
    int _Stencil2Blur2 = 0;
    int _Stencil3Blur1 = 0;
    int _Stencil3Blur2 = 0;
    int _StencilSystemBuffer = 0;
    int _StencilBlurOffset = 0;

private:
    ShaderPropertyID();
};

}  // namespace holms::StencilSystem
