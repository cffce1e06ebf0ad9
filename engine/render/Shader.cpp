/*
 * Keeps global shader values in one table per type, along with support marks and a separate
 * registry of property ids. The setters go through `Store`, which also counts the write, and the
 * getters look a name up in their own table and fall back to a default. Values and marks are world
 * state emptied by a reset hook; the id registry has no hook, so ids last as long as the process.
 */
#include "engine/render/Shader.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine
{
namespace
{
// Together with `std::equal_to<>`, `is_transparent` lets the maps be searched with a `string_view`
// without building a `std::string`. That needs equal text to hash alike in both types, which the
// standard library guarantees.
struct StringHash
{
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct Globals
{
    std::unordered_map<std::string, Vector4, StringHash, std::equal_to<>> vectors;
    std::unordered_map<std::string, float, StringHash, std::equal_to<>> floats;
    std::unordered_map<std::string, Color, StringHash, std::equal_to<>> colors;
    std::unordered_map<std::string, Ref<Texture>, StringHash, std::equal_to<>> textures;
    std::unordered_map<std::string, Matrix4x4, StringHash, std::equal_to<>> matrices;
    // Being in the table is what marks a shader unsupported; the stored bool is not read.
    std::unordered_map<std::string, bool, StringHash, std::equal_to<>> unsupported;
    long writes = 0;
};

Globals& GetGlobals()
{
    static Globals* globals = []
    {
        auto* created = new Globals;
        Engine::AddResetHook(
            [created]
            {
                // `ClearGlobals` leaves the support marks alone, so the hook clears them itself.
                Shader::ClearGlobals();
                created->unsupported.clear();
            });
        return created;
    }();
    return *globals;
}

struct PropertyIds
{
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> byName;
    // Indexed by id, each entry pointing at a key of `byName`. An `unordered_map` keeps its keys
    // in place when it rehashes, so the pointers hold as long as nothing is erased. The null at
    // index 0 makes the first id 1.
    std::vector<const std::string*> names{nullptr};
};

PropertyIds& Ids()
{
    static PropertyIds* ids = new PropertyIds;
    return *ids;
}

// Overwrites in place when the name is known, so the key string is built only on its first write.
// Writing the same value again still counts as a write.
template <class Map, class T>
void Store(Map& map, std::string_view name, const T& value)
{
    auto found = map.find(name);
    if (found != map.end())
        found->second = value;
    else
        map.emplace(std::string(name), value);
    ++GetGlobals().writes;
}
}  // namespace

int Shader::PropertyToID(std::string_view name)
{
    PropertyIds& ids = Ids();
    auto found = ids.byName.find(name);
    if (found != ids.byName.end())
        return found->second;
    // Taken before the name is appended, so the id equals the index the name is about to get: with
    // only the null entry the size is 1, and the first name gets 1.
    const int id = static_cast<int>(ids.names.size());
    auto added = ids.byName.emplace(std::string(name), id).first;
    ids.names.push_back(&added->first);
    return id;
}

std::string_view Shader::PropertyName(int id)
{
    const PropertyIds& ids = Ids();
    // Turning 0 away also keeps the null entry from being dereferenced.
    if (id <= 0 || id >= static_cast<int>(ids.names.size()))
        return {};
    return *ids.names[static_cast<size_t>(id)];
}

void Shader::SetGlobalVector(std::string_view name, const Vector4& value)
{
    Store(GetGlobals().vectors, name, value);
}

Vector4 Shader::GetGlobalVector(std::string_view name)
{
    const auto& vectors = GetGlobals().vectors;
    auto found = vectors.find(name);
    return found != vectors.end() ? found->second : Vector4(0.0f);
}

void Shader::SetGlobalFloat(std::string_view name, float value)
{
    Store(GetGlobals().floats, name, value);
}

float Shader::GetGlobalFloat(std::string_view name)
{
    const auto& floats = GetGlobals().floats;
    auto found = floats.find(name);
    return found != floats.end() ? found->second : 0.0f;
}

void Shader::SetGlobalColor(std::string_view name, const Color& value)
{
    Store(GetGlobals().colors, name, value);
}

Color Shader::GetGlobalColor(std::string_view name)
{
    const auto& colors = GetGlobals().colors;
    auto found = colors.find(name);
    return found != colors.end() ? found->second : Color();
}

void Shader::SetGlobalTexture(std::string_view name, Texture* value)
{
    // Setting null still stores an entry, so `HasGlobal` is then true while `GetGlobalTexture`
    // gives null.
    Store(GetGlobals().textures, name, Ref<Texture>(value));
}

Texture* Shader::GetGlobalTexture(std::string_view name)
{
    const auto& textures = GetGlobals().textures;
    auto found = textures.find(name);
    return found != textures.end() ? found->second.Get() : nullptr;
}

void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value)
{
    Store(GetGlobals().matrices, name, value);
}

Matrix4x4 Shader::GetGlobalMatrix(std::string_view name)
{
    const auto& matrices = GetGlobals().matrices;
    auto found = matrices.find(name);
    return found != matrices.end() ? found->second : Matrix4x4(1.0f);
}

bool Shader::HasGlobal(std::string_view name)
{
    const Globals& globals = GetGlobals();
    // Looks for entries, not values: a zero float or a texture that is gone still counts as set.
    return globals.vectors.find(name) != globals.vectors.end() ||
           globals.matrices.find(name) != globals.matrices.end() ||
           globals.floats.find(name) != globals.floats.end() ||
           globals.colors.find(name) != globals.colors.end() ||
           globals.textures.find(name) != globals.textures.end();
}

long Shader::GetGlobalWriteCount()
{
    return GetGlobals().writes;
}

// Also restarts the write count, but keeps support marks and property ids.
void Shader::ClearGlobals()
{
    Globals& globals = GetGlobals();
    globals.vectors.clear();
    globals.floats.clear();
    globals.colors.clear();
    globals.textures.clear();
    globals.matrices.clear();
    globals.writes = 0;
}

bool Shader::IsSupported(std::string_view shaderName)
{
    return GetGlobals().unsupported.find(shaderName) == GetGlobals().unsupported.end();
}

void Shader::SetSupported(std::string_view shaderName, bool supported)
{
    Globals& state = GetGlobals();
    if (supported)
    {
        // Erasing through the iterator avoids building a `std::string` key, and a shader that was
        // not marked is left as it is.
        auto found = state.unsupported.find(shaderName);
        if (found != state.unsupported.end())
            state.unsupported.erase(found);
    }
    else
        state.unsupported[std::string(shaderName)] = true;
}

}  // namespace engine
