#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"

namespace engine
{
/// A named shader value of a material's content form.
template <class T>
struct MaterialValue
{
    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("value", value);
    }

    std::string name;
    T value{};
};

/// A material of the render stand-in: the shader it was made for, its render queue and the shader values
/// set on it (by property id, see `Shader::PropertyToID`). The stand-in's shaders declare no property
/// list, so a material has a property once a value has been set under it. Owned by whoever made it; a
/// material of the content folder is a data asset, owned by the resource store:
///
///     { "type": "Material", "fields": { "shader": "Hidden/TimePauseDistort", "renderQueue": 3000,
///       "floats": [ { "name": "_Distortion", "value": 0.25 } ],
///       "colors": [ { "name": "_Tint", "value": [1, 0.9, 0.8, 1] } ],
///       "vectors": [ { "name": "_WaveScale", "value": [4, 2, 0, 0] } ],
///       "textures": [ { "name": "_BumpMap", "value": "Looks/Ripples" } ],
///       "keywords": [ "DISTORT_ON" ] } }
///
/// A texture slot names a texture asset by its resource path. Written back, it lists the values it holds
/// then (matrices have no content form, nor has a texture made at run time).
class Material : public DataAsset
{
public:
    /// The queue of ordinary opaque geometry, used until one is set.
    static constexpr int kDefaultRenderQueue = 2000;

    /// A material of no shader, as content starts one.
    Material() = default;
    explicit Material(std::string shader) : shaderName(std::move(shader)) { SetName(shaderName); }

    const std::string& GetShaderName() const { return shaderName; }
    int GetRenderQueue() const { return renderQueue; }
    void SetRenderQueue(int queue) { renderQueue = queue; }

    /// Makes a pass of this material the one that immediate draws (`Graphics::DrawMeshNow`) use until
    /// another pass is activated. The stand-in's shaders have every pass; returns true.
    bool SetPass(int pass);

    void SetFloat(int id, float value) { values.SetFloat(id, value); }
    void SetVector(int id, const Vector4& value) { values.SetVector(id, value); }
    void SetColor(int id, const Color& value) { values.SetColor(id, value); }
    void SetTexture(int id, Texture* value) { values.SetTexture(id, value); }
    /// The value under the id when it holds one of that kind, else 0 / zero / clear / null.
    float GetFloat(int id) const { return values.GetFloat(id); }
    Vector4 GetVector(int id) const { return values.GetVector(id); }
    Color GetColor(int id) const { return values.GetColor(id); }
    Texture* GetTexture(int id) const { return values.GetTexture(id); }
    bool HasProperty(int id) const { return values.HasProperty(id); }
    /// Matrices are kept beside the other values; the identity until one is set.
    void SetMatrix(int id, const Matrix4x4& value) { matrices[id] = value; }
    Matrix4x4 GetMatrix(int id) const;
    /// Placement of a texture property on the mesh: scale (1, 1) and offset (0, 0) until set.
    Vector2 GetTextureOffset(int id) const;
    void SetTextureOffset(int id, const Vector2& offset);
    Vector2 GetTextureScale(int id) const;
    void SetTextureScale(int id, const Vector2& scale);
    /// Each value of `a` becomes its blend with `b`'s value of the same id and kind at t (clamped to
    /// 0..1): floats, vectors and colours blend, a texture is `a`'s; a value `b` lacks is `a`'s. Values
    /// only `b` holds are not taken. `a` or `b` may be this material.
    void Lerp(const Material& a, const Material& b, float t);
    /// Every value of the source replaces this material's value of the same id.
    void CopyPropertiesFromMaterial(const Material& source);

    /// A new material with the source's shader, queue, values, keywords and tags.
    static std::unique_ptr<Material> CopyOf(const Material& source);

    void EnableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const { return keywords.count(std::string(keyword)) > 0; }
    const std::set<std::string>& GetShaderKeywords() const { return keywords; }

    /// A shader tag (for example "RenderType"); content sets them, as the stand-in's shaders are names.
    void SetTag(std::string tag, std::string value) { tags[std::move(tag)] = std::move(value); }
    /// The tag's value, or `defaultValue` when the shader declares none. The stand-in has no fallback
    /// shaders, so `searchFallbacks` changes nothing.
    std::string GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue = {}) const;

    /// Every value set on the material, in the order each id was first set.
    const MaterialPropertyBlock& GetValues() const { return values; }

    template <class V>
    void Fields(V& v)
    {
        v("shader", shaderName);
        v("renderQueue", renderQueue);
        v("floats", storedFloats);
        v("colors", storedColors);
        v("vectors", storedVectors);
        v("textures", storedTextures);
        v("keywords", storedKeywords);
    }
    /// The stored values become the material's (a name given twice: the last one).
    void OnAfterDeserialize();
    /// The material's values become the stored ones.
    void OnBeforeSerialize();

private:
    // The content form's lists: read into the tables below and written from them.
    std::vector<MaterialValue<float>> storedFloats;
    std::vector<MaterialValue<Color>> storedColors;
    std::vector<MaterialValue<Vector4>> storedVectors;
    std::vector<MaterialValue<Ref<Texture>>> storedTextures;
    std::vector<std::string> storedKeywords;

    void Write(const MaterialPropertyBlock::Entry& entry);

    std::string shaderName;
    std::set<std::string> keywords;
    /// Scale in x, y and offset in z, w, by texture property id.
    std::map<int, Vector4> textureScaleOffset;
    std::map<std::string, std::string, std::less<>> tags;
    std::map<int, Matrix4x4> matrices;
    int renderQueue = kDefaultRenderQueue;
    MaterialPropertyBlock values;
};

}  // namespace engine
