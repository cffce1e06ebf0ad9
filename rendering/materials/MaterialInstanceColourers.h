#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "rendering/materials/LerpMaterialBlockProperty.h"

// Colourers that work on material copies (a renderer's own material, or a copy of one material for a
// set of UI graphics) rather than on property blocks.

namespace holms
{
/// A copy of `baseMaterial` with lerp properties blended at `lerpValue`, drawn by a set of UI graphics.
class ChildRendererMaterialSettings : public engine::Behaviour
{
public:
    void Update() override;
    float lerpValue() const { return _lerpValue; }
    void SetLerpValue(float value);
    /// Makes the copy on first use, refreshes it from the base, blends the lerp properties into it and
    /// gives it to every listed graphic.
    void UpdateMaterial();
    engine::Material* GetInstance() const { return instance.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("baseMaterial", baseMaterial);
        v("updateMaterialGraphcis", updateMaterialGraphcis);
        v("lerpProperties", lerpProperties);
        v("_lerpValue", _lerpValue);
    }

    engine::Ref<engine::Material> baseMaterial;
    std::vector<engine::Ref<engine::Graphic>> updateMaterialGraphcis;
    std::vector<LerpMaterialBlockProperty> lerpProperties;
    float _lerpValue = 1.0f;

private:
    std::unique_ptr<engine::Material> instance;
};

/// Gives each listed object's material copy the blend of two whole materials at `_blend`.
class LerpAllMaterialValues : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void BlendMaterial();

    template <class V>
    void Fields(V& v)
    {
        v("meshRenderers", meshRenderers);
        v("baseMat", baseMat);
        v("targetMat", targetMat);
        v("_blend", _blend);
    }

    std::vector<engine::Ref<engine::GameObject>> meshRenderers;
    engine::Ref<engine::Material> baseMat;
    engine::Ref<engine::Material> targetMat;
    float _blend = 0.0f;
    float temp = 0.0f;
};

/// Blends one colour of each listed object's material copy towards `targetColour` by `_blend`.
class LerpShaderColours : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("meshRenderers", meshRenderers);
        v("colourName", colourName);
        v("_baseColour", _baseColour);
        v("defaultColourAsBase", defaultColourAsBase);
        v("targetColour", targetColour);
        v("_blend", _blend);
    }

    std::vector<engine::Ref<engine::GameObject>> meshRenderers;
    std::string colourName;
    engine::Color _baseColour;
    /// Blend from each object's own colour at start rather than from `_baseColour`.
    bool defaultColourAsBase = true;
    std::vector<engine::Color> baseColour;
    engine::Color targetColour;
    float _blend = 0.0f;
    float temp = 0.0f;
};

/// Gives the renderer on its object its own copy of every material not yet copied.
class MaterialInstance : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void UpdateMaterial();

    template <class V>
    void Fields(V& v)
    {
        v("forceUpdate", forceUpdate);
    }

    bool forceUpdate = false;
};

/// Sets one float on a material copy of its renderer every frame.
class SetMaterialFloat : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("PropertyName", PropertyName);
        v("MaterialIndex", MaterialIndex);
        v("PropertyAmount", PropertyAmount);
    }

    std::string PropertyName;
    int MaterialIndex = 0;
    float PropertyAmount = 0.0f;
    engine::Ref<engine::Renderer> rend;
};

/// Paints every vertex of its mesh one colour, every frame.
class VertexColor : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("color", color);
    }

    engine::Color color = engine::Color::White();
};

}  // namespace holms
