/*
 * Holds one shader property value as a tagged record: the type picks which member the comparison,
 * hash, text and blend code reads. The constructors that take a key look its id up at once, while
 * a copy-constructed value starts at id 0 and looks it up on demand. ID stores what it finds, and
 * LookUpID serves const callers without storing. Lerp writes into an output that the caller keeps
 * and can reuse.
 */
#include "rendering/materials/MaterialBlockProperty.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/Shader.h"
#include "engine/text/Format.h"
#include "foundation/collections/ItemTraits.h"
#include "foundation/math/MathUtils.h"

namespace holms
{
namespace
{
constexpr float kValueTolerance = 1e-5f;
// The square of 1e-5, because the colour comparison works on squared lengths and needs no square
// root.
constexpr float kColourSquaredTolerance = 1e-10f;

std::uint32_t Mix(std::uint32_t hash, std::int32_t value)
{
    // Unsigned arithmetic lets the product wrap without undefined behaviour. From hash 2 and value
    // 5, 62 XOR 5 gives 59.
    return (hash * 31u) ^ static_cast<std::uint32_t>(value);
}

std::string ColourText(const engine::Color& colour)
{
    return engine::Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", colour.r, colour.g, colour.b, colour.a);
}

std::string_view TypeName(MaterialBlockProperty::Type type)
{
    return engine::EnumToName(type);
}
}  // namespace

MaterialBlockProperty::MaterialBlockProperty(std::string key, const engine::Vector4& vector)
    : type(Type::Vector), _key(std::move(key)), _vector(vector)
{
    // Reads _key because the key argument has already been moved from.
    _ID = engine::Shader::PropertyToID(_key);
}

MaterialBlockProperty::MaterialBlockProperty(std::string key, const engine::Color& colour)
    : type(Type::Colour), _key(std::move(key)), _colour(colour)
{
    _ID = engine::Shader::PropertyToID(_key);
}

MaterialBlockProperty::MaterialBlockProperty(std::string key, float value)
    : type(Type::Float), _key(std::move(key)), _value(value)
{
    _ID = engine::Shader::PropertyToID(_key);
}

MaterialBlockProperty::MaterialBlockProperty(std::string key, engine::Texture* texture)
    : type(Type::Texture), _key(std::move(key)), _texture(texture)
{
    _ID = engine::Shader::PropertyToID(_key);
}

// The value is kept as given, even when it lies outside the range.
MaterialBlockProperty::MaterialBlockProperty(std::string key, float value, const FloatRange& range)
    : type(Type::Range),
      _key(std::move(key)),
      _value(value),
      _vector(engine::Vector4(range.from, range.to, 0.0f, 0.0f))
{
    _ID = engine::Shader::PropertyToID(_key);
}

// Copy construction drops the id, but assignment and moves keep it. Code that copies this way and
// wants the id must set it again, as WithCachedID does.
MaterialBlockProperty::MaterialBlockProperty(const MaterialBlockProperty& other)
    : type(other.type),
      _ID(0),
      _key(other._key),
      _colour(other._colour),
      _texture(other._texture),
      _value(other._value),
      _vector(other._vector)
{
}

int MaterialBlockProperty::ID()
{
    if (_ID == 0)
        _ID = engine::Shader::PropertyToID(_key);
    return _ID;
}

int MaterialBlockProperty::LookUpID() const
{
    // A const property whose id is 0 repeats the lookup on each call, since nothing is stored.
    return _ID != 0 ? _ID : engine::Shader::PropertyToID(_key);
}

void MaterialBlockProperty::SetKey(std::string key)
{
    _key = std::move(key);
    // The lookup must follow the assignment: it reads _key, and the cached id would otherwise
    // still name the old key.
    _ID = engine::Shader::PropertyToID(_key);
}

MaterialBlockProperty MaterialBlockProperty::WithCachedID()
{
    MaterialBlockProperty copy(*this);
    // ID() also fills this property's own cache, which is why the method is not const.
    copy._ID = ID();
    return copy;
}

bool MaterialBlockProperty::Equals(const MaterialBlockProperty& other) const
{
    if (type != other.type || _key != other._key)
        return false;
    switch (type)
    {
        case Type::Colour:
        {
            // One channel off by 0.000005 gives 2.5e-11 and counts as equal; off by 0.00002 gives
            // 4e-10 and does not.
            const engine::Vector4 difference = engine::Vector4(_colour) - engine::Vector4(other._colour);
            return glm::dot(difference, difference) < kColourSquaredTolerance;
        }
        case Type::Vector:
            return MathUtils::Almost(_vector, other._vector, kValueTolerance);
        case Type::Float:
        case Type::Range:
            return std::abs(_value - other._value) <= kValueTolerance;
        case Type::Texture:
            return _texture.Get() == other._texture.Get();
    }
    // Two properties of the same unknown type number carry no value to compare.
    return true;
}

std::int32_t MaterialBlockProperty::GetHashCode() const
{
    std::uint32_t hash = static_cast<std::uint32_t>(StringHashCode(_key));
    hash = Mix(hash, ItemHashCode(static_cast<std::int32_t>(type)));
    switch (type)
    {
        case Type::Colour:
            hash = Mix(hash, ItemHashCode(engine::Vector4(_colour)));
            break;
        case Type::Vector:
            hash = Mix(hash, ItemHashCode(_vector));
            break;
        case Type::Float:
        case Type::Range:
            // The range's ends stay out of the hash, just as Equals ignores them.
            hash = Mix(hash, FloatHashCode(_value));
            break;
        case Type::Texture:
            // A texture property without a texture hashes as if its texture's hash were 0.
            hash = Mix(hash, _texture ? _texture->GetHashCode() : 0);
            break;
    }
    return static_cast<std::int32_t>(hash);
}

std::string MaterialBlockProperty::ToString() const
{
    switch (type)
    {
        case Type::Colour:
            return engine::Format("[MaterialBlockProperty({0}) {1}]", TypeName(type), ColourText(_colour));
        case Type::Vector:
            return engine::Format("[MaterialBlockProperty({0}) {1}]", TypeName(type),
                                  VectorToString(_vector));
        case Type::Float:
            return engine::Format("[MaterialBlockProperty({0}) {1}]", TypeName(type), _value);
        case Type::Range:
            return engine::Format("[MaterialBlockProperty({0}) {1} ({2})]", TypeName(type), _value,
                                  range().ToString());
        case Type::Texture:
            return engine::Format(
                "[MaterialBlockProperty({0}) {1}]", TypeName(type),
                _texture ? std::string_view(_texture->GetName()) : std::string_view("null"));
    }
    // Reached only by a type number outside the enum, since each case above returns.
    return engine::Format("[MaterialBlockProperty(UNKNOWN {0})]", static_cast<std::int32_t>(type));
}

void MaterialBlockProperty::Lerp(MaterialBlockProperty& A, const MaterialBlockProperty& B, float t,
                                 MaterialBlockProperty& output)
{
    if (A.type != B.type)
    {
        engine::LogError(
            engine::Format("Lerp({0}, {1}) FAILED - Mismatched Type", A.ToString(), B.ToString()));
        return;
    }
    // Fields are set one by one instead of assigning A whole, so members the type does not use
    // keep what output held; for Range that includes the ends in _vector.
    output.type = A.type;
    output._ID = A.ID();
    // An unchanged key is not assigned again, which spares a string copy.
    if (output._key != A._key)
        output._key = A._key;
    const float amount = std::clamp(t, 0.0f, 1.0f);
    switch (A.type)
    {
        case Type::Colour:
            output._colour =
                engine::Color(engine::Vector4(A._colour) +
                              (engine::Vector4(B._colour) - engine::Vector4(A._colour)) * amount);
            break;
        case Type::Vector:
            output._vector = A._vector + (B._vector - A._vector) * amount;
            break;
        case Type::Float:
        case Type::Range:
            // From 2 to 6 at amount 0.25 gives 3.
            output._value = A._value + (B._value - A._value) * amount;
            break;
        case Type::Texture:
            output._texture = A._texture;
            break;
    }
}

}  // namespace holms
