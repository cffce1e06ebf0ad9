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

/// Base of every engine object: scene objects, components, data assets. Each object takes a slot in
/// the object table when it is constructed and frees it when it is destroyed; a handle (`Ref<T>`)
/// that names a freed slot resolves to none, which is how "a destroyed object compares equal to none"
/// is kept in C++.
class Object
{
public:
    Object();
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Unique for the life of the process, never reused; also the object's stable hash code.
    int32_t GetInstanceID() const { return instanceId; }
    int32_t GetHashCode() const { return instanceId; }

    ObjectId GetObjectId() const { return objectId; }

    /// True from the end-of-frame flush that destroys the object; a queued `Destroy` does not set it.
    static bool IsAlive(ObjectId id);
    /// The live object in a slot, or null once it is gone.
    static Object* Resolve(ObjectId id);

    std::string name;

private:
    ObjectId objectId;
    int32_t instanceId = 0;
};

}  // namespace engine
