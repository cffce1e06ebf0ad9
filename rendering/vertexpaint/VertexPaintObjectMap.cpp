/*
 * Keeps two maps in step: `lookup` goes from identifier to object, and `objects` from instance id
 * to the object with its identifier. Enter writes both, and each removal erases from both. Entries
 * of destroyed objects stay, and still count as contained, until GetCleanList drops them. For
 * storage the pairs are flattened into two parallel arrays and read back through Enter.
 */
#include "rendering/vertexpaint/VertexPaintObjectMap.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/text/GUID.h"
#include "rendering/vertexpaint/VertexPaintObject.h"

namespace holms
{
std::uint64_t VertexPaintObjectMap::NewIdentifier()
{
    // 0 means "none", so it is never handed out.
    std::uint64_t identifier = 0;
    while (identifier == 0)
        identifier = GUID::GenerateULong();
    return identifier;
}

// Callers check first that neither the object nor the identifier is mapped. Overwriting one side
// would leave a stale entry on the other.
void VertexPaintObjectMap::Enter(VertexPaintObject* object, std::uint64_t identifier)
{
    lookup[identifier] = object;
    objects[object->GetInstanceID()] = {object, identifier};
}

bool VertexPaintObjectMap::Contains(const VertexPaintObject* object) const
{
    return object && objects.count(object->GetInstanceID()) != 0;
}

bool VertexPaintObjectMap::Add(VertexPaintObject* object)
{
    if (!object || Contains(object))
        return false;
    std::uint64_t identifier = NewIdentifier();
    // Draws again until the identifier is unused, since Enter would otherwise take it away from
    // another object.
    while (Contains(identifier))
        identifier = NewIdentifier();
    Enter(object, identifier);
    return true;
}

bool VertexPaintObjectMap::Remove(const VertexPaintObject* object)
{
    if (!object)
        return false;
    auto found = objects.find(object->GetInstanceID());
    if (found == objects.end())
        return false;
    // `lookup` goes first because the identifier is read through `found`, which the next erase
    // invalidates.
    lookup.erase(found->second.second);
    objects.erase(found);
    return true;
}

std::uint64_t VertexPaintObjectMap::GetOrAdd(VertexPaintObject* object)
{
    if (!object || object->IsDestroyRequested())
        return 0;
    // Add does nothing for an object already mapped, so the lookup below returns its old
    // identifier or the one just made.
    Add(object);
    return (*this)[object];
}

std::uint64_t VertexPaintObjectMap::operator[](const VertexPaintObject* object) const
{
    if (!object)
        return 0;
    auto found = objects.find(object->GetInstanceID());
    return found != objects.end() ? found->second.second : 0;
}

VertexPaintObject* VertexPaintObjectMap::operator[](std::uint64_t identifier) const
{
    auto found = lookup.find(identifier);
    // An identifier whose object has been destroyed also gives null, although Contains still
    // reports it.
    return found != lookup.end() ? found->second.Get() : nullptr;
}

std::vector<VertexPaintObject*> VertexPaintObjectMap::GetCleanList()
{
    for (auto entry = objects.begin(); entry != objects.end();)
    {
        if (entry->second.first)
        {
            ++entry;
            continue;
        }
        // The object is gone and can't be asked for its instance id, so the entry's own identifier
        // finds the `lookup` side.
        lookup.erase(entry->second.second);
        entry = objects.erase(entry);
    }
    return GetObjects();
}

int VertexPaintObjectMap::RemoveAll(const std::function<bool(VertexPaintObject*)>& predicate)
{
    int removed = 0;
    // GetObjects returns a separate list, so removing entries inside the loop does not disturb the
    // iteration.
    for (VertexPaintObject* object : GetObjects())
    {
        if (predicate(object) && Remove(object))
            ++removed;
    }
    return removed;
}

std::vector<VertexPaintObject*> VertexPaintObjectMap::GetObjects() const
{
    std::vector<VertexPaintObject*> list;
    list.reserve(objects.size());
    for (const auto& [key, entry] : objects)
    {
        if (VertexPaintObject* object = entry.first.Get())
            list.push_back(object);
    }
    return list;
}

void VertexPaintObjectMap::OnBeforeSerialize()
{
    serializedIDs.clear();
    serializedObjects.clear();
    for (const auto& [key, entry] : objects)
    {
        // Both pushes happen in the same pass, so index i names the same pair in both arrays.
        serializedObjects.push_back(entry.first);
        serializedIDs.push_back(entry.second);
    }
}

void VertexPaintObjectMap::OnAfterDeserialize()
{
    lookup.clear();
    objects.clear();
    if (serializedIDs.size() != serializedObjects.size())
        return;
    for (size_t i = 0; i < serializedObjects.size(); ++i)
    {
        VertexPaintObject* object = serializedObjects[i].Get();
        if (!object)
            continue;
        // A repeated object or identifier would leave the two directions disagreeing: the first entry
        // wins and the repeat gets a new identifier or is dropped.
        if (Contains(object))
        {
            engine::LogWarning(engine::Format(
                "VertexPaintObjectMap: {0} is listed twice; the first entry is kept", object->GetName()));
            continue;
        }
        if (serializedIDs[i] != 0 && Contains(serializedIDs[i]))
            engine::LogWarning(
                engine::Format("VertexPaintObjectMap: identifier {0} is listed twice; {1} gets a new one",
                               serializedIDs[i], object->GetName()));
        // The new identifier is written back so the array agrees with the map. With identifiers 5,
        // 5 for objects A, B, A keeps 5 and B gets a new one.
        if (serializedIDs[i] == 0 || Contains(serializedIDs[i]))
            serializedIDs[i] = NewIdentifier();
        Enter(object, serializedIDs[i]);
    }
}

}  // namespace holms
