#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine
{
/// Placement of a scene object and its place in the hierarchy (the first component of every object).
/// Local values are stored; world values are derived through the parents on every read.
///
/// Frame: left-handed, Y up, Z forward, X right. Rotations written here are normalised, so a rotation
/// built by hand (even with zeroed components) is always a proper rotation. Euler angles are in degrees,
/// applied Z, then X, then Y, and read back in [0, 360).
class Transform final : public Component
{
public:
    // Hierarchy.

    /// Null for a root object.
    Transform* GetParent() const;
    /// Moves the object under `parent` (null: becomes a root object of its scene), last among the
    /// children. With `worldPositionStays` its world position, rotation and (as far as a parent's
    /// rotation and scale allow) its world scale are kept; otherwise its local values are kept. Parenting
    /// an object under itself or one of its descendants is refused with a logged error. A change of
    /// activity in the hierarchy raises `OnEnable` / `OnDisable`.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* GetRoot() const;
    int GetChildCount() const;
    /// Null (and a logged error) when the index is out of range.
    Transform* GetChild(int index) const;
    /// Index among the parent's children, or among the scene's root objects for a root object.
    int GetSiblingIndex() const;
    /// Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The direct child with exactly this name (the first one), or null. The name is not split.
    Transform* Find(std::string_view name) const;
    /// A relative path of child names separated by "/", looked up level by level among direct
    /// children by exact name; empty levels are kept (so "a//b" needs a child named "").
    Transform* FindPath(std::string_view path) const;
    /// True when this transform is `parent` or lies beneath it.
    bool IsChildOf(const Transform* parent) const;
    /// Splits a hierarchy path at every "/", keeping empty levels ("" gives one empty level).
    static std::vector<std::string> SplitPath(std::string_view path);

    // Placement.

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& value);
    Vector3 GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value)
    {
        localPosition = value;
        Changed();
    }

    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& value);
    Quaternion GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value);

    Vector3 GetEulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value)
    {
        localScale = value;
        Changed();
    }
    /// World scale along the object's own axes; exact unless a parent's rotation skews a scaled child.
    Vector3 GetLossyScale() const;

    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    /// World axes of the object: +Z, +Y and +X of its rotation.
    Vector3 GetForward() const;
    Vector3 GetUp() const;
    Vector3 GetRight() const;

    /// Turns the object so that its forward points at the target and its up is as close to
    /// `worldUp` as that allows. A target at the object's own position leaves it unchanged; a direction
    /// parallel to `worldUp` turns the object the shortest way.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3(0.0f, 1.0f, 0.0f));

    /// Local point to world point (position, rotation and scale).
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Local direction to world direction (rotation only: the length is kept).
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    Matrix4x4 GetLocalToWorldMatrix() const;
    /// The inverse of `GetLocalToWorldMatrix`; an axis scaled to 0 maps to 0 rather than infinity.
    Matrix4x4 GetWorldToLocalMatrix() const;

    // Watching, for caches built from placements (a spline's curve through its nodes).

    /// From now on every change to this transform's local placement or parent counts in
    /// `GetWatchedChangeCount`. Watching cannot be undone; a watched transform that nobody reads any
    /// more only costs a cache a needless check.
    void Watch() const { watched = true; }
    /// Changes so far to the placement or parent of any watched transform. While it stands still, no
    /// watched transform has moved, turned, been scaled or reparented.
    static uint64_t GetWatchedChangeCount() { return watchedChanges; }

protected:
    void DestroyNow() override;

private:
    void Changed()
    {
        if (watched)
            ++watchedChanges;
    }

    static inline uint64_t watchedChanges = 0;
    mutable bool watched = false;

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalInverseMatrix() const;

    Vector3 localPosition{0.0f, 0.0f, 0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
