#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "rendering/materials/LerpMaterialBlockProperty.h"
#include "rendering/materials/MaterialBlockProperty.h"

namespace holms
{
/// The base of components that restyle a list of renderers, each through a property block of its own.
class ChildRendererMaterials : public engine::Behaviour
{
public:
    struct RendererPair
    {
        /// Hands the pair's block to its renderer (nothing without both).
        void Apply();

        template <class V>
        void Fields(V& v)
        {
            v("renderer", renderer);
        }

        engine::Ref<engine::Renderer> renderer;
        /// Owned by the pair, made on first use.
        std::optional<engine::MaterialPropertyBlock> mtlBlock;
    };

    /// Makes the missing blocks; a renderer that carries `RendererMaterialProperties` has all its
    /// properties written into its pair's block first, so the member writes on top of them.
    void InitMaterialBlocks();
    /// The list becomes every renderer below this object (active ones) whose object name contains the
    /// filter (ordinal), each with an empty block.
    void FindAllGenericRenderersMatchingFilter(std::string_view filter);

    template <class V>
    void Fields(V& v)
    {
        v("rendererList", rendererList);
    }

    std::vector<RendererPair> rendererList;
};

/// Writes fixed properties into its renderers when enabled, and once more on the next frame's task pass.
class ChildMaterialBlockProperties : public ChildRendererMaterials
{
public:
    void OnEnable() override;
    void Start() override;
    /// `values` in order into each block, then handed to the renderer.
    void UpdateMaterial();

    template <class V>
    void Fields(V& v)
    {
        ChildRendererMaterials::Fields(v);
        v("values", values);
    }

    std::vector<MaterialBlockProperty> values;
};

/// Writes blended properties at `amount` into its renderers when enabled and every frame.
class LerpChildRendererMaterials : public ChildRendererMaterials
{
public:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void UpdateMaterial(float value);

    template <class V>
    void Fields(V& v)
    {
        ChildRendererMaterials::Fields(v);
        v("values", values);
        v("amount", amount);
    }

    std::vector<LerpMaterialBlockProperty> values;
    /// Driven by animation.
    float amount = 0.0f;

private:
    void Refresh();
};

/// Writes one colour into its renderers when enabled and every frame.
class MultiObjectColourer : public ChildRendererMaterials
{
public:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void UpdateColours(std::string_view name, const engine::Color& value);

    template <class V>
    void Fields(V& v)
    {
        ChildRendererMaterials::Fields(v);
        v("colorName", colorName);
        v("colour", colour);
    }

    std::string colorName = "_Color";
    engine::Color colour = engine::Color::White();

private:
    void Refresh();
};

/// Writes the lighting state's named colours into its renderers at every lighting change.
class ChildRendererNamedColours : public ChildRendererMaterials
{
public:
    struct NamedColour
    {
        template <class V>
        void Fields(V& v)
        {
            v("namedColour", namedColour);
            v("materialKey", materialKey);
        }

        std::string namedColour;
        std::string materialKey;
    };

    void Start() override;
    void OnDestroy() override;
    /// Each named colour of the current lighting state (white when it lacks the name, or without a
    /// state) under its material key, then `additionalProperties`, into each block; the renderers' own
    /// properties are not merged in.
    void UpdateColours();

    template <class V>
    void Fields(V& v)
    {
        ChildRendererMaterials::Fields(v);
        v("namedColours", namedColours);
        v("colours", colours);
        v("additionalProperties", additionalProperties);
    }

    std::vector<NamedColour> namedColours;
    /// The working copy of the looked-up colours.
    std::vector<engine::Color> colours;
    std::vector<MaterialBlockProperty> additionalProperties;

private:
    engine::Subscription lightingChanged;
};

/// Outside play, gives every listed renderer one shared material list when asked.
class SetAllChildMaterials : public ChildRendererMaterials
{
public:
    void Update() override;
    void UpdateMaterials();

    template <class V>
    void Fields(V& v)
    {
        ChildRendererMaterials::Fields(v);
        v("updateMaterials", updateMaterials);
        v("sharedMaterials", sharedMaterials);
    }

    bool updateMaterials = false;
    std::vector<engine::Ref<engine::Material>> sharedMaterials;
};

}  // namespace holms
