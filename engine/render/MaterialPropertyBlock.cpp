/*
 * Stores shader values as a list of entries, one per id, each tagged with its kind. The setters go
 * through Slot, which finds or adds the entry; the getters go through Find and fall back to a
 * default when the id is absent or holds another kind.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine
{
MaterialPropertyBlock::Entry& MaterialPropertyBlock::Slot(int id, ValueKind kind)
{
    // Goes up on each set, even when the value written is the same.
    ++writeCount;
    for (Entry& entry : entries)
    {
        if (entry.id == id)
        {
            // Reset in place, so the id keeps its position and no value of its former kind
            // lingers. Setting id 7 as a float and then as a colour leaves one entry, and
            // GetFloat(7) returns 0.
            entry = Entry{};
            entry.id = id;
            entry.kind = kind;
            return entry;
        }
    }
    Entry& added = entries.emplace_back();
    added.id = id;
    added.kind = kind;
    return added;
}

void MaterialPropertyBlock::SetFloat(int id, float value)
{
    Slot(id, ValueKind::Float).floatValue = value;
}

void MaterialPropertyBlock::SetVector(int id, const Vector4& value)
{
    Slot(id, ValueKind::Vector).vectorValue = value;
}

void MaterialPropertyBlock::SetColor(int id, const Color& value)
{
    Slot(id, ValueKind::Color).colorValue = value;
}

void MaterialPropertyBlock::SetTexture(int id, Texture* value)
{
    Slot(id, ValueKind::Texture).textureValue = value;
}

// A linear search. The result points into the list, so use it before another id is added.
const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(int id) const
{
    for (const Entry& entry : entries)
    {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

float MaterialPropertyBlock::GetFloat(int id) const
{
    const Entry* entry = Find(id);
    return entry && entry->kind == ValueKind::Float ? entry->floatValue : 0.0f;
}

Vector4 MaterialPropertyBlock::GetVector(int id) const
{
    const Entry* entry = Find(id);
    return entry && entry->kind == ValueKind::Vector ? entry->vectorValue : Vector4(0.0f);
}

Color MaterialPropertyBlock::GetColor(int id) const
{
    const Entry* entry = Find(id);
    return entry && entry->kind == ValueKind::Color ? entry->colorValue : Color();
}

Texture* MaterialPropertyBlock::GetTexture(int id) const
{
    const Entry* entry = Find(id);
    return entry && entry->kind == ValueKind::Texture ? entry->textureValue.Get() : nullptr;
}

}  // namespace engine
