#pragma once

// Writes scene objects as the object entries of a content document. Internal to engine/content.
//
// `Collect` numbers every object and component beneath the roots (in walk order: the object, its
// transform, its components, then its children); entries are written with their ids, and
// `StripUnusedIds` then takes out the ids that no reference used, so written files carry only the ids
// they need.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/content/ReferenceCodecs.h"
#include "engine/content/internal/ContentFiles.h"

namespace engine
{
class GameObject;

namespace internal
{
class ObjectWriter final : public ContentReferences
{
public:
    /// With `keepOutside`, a reference to anything that is not written (another scene's object, an
    /// asset) is written as an extra id listed in `OutsideTargets`, so that a copy keeps it.
    ObjectWriter(std::string fileLabel, bool keepOutside);

    void Collect(GameObject& root);
    Json WriteObject(GameObject& object);
    void StripUnusedIds(Json& entry) const;

    const std::map<int64_t, ObjectId>& OutsideTargets() const { return outsideTargets; }
    FileProblems& Problems() { return problems; }

    Object* ResolveId(int64_t id, FieldContext& context) override;
    Object* ResolvePath(const std::string& path, FieldContext& context) override;
    void WriteTarget(const Object& target, Json& out, FieldContext& context) override;

private:
    using Key = std::pair<uint32_t, uint32_t>;
    static Key KeyOf(const Object& object);

    Json WriteObject(GameObject& object, const std::string& parentPath);
    int64_t IdOf(const Object& object) const;

    FileProblems problems;
    bool keepOutside = false;
    std::map<Key, int64_t> ids;
    std::map<Key, int64_t> outsideIds;
    std::map<int64_t, ObjectId> outsideTargets;
    std::set<int64_t> used;
    int64_t nextId = 1;
};

}  // namespace internal
}  // namespace engine
