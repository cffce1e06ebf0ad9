/*
 * Keeps one shared mask of effect families and gives each camera a single-material pass. A mask
 * change travels as an event to ApplyMask, which switches the renderers on the object. In drawing,
 * `shaderMat` is the template that other code writes to, while the private `mat` is what draws.
 */
#include "rendering/effects/PostProcessingEffect.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/HighlightingRenderer.h"
#include "engine/render/PostProcessLayer.h"
#include "foundation/behaviours/EventExtensions.h"
#include "rendering/effects/PostProcessingUtils.h"
#include "rendering/stencil/StencilSystemRenderer.h"

namespace holms
{
namespace
{
PostProcessingEnum& Mask()
{
    static PostProcessingEnum* mask = []
    {
        // Not deleted anywhere, so the reset hook can use the captured pointer whenever it runs.
        auto* created = new PostProcessingEnum(PostProcessingEnum::MAX_COUNT);
        engine::Engine::AddResetHook([created] { *created = PostProcessingEnum::MAX_COUNT; });
        return created;
    }();
    return *mask;
}
}  // namespace

PostProcessingEnum PostProcessingEffect::GetEffectsEnabledMask()
{
    return Mask();
}

void PostProcessingEffect::SetEffectsEnabledMask(PostProcessingEnum mask)
{
    // Stored before the event, so a listener that asks for the mask already gets the new one.
    Mask() = mask;
    EventExtensions::CallSafe(OnEffectsToggled, mask);
}

bool PostProcessingEffect::HighlightingEnabled()
{
    return PostProcessingUtils::IsSet(Mask(), PostProcessingEnum::HIGHLIGHTING);
}

void PostProcessingEffect::Start()
{
    if (!engine::Application::IsPlaying())
        return;
    // Changes made before this point raised no event here, so the current mask is applied by hand
    // first.
    ApplyMask(Mask());
    toggled = OnEffectsToggled.Subscribe(this, [this](PostProcessingEnum mask) { ApplyMask(mask); });
}

void PostProcessingEffect::OnDestroy()
{
    toggled = {};
    mat.reset();
}

void PostProcessingEffect::ApplyMask(PostProcessingEnum mask)
{
    // A mask of 9 (8 + 1) turns the glow and the effect stack on, and the stencil renderer and
    // this effect off.
    SetEnabled<engine::HighlightingRenderer>(
        PostProcessingUtils::IsSet(mask, PostProcessingEnum::HIGHLIGHTING));
    SetEnabled<StencilSystem::StencilSystemRenderer>(
        PostProcessingUtils::IsSet(mask, PostProcessingEnum::STENCIL));
    SetEnabled<engine::PostProcessLayer>(PostProcessingUtils::IsSet(mask, PostProcessingEnum::EFFECT_STACK));
    // The subscription outlives being disabled, so a later mask with the POSTFX bit can turn this
    // effect on again.
    engine::Behaviour::SetEnabled(PostProcessingUtils::IsSet(mask, PostProcessingEnum::POSTFX));
}

void PostProcessingEffect::OnRenderImage(engine::Camera& /*camera*/, engine::RenderTexture& source,
                                         engine::RenderTexture& destination)
{
    engine::Material* templateMaterial = shaderMat.Get();
    if (templateMaterial && !mat)
        mat = engine::Material::CopyOf(*templateMaterial);
    if (!effectOn || !mat)
    {
        engine::Graphics::Blit(&source, &destination);
        return;
    }
    // Copied on every draw, since this is how values written into the template, such as the
    // desaturation controller's, reach the picture.
    if (templateMaterial)
        mat->CopyPropertiesFromMaterial(*templateMaterial);
    engine::Graphics::Blit(&source, &destination, mat.get());
}

}  // namespace holms
