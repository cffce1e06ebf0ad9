#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/MathTypes.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/Material.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// The tape-rewind look over a camera's image while stage time is scrubbed back; the rewind component
/// switches it and feeds its blend and noise values.
class VHSRewindFilter : public engine::Behaviour, public engine::CameraCallbacks
{
public:
    static constexpr const char* shaderName = "Hidden/TapeRewindBlend";

    void Start() override;
    void OnDisable() override;
    bool HasImageStage() const override { return true; }
    void OnRenderImage(engine::Camera& camera, engine::RenderTexture& source,
                       engine::RenderTexture& destination) override;

    engine::Material* GetMaterial() const { return SCMaterial.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("Cryptage", Cryptage);
        v("Parasite", Parasite);
        v("Parasite2", Parasite2);
        v("Blend", Blend);
        v("timeType", timeType);
    }

    /// The shader's name once found; empty without one.
    std::string SCShader;
    float TimeX = 1.0f;
    engine::Vector4 ScreenResolution{0.0f};
    float Cryptage = 1.0f;
    float Parasite = 9.0f;
    float Parasite2 = 12.0f;
    float Blend = 1.0f;
    TimeType timeType = TimeType::StageTime;

private:
    std::unique_ptr<engine::Material> SCMaterial;
};

}  // namespace holms
