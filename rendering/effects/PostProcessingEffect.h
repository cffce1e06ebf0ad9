#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/Material.h"
#include "rendering/effects/PostProcessingEnum.h"

namespace holms
{
/// The game's own single-material screen effect on a camera, and the switch of the camera's effect
/// families: whenever the shared effects mask changes, every started instance turns the glow, stencil,
/// effect-stack components of its object and itself on or off by the mask's bits.
class PostProcessingEffect : public engine::Behaviour, public engine::CameraCallbacks
{
public:
    /// All four families until set; back to that at `engine::Engine::Reset`.
    static PostProcessingEnum GetEffectsEnabledMask();
    /// Stores the mask and raises `OnEffectsToggled` with it.
    static void SetEffectsEnabledMask(PostProcessingEnum mask);
    static bool HighlightingEnabled();
    static inline engine::Event<PostProcessingEnum> OnEffectsToggled;

    using engine::Behaviour::SetEnabled;
    /// Enables or disables the component of kind T on this object, when there is one.
    template <class T>
    void SetEnabled(bool enabled)
    {
        if (T* component = GetGameObject()->GetComponent<T>())
            component->SetEnabled(enabled);
    }

    void Start() override;
    void OnDestroy() override;
    bool HasImageStage() const override { return true; }
    void OnRenderImage(engine::Camera& camera, engine::RenderTexture& source,
                       engine::RenderTexture& destination) override;

    engine::Material* GetMaterial() const { return mat.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("effectOn", effectOn);
        v("shaderMat", shaderMat);
    }

    bool effectOn = false;
    engine::Ref<engine::Material> shaderMat;

private:
    void ApplyMask(PostProcessingEnum mask);

    std::unique_ptr<engine::Material> mat;
    engine::Subscription toggled;
};

}  // namespace holms
