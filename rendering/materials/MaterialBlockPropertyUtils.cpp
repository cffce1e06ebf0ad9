/*
 * Turns property values into setter calls on a block or a material. Plain properties go through
 * Write, which picks the setter by type; lerp elements go through WriteLerped, which blends and
 * writes in one pass without a temporary property. SetProperty caches a looked-up id in the
 * property it is given, while the ApplyProperties forms look ids up and leave their input
 * unchanged.
 */
#include "rendering/materials/MaterialBlockPropertyUtils.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/text/Format.h"

namespace holms
{
namespace
{
using Type = MaterialBlockProperty::Type;

/// Writes a value of a known type under an id into a block or a material, which share the setters.
template <class Target>
void Write(Target& target, int id, const MaterialBlockProperty& property)
{
    switch (property.type)
    {
        case Type::Colour:
            target.SetColor(id, property._colour);
            break;
        case Type::Vector:
            target.SetVector(id, property._vector);
            break;
        case Type::Float:
        case Type::Range:
            target.SetFloat(id, property._value);
            break;
        case Type::Texture:
            // A missing texture is skipped, so the target keeps whatever it held under this id.
            if (engine::Texture* texture = property._texture.Get())
                target.SetTexture(id, texture);
            break;
    }
}

/// What a copy of the element would write after `LerpMaterialBlockProperty::Lerp(t)`, without making the
/// copy: the blend of the ends under `first`'s id, or, when the ends' types differ (reported), the
/// element's last result as it stands.
template <class Target>
void WriteLerped(Target& target, const LerpMaterialBlockProperty& element, float t)
{
    const MaterialBlockProperty& A = element.first;
    const MaterialBlockProperty& B = element.second;
    if (A.type != B.type)
    {
        engine::LogError(
            engine::Format("Lerp({0}, {1}) FAILED - Mismatched Type", A.ToString(), B.ToString()));
        // An element that has never been blended still holds the starting value from its
        // constructor, so that is what gets written.
        Write(target, element.lerpedProperty.LookUpID(), element.lerpedProperty);
        return;
    }
    // The arithmetic matches MaterialBlockProperty::Lerp, and a change to one must be made in the
    // other or the two routes give different values. A curve result of 1.2 becomes 1, which writes
    // the second colour, vector or float.
    const float amount = std::clamp(element.curve.Evaluate(t), 0.0f, 1.0f);
    // The id is not stored in the element, so one made by WithCachedID saves a lookup on each
    // call.
    const int id = A.LookUpID();
    switch (A.type)
    {
        case Type::Colour:
            target.SetColor(
                id, engine::Color(engine::Vector4(A._colour) +
                                  (engine::Vector4(B._colour) - engine::Vector4(A._colour)) * amount));
            break;
        case Type::Vector:
            target.SetVector(id, A._vector + (B._vector - A._vector) * amount);
            break;
        case Type::Float:
        case Type::Range:
            target.SetFloat(id, A._value + (B._value - A._value) * amount);
            break;
        case Type::Texture:
            if (engine::Texture* texture = A._texture.Get())
                target.SetTexture(id, texture);
            break;
    }
}
}  // namespace

void MaterialBlockPropertyUtils::SetProperty(engine::MaterialPropertyBlock& block,
                                             MaterialBlockProperty& property)
{
    // ID() stores a looked-up id in the property for later calls to reuse, so the parameter cannot
    // be const.
    Write(block, property.ID(), property);
}

void MaterialBlockPropertyUtils::SetProperty(engine::Material& material, MaterialBlockProperty& property)
{
    Write(material, property.ID(), property);
}

void MaterialBlockPropertyUtils::ApplyProperties(engine::MaterialPropertyBlock& block,
                                                 std::span<const MaterialBlockProperty> properties)
{
    // There is no key check here: an element with an empty key is written too, unlike in the
    // vector form below.
    for (const MaterialBlockProperty& property : properties)
        Write(block, property.LookUpID(), property);
}

void MaterialBlockPropertyUtils::ApplyProperties(engine::MaterialPropertyBlock& block,
                                                 const std::vector<MaterialBlockProperty>& properties)
{
    for (const MaterialBlockProperty& property : properties)
    {
        if (property.IsValid())
            Write(block, property.LookUpID(), property);
    }
}

void MaterialBlockPropertyUtils::ApplyProperties(engine::MaterialPropertyBlock& block,
                                                 const MaterialBlockProperty& property)
{
    Write(block, property.LookUpID(), property);
}

void MaterialBlockPropertyUtils::ApplyProperties(engine::MaterialPropertyBlock& block,
                                                 std::span<const LerpMaterialBlockProperty> properties,
                                                 float t)
{
    // Each element runs t through its own curve, so one t can give different blends.
    for (const LerpMaterialBlockProperty& property : properties)
        WriteLerped(block, property, t);
}

void MaterialBlockPropertyUtils::ApplyProperties(engine::Material& material,
                                                 std::span<const LerpMaterialBlockProperty> properties,
                                                 float t)
{
    for (const LerpMaterialBlockProperty& property : properties)
        WriteLerped(material, property, t);
}

engine::MaterialPropertyBlock MaterialBlockPropertyUtils::CreatePropertyBlock(
    std::span<const MaterialBlockProperty> properties)
{
    engine::MaterialPropertyBlock block;
    // The argument is a span, so this picks the form that writes every element; an empty span
    // returns a block with nothing written.
    ApplyProperties(block, properties);
    return block;
}

}  // namespace holms
