#pragma once

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace holms
{
/// Sizes a camera's render texture to the screen, scaled, once when it starts.
class RenderTextureUpdateResolution : public engine::Behaviour
{
public:
    /// The target texture becomes the screen's size × `resolutionScale` (truncated) and the size is
    /// logged. A camera without a render texture as its target is reported and left alone.
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("renderCamera", renderCamera);
        v("resolutionScale", resolutionScale);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("resolutionScale", resolutionScale, 0.0f, kMaxResolutionScale);
    }
    /// A texture many times the screen is no render target a phone has.
    static constexpr float kMaxResolutionScale = 8.0f;

    engine::Ref<engine::Camera> renderCamera;
    float resolutionScale = 1.0f;
};

}  // namespace holms
