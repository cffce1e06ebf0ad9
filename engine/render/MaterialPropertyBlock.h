#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Texture.h"

namespace engine
{
/// A set of shader values keyed by property id (`Shader::PropertyToID`): the per-renderer overrides a
/// renderer draws with, and the value table of a material. A value type: handing a block to a renderer
/// copies it. A later write under an id replaces the earlier value, whatever its kind, so writes in list
/// order let the last one win. Entries keep the order in which their id was first written.
class MaterialPropertyBlock
{
public:
    enum class ValueKind
    {
        Float,
        Vector,
        Color,
        Texture,
    };

    /// One stored value; only the member of its kind is meaningful.
    struct Entry
    {
        int id = 0;
        ValueKind kind = ValueKind::Float;
        float floatValue = 0.0f;
        Vector4 vectorValue = Vector4(0.0f);
        Color colorValue;
        Ref<Texture> textureValue;
    };

    void SetFloat(int id, float value);
    void SetVector(int id, const Vector4& value);
    void SetColor(int id, const Color& value);
    /// A null texture is stored as such: the property then reads no texture.
    void SetTexture(int id, Texture* value);

    /// The stored value when the id holds one of that kind, else 0 / zero / clear / null.
    float GetFloat(int id) const;
    Vector4 GetVector(int id) const;
    Color GetColor(int id) const;
    Texture* GetTexture(int id) const;

    bool HasProperty(int id) const { return Find(id) != nullptr; }
    /// The entry of an id, or null. Valid until the block next changes.
    const Entry* Find(int id) const;
    const std::vector<Entry>& GetEntries() const { return entries; }
    bool IsEmpty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    /// Every write since the block was made (clearing does not reset it): lets a caller see that
    /// something was, or was not, written.
    int64_t GetWriteCount() const { return writeCount; }

private:
    Entry& Slot(int id, ValueKind kind);

    std::vector<Entry> entries;
    int64_t writeCount = 0;
};

}  // namespace engine
