#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/Material.h"

namespace holms
{
/// Desaturates the camera's image through a depth mask while `fade` is above 0.
class DesaturationDepthMaskEffect : public engine::Behaviour, public engine::CameraCallbacks
{
public:
    /// When given, becomes the template and this effect takes a fresh copy of it.
    void SetMaterial(engine::Material* material);

    void Awake() override;
    void Update() override;
    bool HasImageStage() const override { return true; }
    void OnRenderImage(engine::Camera& camera, engine::RenderTexture& source,
                       engine::RenderTexture& destination) override;

    engine::Material* GetShaderMaterial() const { return shaderMat.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("effectOn", effectOn);
        v("fade", fade);
        v("invert", invert);
        v("desaturationMat", desaturationMat);
    }

    bool effectOn = false;
    float fade = 0.0f;
    float invert = 0.0f;
    engine::Ref<engine::Material> desaturationMat;

private:
    std::unique_ptr<engine::Material> shaderMat;
};

}  // namespace holms
