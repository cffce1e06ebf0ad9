#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Texture.h"
#include "foundation/math/FloatRange.h"

namespace engine
{
class Material;
class MaterialPropertyBlock;
}  // namespace engine

namespace holms
{
/// One typed value of one shader property, named by the property's key. Copied by value; the property
/// id is cached inside the value (0 = not looked up yet) and looked up from the key on first use.
/// Only the member that `type` names is meaningful; the others stay zero.
struct MaterialBlockProperty
{
    enum class Type : std::int32_t
    {
        Colour = 0,
        Vector = 1,
        Float = 2,
        /// Applied as a float; `_vector` x and y hold the range's ends, for editing and text only.
        Range = 3,
        Texture = 4,
    };

    MaterialBlockProperty() = default;
    MaterialBlockProperty(std::string key, const engine::Vector4& vector);
    MaterialBlockProperty(std::string key, const engine::Color& colour);
    MaterialBlockProperty(std::string key, float value);
    MaterialBlockProperty(std::string key, engine::Texture* texture);
    MaterialBlockProperty(std::string key, float value, const FloatRange& range);
    /// Every member copied; the id is reset to 0, so the copy looks it up again.
    MaterialBlockProperty(const MaterialBlockProperty& other);
    MaterialBlockProperty(MaterialBlockProperty&& other) noexcept = default;
    MaterialBlockProperty& operator=(const MaterialBlockProperty& other) = default;
    MaterialBlockProperty& operator=(MaterialBlockProperty&& other) noexcept = default;

    /// The cached id, looked up from the key and stored when still 0.
    int ID();
    void SetID(int id) { _ID = id; }
    /// The id without storing it: the cached one, else the key's.
    int LookUpID() const;
    int CachedID() const { return _ID; }

    const std::string& key() const { return _key; }
    /// Stores the key and the id of the new key.
    void SetKey(std::string key);
    const engine::Color& colour() const { return _colour; }
    void SetColour(const engine::Color& colour) { _colour = colour; }
    const engine::Vector4& vector() const { return _vector; }
    void SetVector(const engine::Vector4& vector) { _vector = vector; }
    engine::Texture* texture() const { return _texture.Get(); }
    float value() const { return _value; }
    FloatRange range() const { return FloatRange(_vector.x, _vector.y); }
    void SetRange(const FloatRange& range) { _vector = engine::Vector4(range.from, range.to, 0.0f, 0.0f); }

    /// The key is neither null nor empty.
    bool IsValid() const { return !_key.empty(); }
    /// A copy whose id is 0.
    MaterialBlockProperty Clone() const { return MaterialBlockProperty(*this); }
    /// Looks the id up into this property when it is 0, then returns a copy that carries it.
    MaterialBlockProperty WithCachedID();

    // The conversions of the value members; they do not look at the type.
    explicit operator engine::Color() const { return _colour; }
    explicit operator engine::Texture*() const { return _texture.Get(); }
    explicit operator float() const { return _value; }
    explicit operator engine::Vector4() const { return _vector; }

    /// Same type and key (ordinal), then by type: colours within a squared 4-vector distance of 1e-10,
    /// vectors and floats within 1e-5 (range ends not compared), textures the same object.
    bool Equals(const MaterialBlockProperty& other) const;
    friend bool operator==(const MaterialBlockProperty& a, const MaterialBlockProperty& b)
    {
        return a.Equals(b);
    }
    /// Key, type and value mixed by ×31 and XOR. Nearly equal values may hash differently.
    std::int32_t GetHashCode() const;
    /// "[MaterialBlockProperty(Colour) RGBA(1.000, 0.000, 0.000, 1.000)]" and the like.
    std::string ToString() const;

    /// Blends A towards B by t (clamped to 0..1) into output: its type, id and key become A's (A's id is
    /// looked up into A when 0), its value the blend (a texture is A's whatever t). Different types log
    /// an error and leave output as it was.
    static void Lerp(MaterialBlockProperty& A, const MaterialBlockProperty& B, float t,
                     MaterialBlockProperty& output);

    // The id is not stored: ids are handed out per run, so a stored one would name another property.
    template <class V>
    void Fields(V& v)
    {
        v("type", type);
        v("_key", _key);
        v("_colour", _colour);
        v("_texture", _texture);
        v("_value", _value);
        v("_vector", _vector);
    }

    Type type = Type::Colour;
    std::int32_t _ID = 0;
    std::string _key;
    engine::Color _colour = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    engine::Ref<engine::Texture> _texture;
    float _value = 0.0f;
    engine::Vector4 _vector = engine::Vector4(0.0f);
};

ENUM_NAMES(MaterialBlockProperty::Type, Colour, Vector, Float, Range, Texture)

}  // namespace holms
