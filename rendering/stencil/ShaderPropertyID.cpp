/*
 * Looks up shader property ids once and maps a stencil group to its mask texture name and its two
 * blur buffer ids. The first Get call builds the table and later calls share it. Groups are flags,
 * so the mappings accept exactly one of the four bits; StencilNone or a combination falls through
 * to the error path.
 */
#include "rendering/stencil/ShaderPropertyID.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/render/Shader.h"

namespace holms::StencilSystem
{
namespace
{
void LogUnsupported(StencilGroup group)
{
    // Logs the flag value, not the group's index: Stencil2 appears as 4, and Stencil0 combined
    // with Stencil1 as 3.
    engine::LogError(fmt::format("Stencil Group {0} is unsupported", static_cast<int>(group)));
}
}  // namespace

ShaderPropertyID::ShaderPropertyID()
{
    using engine::Shader;
    _MainTex = Shader::PropertyToID("_MainTex");
    _Color = Shader::PropertyToID("_Color");
    _Cutoff = Shader::PropertyToID("_Cutoff");
    _Intensity = Shader::PropertyToID("_Intensity");
    _Cull = Shader::PropertyToID("_Cull");
    _Stencil0Blur1 = Shader::PropertyToID("_Stencil0Blur1");
    _Stencil0Blur2 = Shader::PropertyToID("_Stencil0Blur2");
    _Stencil1Blur1 = Shader::PropertyToID("_Stencil1Blur1");
    _Stencil1Blur2 = Shader::PropertyToID("_Stencil1Blur2");
    _Stencil2Blur1 = Shader::PropertyToID("_Stencil2Blur1");
    _Stencil2Blur2 = Shader::PropertyToID("_Stencil2Blur2");
    _Stencil3Blur1 = Shader::PropertyToID("_Stencil3Blur1");
    _Stencil3Blur2 = Shader::PropertyToID("_Stencil3Blur2");
    // The shader's name differs from the field's here; changing the string to match the field
    // would look up another property.
    _StencilSystemBuffer = Shader::PropertyToID("_StencilBuffer");
    _StencilBlurOffset = Shader::PropertyToID("_StencilBlurOffset");
}

const ShaderPropertyID& ShaderPropertyID::Get()
{
    // Property ids live for the whole process, so one table serves every world.
    static const ShaderPropertyID ids;
    return ids;
}

// StencilGroupRenderer uses this text both as the mask's own name and as the global texture name
// that shaders sample.
std::string ShaderPropertyID::GetStencilTextureName(StencilGroup group)
{
    switch (group)
    {
        case StencilGroup::Stencil0:
            return "_Stencil0";
        case StencilGroup::Stencil1:
            return "_Stencil1";
        case StencilGroup::Stencil2:
            return "_Stencil2";
        case StencilGroup::Stencil3:
            return "_Stencil3";
        default:
            LogUnsupported(group);
            return {};
    }
}

// For one group this must differ from GetBlur2, because the blur reads one buffer while it writes
// the other.
int ShaderPropertyID::GetBlur1(StencilGroup group) const
{
    switch (group)
    {
        case StencilGroup::Stencil0:
            return _Stencil0Blur1;
        case StencilGroup::Stencil1:
            return _Stencil1Blur1;
        case StencilGroup::Stencil2:
            return _Stencil2Blur1;
        case StencilGroup::Stencil3:
            return _Stencil3Blur1;
        default:
            LogUnsupported(group);
            return 0;
    }
}

int ShaderPropertyID::GetBlur2(StencilGroup group) const
{
    switch (group)
    {
        case StencilGroup::Stencil0:
            return _Stencil0Blur2;
        case StencilGroup::Stencil1:
            return _Stencil1Blur2;
        case StencilGroup::Stencil2:
            return _Stencil2Blur2;
        case StencilGroup::Stencil3:
            return _Stencil3Blur2;
        default:
            LogUnsupported(group);
            return 0;
    }
}

}  // namespace holms::StencilSystem
