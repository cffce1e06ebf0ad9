#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"

namespace holms
{
class VertexPaintObject;

/// The painted objects of a group and their 64-bit identifiers, both ways, with the two parallel
/// arrays they are stored as. The map is rebuilt from the arrays after every load.
class VertexPaintObjectMap
{
public:
    bool Contains(std::uint64_t identifier) const { return lookup.count(identifier) != 0; }
    bool Contains(const VertexPaintObject* object) const;
    /// False when the object is missing or mapped already; otherwise maps it under a new random
    /// identifier.
    bool Add(VertexPaintObject* object);
    bool Remove(const VertexPaintObject* object);
    /// The object's identifier, mapping it first when needed; 0 for a missing object.
    std::uint64_t GetOrAdd(VertexPaintObject* object);
    /// The object's identifier, or 0.
    std::uint64_t operator[](const VertexPaintObject* object) const;
    /// The identified object, or null.
    VertexPaintObject* operator[](std::uint64_t identifier) const;
    int Count() const { return static_cast<int>(objects.size()); }
    /// Drops the entries of destroyed objects, then lists the rest in map order.
    std::vector<VertexPaintObject*> GetCleanList();
    /// Removes every mapped object the test is true for; returns how many.
    int RemoveAll(const std::function<bool(VertexPaintObject*)>& predicate);
    /// The live mapped objects in map order.
    std::vector<VertexPaintObject*> GetObjects() const;

    void OnBeforeSerialize();
    /// Rebuilds the map from the arrays: empty when their lengths differ; objects that are gone are
    /// left out, a stored identifier of 0 is replaced by a new one.
    void OnAfterDeserialize();

    template <class V>
    void Fields(V& v)
    {
        v("serializedIDs", serializedIDs);
        v("serializedObjects", serializedObjects);
    }

    std::vector<std::uint64_t> serializedIDs;
    std::vector<engine::Ref<VertexPaintObject>> serializedObjects;

private:
    /// Objects are keyed by their stable instance id, so the order of the map does not depend on where
    /// they live in memory.
    using ObjectKey = std::int32_t;

    static std::uint64_t NewIdentifier();
    void Enter(VertexPaintObject* object, std::uint64_t identifier);

    std::map<std::uint64_t, engine::Ref<VertexPaintObject>> lookup;
    std::map<ObjectKey, std::pair<engine::Ref<VertexPaintObject>, std::uint64_t>> objects;
};

}  // namespace holms
