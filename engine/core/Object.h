#pragma once

#include <cstdint>
#include <string>

namespace engine
{
/// Slot index and generation of a live engine object. Index 0 is never used, so a zero id is "none".
struct ObjectId
{
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsNone() const { return index == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object;

namespace internal
{
/// One slot of the object table (Object.cpp): the object in it and the generation its ids carry.
struct ObjectSlot
{
    Object* object = nullptr;
    uint32_t generation = 1;
};

/// Where the object table's slots lie, kept up to date by the table as it grows. The alive check reads
/// it inline: a handle is resolved on nearly every use, and a call into the table for each one was a
/// tenth of a busy frame. Constant-initialised, so it is valid before any static constructor runs.
struct ObjectSlotView
{
    const ObjectSlot* slots = nullptr;
    uint32_t count = 0;
};
inline constinit ObjectSlotView objectSlots{};
}  // namespace internal

/// Base of every engine object: scene objects, components, data assets. Each object takes a slot in
/// the object table when it is constructed and frees it when it is destroyed; a handle (`Ref<T>`)
/// that names a freed slot resolves to none, which is how "a destroyed object compares equal to none"
/// is kept in C++.
///
/// Destruction is queued: `Destroy` marks the object and the frame driver's end-of-frame flush tears it
/// down (disable and destruction handlers), frees it and so makes its handles stale. Until then the
/// object is present in every list and query.
class Object
{
public:
    Object();
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Components forward these to their scene object, so read and write the name through them rather
    /// than through the `name` field.
    virtual const std::string& GetName() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }

    /// Unique for the life of the process, never reused; also the object's stable hash code.
    int32_t GetInstanceID() const { return instanceId; }
    int32_t GetHashCode() const { return instanceId; }

    ObjectId GetObjectId() const { return objectId; }

    /// True once `Destroy` has been called; the object stays alive until the end-of-frame flush.
    bool IsDestroyRequested() const { return destroyRequested; }

    /// Queues the object for destruction at the end of the current frame. Null or already destroyed
    /// objects are ignored; asking twice is harmless.
    static void Destroy(Object* object);
    /// Tears the object down and frees it at once. Meant for the cases that need it outside the frame's
    /// walks (editor-style clean-up, temporary objects); during play prefer `Destroy`.
    static void DestroyImmediate(Object* object);
    /// The end-of-frame flush: destroys every queued object, including those queued by destruction
    /// handlers while it runs. Called by the frame driver (and by tests that drive phases by hand).
    static void FlushDestroyQueue();
    /// Moves a root scene object (or the object of a component) into the persistent scene, which is
    /// never unloaded by scene loads. A non-root object is refused with a logged warning.
    static void DontDestroyOnLoad(Object* target);
    /// Number of objects waiting for the flush.
    static size_t GetDestroyQueueSize();

    /// True until the end-of-frame flush that destroys the object; a queued `Destroy` does not change it.
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    /// How many objects have been torn down so far. While it stands still, every handle that resolved
    /// before still resolves to the same object.
    static uint64_t GetRemovedCount();
    /// How many objects hold a slot now: scene objects, components and loaded assets alike.
    static size_t GetLiveCount();
    /// The live object in a slot, or null once it is gone.
    static Object* Resolve(ObjectId id)
    {
        // Slot 0 is never used and a freed slot's generation moves on, so a matching generation names
        // the slot's object; a freed slot holds none.
        const internal::ObjectSlotView& view = internal::objectSlots;
        if (id.index == 0 || id.index >= view.count)
            return nullptr;
        const internal::ObjectSlot& slot = view.slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    std::string name;

protected:
    /// Tears the object down now. Scene objects and components override this to run their disable and
    /// destruction handlers and to be freed by their owner. The base serves objects the engine does not
    /// own (loaded assets): it only retires the id, so every handle reads none while the owner keeps the
    /// memory until it lets go.
    virtual void DestroyNow();

    /// Frees the object's slot ahead of its destructor: handles read none from here on.
    void RetireId();

private:
    ObjectId objectId;
    int32_t instanceId = 0;
    bool destroyRequested = false;
    bool idRetired = false;
};

}  // namespace engine
