#include "engine/core/Object.h"

#include <cassert>
#include <vector>

#include "engine/core/internal/EngineState.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
using Slot = internal::ObjectSlot;

// Slot 0 stays empty so that a zero index means "none". Freed slots are reused with a new generation.
struct ObjectTable
{
    std::vector<Slot> slots{1};
    std::vector<uint32_t> freeSlots;
    int32_t nextInstanceId = 1;
    uint64_t removed = 0;

    ObjectId Add(Object* object)
    {
        uint32_t index;
        if (!freeSlots.empty())
        {
            index = freeSlots.back();
            freeSlots.pop_back();
        }
        else
        {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
            internal::objectSlots = {slots.data(), static_cast<uint32_t>(slots.size())};
        }
        slots[index].object = object;
        return ObjectId{index, slots[index].generation};
    }

    void Remove(ObjectId id)
    {
        assert(id.index < slots.size() && slots[id.index].generation == id.generation);
        Slot& slot = slots[id.index];
        slot.object = nullptr;
        ++slot.generation;
        if (slot.generation == 0)
            slot.generation = 1;
        freeSlots.push_back(id.index);
        ++removed;
    }
};

// Never destroyed: objects owned by other statics may be freed during static destruction, after a
// function-local table would already be gone. A plain pointer, constant-initialised and made with the
// first object, rather than a function-local static: the alive check reads it on nearly every handle use,
// and the local's guard and the call around it were a fifth of a busy frame's work.
constinit ObjectTable* table = nullptr;

ObjectTable& Table()
{
    if (!table)
    {
        table = new ObjectTable;
        internal::objectSlots = {table->slots.data(), static_cast<uint32_t>(table->slots.size())};
    }
    return *table;
}

// A destruction flush whose handlers keep queueing new objects is cut off after this many rounds.
constexpr int kMaxFlushRounds = 64;
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string objectName) : name(std::move(objectName))
{
    ObjectTable& table = Table();
    objectId = table.Add(this);
    instanceId = table.nextInstanceId++;
}

Object::~Object()
{
    if (!idRetired)
        Table().Remove(objectId);
}

void Object::RetireId()
{
    if (idRetired)
        return;
    idRetired = true;
    Table().Remove(objectId);
}

void Object::DestroyNow()
{
    RetireId();
}

void Object::Destroy(Object* object)
{
    if (!object || !IsAlive(object->objectId) || object->destroyRequested)
        return;
    object->destroyRequested = true;
    internal::State().destroyQueue.push_back(object->objectId);
}

void Object::DestroyImmediate(Object* object)
{
    if (!object || !IsAlive(object->objectId))
        return;
    object->destroyRequested = true;
    object->DestroyNow();
}

void Object::FlushDestroyQueue()
{
    std::vector<ObjectId>& queue = internal::State().destroyQueue;
    for (int round = 0; !queue.empty(); ++round)
    {
        if (round == kMaxFlushRounds)
        {
            LogError("Destroy flush stopped: destruction handlers keep destroying further objects");
            queue.clear();
            return;
        }
        std::vector<ObjectId> batch;
        batch.swap(queue);
        for (ObjectId id : batch)
        {
            if (Object* object = Resolve(id))
                object->DestroyNow();
        }
    }
}

size_t Object::GetDestroyQueueSize()
{
    return internal::State().destroyQueue.size();
}

size_t Object::GetLiveCount()
{
    return table ? table->slots.size() - 1 - table->freeSlots.size() : 0;
}

uint64_t Object::GetRemovedCount()
{
    // Read by every look-ahead check: without a table nothing has been removed.
    return table ? table->removed : 0;
}

}  // namespace engine
