/*
 * Folds the pause camera's values, with a whole set of camera settings among them, into one hash.
 * FieldHasher serves as the visitor that Fields expects: its call operator passes each value to
 * the Add overload for its type. Order is part of the result, so reordering the calls or a
 * record's fields changes the hash.
 */
#include "camera/settings/PauseCameraData.h"

#include <bit>
#include <type_traits>

#include "camera/settings/CameraControllerSettings.h"
#include "engine/curve/AnimationCurve.h"

namespace holms
{
namespace
{
// Folds every stored value of a record into one 32-bit hash, in wrapping arithmetic.
class FieldHasher
{
public:
    template <class T>
    void operator()(const char* /*name*/, T& value)
    {
        Add(value);
    }

    // Multiplying first makes order count: 1 then 2 gives 33, while 2 then 1 gives 63.
    void Mix(uint32_t value) { hash = hash * 31u + value; }

    void Add(float value)
    {
        // 0 and -0 are one value.
        Mix(value == 0.0f ? 0u : std::bit_cast<uint32_t>(value));
    }
    void Add(bool value) { Mix(value ? 1u : 0u); }
    void Add(int32_t value) { Mix(static_cast<uint32_t>(value)); }
    template <class T>
    requires std::is_enum_v<T>
    void Add(T value) { Mix(static_cast<uint32_t>(value)); }
    void Add(const engine::Vector3& value)
    {
        Add(value.x);
        Add(value.y);
        Add(value.z);
    }
    void Add(const engine::AnimationCurve& curve)
    {
        // A curve without keys mixes in nothing.
        for (const engine::Keyframe& key : curve.GetKeys())
        {
            Add(key.time);
            Add(key.value);
            Add(key.inTangent);
            Add(key.outTangent);
        }
    }
    template <class T>
    requires requires(T& t, FieldHasher& h) { t.Fields(h); }
    void Add(T& record)
    {
        // A nested record is hashed from zero and mixed in as one number, so its own hash does not
        // depend on what came before.
        FieldHasher inner;
        record.Fields(inner);
        Mix(inner.hash);
    }

    uint32_t hash = 0;
};

uint32_t HashOf(const engine::Object* asset)
{
    if (!asset)
        return 0u;
    // The asset counts by identity, not by content: editing its values leaves this hash unchanged.
    const engine::ObjectId id = asset->GetObjectId();
    return id.index * 31u + id.generation;
}
}  // namespace

int32_t PauseCameraData::GetHashCode() const
{
    FieldHasher hasher;
    hasher.Add(centerPosition);
    hasher.Add(rotationOffset);
    hasher.Add(loopTime);
    hasher.Mix(HashOf(useSpecificCameraData.Get()));
    hasher.Add(addCameraDelta);
    // Fields is not const, so it cannot run on the member from this const method; a local copy is
    // hashed instead.
    CameraSettings settings = addCameraSettings;
    hasher.Add(settings);
    hasher.Add(doPortraitOffsetOverride);
    hasher.Add(portraitLateralOffsetOverride);
    hasher.Add(portraitVerticalOffsetOverride);
    return static_cast<int32_t>(hasher.hash);
}

}  // namespace holms
