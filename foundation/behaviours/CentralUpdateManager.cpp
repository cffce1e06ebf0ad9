#include "foundation/behaviours/CentralUpdateManager.h"

#include <cstddef>
#include <deque>
#include <typeinfo>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/log/LogFormat.h"
#include "foundation/text/TypeName.h"

namespace holms
{
namespace
{
using List = CentralUpdateManager::List;

// One map of lists per pass. A deque keeps each list in place while types are added during a walk.
struct TypeLists
{
    std::deque<std::pair<std::type_index, List>> lists;
    // The list being walked and the index of the object being called, so that a removal during the
    // walk moves the cursor with the objects after it.
    const List* walking = nullptr;
    std::ptrdiff_t cursor = 0;

    List* Find(std::type_index type)
    {
        for (auto& [key, list] : lists)
        {
            if (key == type)
                return &list;
        }
        return nullptr;
    }

    List& Get(std::type_index type)
    {
        List* found = Find(type);
        return found ? *found : lists.emplace_back(type, List{}).second;
    }
};

struct Registrations
{
    TypeLists updateList;
    TypeLists lateUpdateList;
};

Registrations& State()
{
    static Registrations* state = []
    {
        auto* created = new Registrations;
        engine::Engine::AddResetHook(
            [created]
            {
                created->updateList.lists.clear();
                created->lateUpdateList.lists.clear();
            });
        return created;
    }();
    return *state;
}

void Add(TypeLists& map, ICentrallyUpdated* obj)
{
    if (!obj)
        return;
    engine::Ref<ICentrallyUpdated> entry(obj);
    if (!entry)
    {
        engine::LogErrorFormat(
            "CentralUpdateManager: {0} is not an engine object and cannot be updated centrally",
            TypeName(typeid(*obj)));
        return;
    }
    map.Get(typeid(*obj)).push_back(std::move(entry));
}

void Remove(TypeLists& map, ICentrallyUpdated* obj)
{
    List* found = obj ? map.Find(typeid(*obj)) : nullptr;
    if (!found)
        return;
    List& list = *found;
    const engine::ObjectId id = engine::Ref<ICentrallyUpdated>(obj).GetObjectId();
    for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(list.size()); ++i)
    {
        if (list[static_cast<size_t>(i)].GetObjectId() != id)
            continue;
        list.erase(list.begin() + i);
        if (map.walking == &list && i <= map.cursor)
            --map.cursor;
        return;
    }
}

class WalkScope
{
public:
    WalkScope(TypeLists& lists, const List& list) : map(lists)
    {
        map.walking = &list;
        map.cursor = 0;
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    // Also when a call throws: the exception ends the pass and goes on to the engine.
    ~WalkScope() { map.walking = nullptr; }

private:
    TypeLists& map;
};

void RunPass(TypeLists& map)
{
    const size_t typeCount = map.lists.size();
    for (size_t t = 0; t < typeCount; ++t)
    {
        List& list = map.lists[t].second;
        WalkScope scope(map, list);
        // The count is read anew at each step: objects added meanwhile are called in this pass.
        for (; map.cursor < static_cast<std::ptrdiff_t>(list.size()); ++map.cursor)
        {
            if (ICentrallyUpdated* obj = list[static_cast<size_t>(map.cursor)].Get())
                obj->DoCentralUpdate();
        }
    }
}
}  // namespace

void CentralUpdateManager::Update()
{
    RunPass(State().updateList);
}

void CentralUpdateManager::LateUpdate()
{
    RunPass(State().lateUpdateList);
}

void CentralUpdateManager::AddToUpdate(ICentrallyUpdated* obj)
{
    Add(State().updateList, obj);
}

void CentralUpdateManager::AddToLateUpdate(ICentrallyUpdated* obj)
{
    Add(State().lateUpdateList, obj);
}

void CentralUpdateManager::RemoveFromUpdate(ICentrallyUpdated* obj)
{
    Remove(State().updateList, obj);
}

void CentralUpdateManager::RemoveFromLateUpdate(ICentrallyUpdated* obj)
{
    Remove(State().lateUpdateList, obj);
}

CentralUpdateManager::List& CentralUpdateManager::GetUpdateList(std::type_index type)
{
    return State().updateList.Get(type);
}

CentralUpdateManager::List& CentralUpdateManager::GetLateUpdateList(std::type_index type)
{
    return State().lateUpdateList.Get(type);
}

}  // namespace holms
