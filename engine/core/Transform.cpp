/*
 * Maintains the object hierarchy and derives world placement from it. Position, rotation and scale
 * are stored relative to the parent, and world values are worked out on each call by walking up
 * the parent chain, so moving a parent leaves its children's stored values untouched. World
 * setters convert back to local values through the parent. SetParent and SetSiblingIndex move
 * owning pointers between or within lists and report a changed walk order to SceneOps.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/internal/EngineState.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/SceneOps.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
// Compared with squared lengths, which saves a square root; it corresponds to a length of 1e-6.
constexpr float kTinySquared = 1e-12f;

// A quaternion with zero, tiny, infinite or NaN length becomes the identity, because scaling by
// its reciprocal would spread unusable values to the whole subtree. One of length 2 has a squared
// length of 4 and is multiplied by 0.5.
Quaternion SafeNormalize(const Quaternion& q)
{
    const float lengthSquared = glm::dot(q, q);
    if (!std::isfinite(lengthSquared) || lengthSquared < kTinySquared)
        return QuaternionIdentity();
    return q * (1.0f / std::sqrt(lengthSquared));
}

// A flattened axis gets 0 and not infinity, so inverse transforms put its coordinate at 0 instead
// of producing NaN.
float SafeReciprocal(float value)
{
    return std::abs(value) > 1e-20f ? 1.0f / value : 0.0f;
}

// The scale along a rotation's own axes of a linear map: R^T * M, diagonal.
Vector3 ScaleAlong(const glm::mat3& linear, const Quaternion& rotation)
{
    const glm::mat3 scale = glm::transpose(glm::mat3_cast(rotation)) * linear;
    // Only the diagonal is kept. Shear, which arises when a rotated child sits under an unevenly
    // scaled parent, sits off the diagonal and is lost.
    return Vector3(scale[0][0], scale[1][1], scale[2][2]);
}
}  // namespace

// Hierarchy ----------------------------------------------------------------------------------------

Transform* Transform::GetParent() const
{
    const GameObject* object = GetGameObject();
    return object && object->parent ? object->parent->transform : nullptr;
}

// Runs in a fixed order: refuse invalid moves, record the world placement, hand ownership to the
// new list, restore the placement, then refresh the active state. The early returns before Detach
// leave the hierarchy untouched.
void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    GameObject* object = GetGameObject();
    GameObject* target = newParent ? newParent->GetGameObject() : nullptr;
    if (target == object->parent)
        return;
    if (object->destroying || (target && target->destroying))
    {
        LogError(fmt::format("'{}' cannot change parent while it or its new parent is being destroyed",
                             object->GetName()),
                 object);
        return;
    }
    // IsChildOf counts a transform as its own child, so this one test covers both cases. Either
    // would form a cycle, and walks up the parents would not end.
    if (newParent && newParent->IsChildOf(this))
    {
        LogError(
            fmt::format("'{}' cannot be parented under itself or one of its own children", object->GetName()),
            object);
        return;
    }

    // Read before Detach, since these values are computed through the old parent.
    const Vector3 worldPosition = GetPosition();
    const Quaternion worldRotation = GetRotation();
    const Matrix4x4 worldMatrix = GetLocalToWorldMatrix();
    const bool wasActive = object->GetActiveInHierarchy();

    // From here until it is stored in a new list, this pointer alone owns the object; leaving the
    // function in between would delete it.
    std::unique_ptr<GameObject> owned = object->Detach();
    if (!owned)
        return;
    Changed();
    internal::SceneOps::OrderChanged();
    if (target)
    {
        object->parent = target;
        if (object->sceneHandle != target->sceneHandle)
            object->SetSceneRecursive(target->sceneHandle);
        target->children.push_back(std::move(owned));
    }
    else
    {
        // TargetScene returns a different scene when the object's own is no longer open, and the
        // subtree must then take over that handle.
        internal::SceneRecord* scene = internal::SceneOps::TargetScene(object->sceneHandle);
        if (scene->handle != object->sceneHandle)
            object->SetSceneRecursive(scene->handle);
        scene->roots.push_back(std::move(owned));
    }

    // A root at (12,0,0) put under an unrotated, unscaled parent at (10,0,0) gets local position
    // (2,0,0) and stays in place. Without the flag it keeps (12,0,0) as its local position and
    // ends up at (22,0,0).
    if (worldPositionStays)
    {
        if (newParent)
        {
            localPosition = newParent->InverseTransformPoint(worldPosition);
            localRotation = SafeNormalize(glm::inverse(newParent->GetRotation()) * worldRotation);
            const Matrix4x4 local = newParent->GetWorldToLocalMatrix() * worldMatrix;
            // Needs the new local rotation, as the scale is measured along its axes. Shear
            // relative to the new parent cannot be stored, so such a shape is only approximated.
            localScale = ScaleAlong(glm::mat3(local), localRotation);
        }
        else
        {
            localPosition = worldPosition;
            localRotation = SafeNormalize(worldRotation);
            localScale = ScaleAlong(glm::mat3(worldMatrix), localRotation);
        }
    }

    // Moving under an inactive parent, or out from under one, changes the effective state of the
    // object, so its subtree has to be refreshed.
    if (wasActive != object->GetActiveInHierarchy())
        internal::Lifecycle::RefreshSubtree(object);
}

Transform* Transform::GetRoot() const
{
    const Transform* at = this;
    while (Transform* up = at->GetParent())
        at = up;
    return const_cast<Transform*>(at);
}

int Transform::GetChildCount() const
{
    return static_cast<int>(GetGameObject()->children.size());
}

Transform* Transform::GetChild(int index) const
{
    const auto& children = GetGameObject()->children;
    if (index < 0 || index >= static_cast<int>(children.size()))
    {
        LogError(fmt::format("Child index {} is out of range: '{}' has {} children", index, GetName(),
                             children.size()),
                 this);
        return nullptr;
    }
    return children[static_cast<size_t>(index)]->transform;
}

// Searches the siblings one by one, and for a root copies the scene's root list first, so the cost
// grows with their number. An object missing from the list also yields 0.
int Transform::GetSiblingIndex() const
{
    GameObject* object = GetGameObject();
    const Scene scene = object->GetScene();
    if (const Transform* parent = GetParent())
    {
        for (int i = 0; i < parent->GetChildCount(); ++i)
        {
            if (parent->GetChild(i) == this)
                return i;
        }
        return 0;
    }
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    auto it = std::find(roots.begin(), roots.end(), object);
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

namespace
{
// Serves both child lists and scene root lists. The result tells whether the order changed, so a
// move to the same place does not count as an order change.
template <class List>
bool MoveSibling(List& siblings, const GameObject* object, int index)
{
    if (siblings.empty())
        return false;
    auto from =
        std::find_if(siblings.begin(), siblings.end(), [object](const auto& o) { return o.get() == object; });
    if (from == siblings.end())
        return false;
    const int last = static_cast<int>(siblings.size()) - 1;
    // Out-of-range indices are clamped: negative ones mean first, large ones last.
    // SetAsLastSibling relies on this by passing the largest int.
    const auto to = siblings.begin() + std::clamp(index, 0, last);
    if (from == to)
        return false;
    // Rotating shifts the siblings in between by one place and keeps their order. In [A, B, C, D],
    // moving A to index 2 gives [B, C, A, D], and moving D to index 1 gives [A, D, B, C].
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    return true;
}
}  // namespace

void Transform::SetSiblingIndex(int index)
{
    GameObject* object = GetGameObject();
    bool moved = false;
    if (object->parent)
        moved = MoveSibling(object->parent->children, object, index);
    else if (internal::SceneRecord* scene = internal::FindScene(object->sceneHandle))
        moved = MoveSibling(scene->roots, object, index);
    if (moved)
        internal::SceneOps::OrderChanged();
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Looks at direct children only, inactive ones included, and takes the first match. A slash is
// compared as part of the name; FindPath is what descends through levels.
Transform* Transform::Find(std::string_view name) const
{
    for (const auto& child : GetGameObject()->children)
    {
        if (child->GetName() == name)
            return child->transform;
    }
    return nullptr;
}

// Takes the first matching child at each level and does not backtrack: with two children named A
// of which only the second has a child B, the path A/B finds nothing.
Transform* Transform::FindPath(std::string_view path) const
{
    const Transform* at = this;
    for (const std::string& level : SplitPath(path))
    {
        at = at->Find(level);
        if (!at)
            return nullptr;
    }
    return const_cast<Transform*>(at);
}

// The transform itself counts, and so does an ancestor at any depth; SetParent depends on both to
// keep cycles out.
bool Transform::IsChildOf(const Transform* parent) const
{
    if (!parent)
        return false;
    for (const Transform* at = this; at; at = at->GetParent())
    {
        if (at == parent)
            return true;
    }
    return false;
}

// Empty levels are kept, so a//b gives three levels with an empty one in the middle, and the
// result has at least one entry.
std::vector<std::string> Transform::SplitPath(std::string_view path)
{
    std::vector<std::string> levels;
    size_t start = 0;
    while (true)
    {
        const size_t slash = path.find('/', start);
        if (slash == std::string_view::npos)
        {
            levels.emplace_back(path.substr(start));
            return levels;
        }
        levels.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
}

// Placement ----------------------------------------------------------------------------------------

Vector3 Transform::GetPosition() const
{
    const Transform* parent = GetParent();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& value)
{
    const Transform* parent = GetParent();
    localPosition = parent ? parent->InverseTransformPoint(value) : value;
    Changed();
}

Quaternion Transform::GetRotation() const
{
    const Transform* parent = GetParent();
    // The product applies the local rotation first and the parent's after it.
    return parent ? parent->GetRotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& value)
{
    const Quaternion rotation = SafeNormalize(value);
    const Transform* parent = GetParent();
    // The inverse cancels the parent's rotation, which GetRotation multiplies back in: for 90
    // degrees about Y under a parent turned 30 about Y, 60 is stored. Normalising again removes
    // rounding error from the product.
    localRotation = parent ? SafeNormalize(glm::inverse(parent->GetRotation()) * rotation) : rotation;
    Changed();
}

void Transform::SetLocalRotation(const Quaternion& value)
{
    localRotation = SafeNormalize(value);
    Changed();
}

Vector3 Transform::GetEulerAngles() const
{
    return EulerFromQuaternion(GetRotation());
}

void Transform::SetEulerAngles(const Vector3& degrees)
{
    SetRotation(QuaternionFromEuler(degrees));
}

Vector3 Transform::GetLocalEulerAngles() const
{
    return EulerFromQuaternion(localRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees)
{
    SetLocalRotation(QuaternionFromEuler(degrees));
}

Vector3 Transform::GetLossyScale() const
{
    // Exact only without shear. An unrotated child of scale 3 under an unrotated parent of scale 2
    // gives 6.
    return ScaleAlong(glm::mat3(GetLocalToWorldMatrix()), GetRotation());
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    localPosition = position;
    Changed();
    SetLocalRotation(rotation);
}

Vector3 Transform::GetForward() const
{
    // Forward is +Z, up is +Y and right is +X in local space. Only rotation is applied, so scale
    // does not affect these vectors.
    return GetRotation() * Vector3(0.0f, 0.0f, 1.0f);
}

Vector3 Transform::GetUp() const
{
    return GetRotation() * Vector3(0.0f, 1.0f, 0.0f);
}

Vector3 Transform::GetRight() const
{
    return GetRotation() * Vector3(1.0f, 0.0f, 0.0f);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp)
{
    const Vector3 direction = worldPoint - GetPosition();
    // A point at the transform's own position gives no direction, so the rotation is left alone.
    if (glm::dot(direction, direction) < kTinySquared)
        return;
    const Vector3 forward = glm::normalize(direction);
    // The operand order matters: up +Y and forward +Z give right +X, matching GetRight. Swapped,
    // the axes would be mirrored and the matrix below would not be a rotation.
    Vector3 right = glm::cross(worldUp, forward);
    if (glm::dot(right, right) < kTinySquared)
    {
        // Looking along the up direction: no roll is defined, so turn the shortest way.
        SetRotation(glm::rotation(GetForward(), forward) * GetRotation());
        return;
    }
    right = glm::normalize(right);
    // Both inputs are perpendicular unit vectors, so the result needs no normalising. It replaces
    // worldUp, which may lean towards the viewing direction.
    const Vector3 up = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp)
{
    if (target)
        LookAt(target->GetPosition(), worldUp);
}

Vector3 Transform::TransformPoint(const Vector3& point) const
{
    // The fourth component of 1 makes the translation count, as it should for a point;
    // TransformDirection uses the rotation alone and so ignores position and scale.
    return Vector3(GetLocalToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    return Vector3(GetWorldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformDirection(const Vector3& direction) const
{
    return GetRotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const
{
    return glm::inverse(GetRotation()) * direction;
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const
{
    const Transform* parent = GetParent();
    return parent ? parent->GetLocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

Matrix4x4 Transform::GetWorldToLocalMatrix() const
{
    const Transform* parent = GetParent();
    // The inverse of a product reverses its order: the parent's inverse is applied first, then the
    // local one.
    return parent ? LocalInverseMatrix() * parent->GetWorldToLocalMatrix() : LocalInverseMatrix();
}

Matrix4x4 Transform::LocalMatrix() const
{
    const Matrix4x4 identity(1.0f);
    // Read from right to left: scale, rotate, translate. With scale 2, no rotation and position
    // (5,0,0), the point (1,0,0) goes to (7,0,0).
    return glm::translate(identity, localPosition) * glm::mat4_cast(localRotation) *
           glm::scale(identity, localScale);
}

Matrix4x4 Transform::LocalInverseMatrix() const
{
    const Matrix4x4 identity(1.0f);
    const Vector3 inverseScale(SafeReciprocal(localScale.x), SafeReciprocal(localScale.y),
                               SafeReciprocal(localScale.z));
    // Undoes LocalMatrix step by step in reverse, so (7,0,0) in that example returns to (1,0,0).
    // The conjugate equals the inverse only for a unit quaternion, which is why the rotation
    // setters normalise.
    return glm::scale(identity, inverseScale) * glm::mat4_cast(glm::conjugate(localRotation)) *
           glm::translate(identity, -localPosition);
}

// Refuses with an error because the hierarchy code reads the transform of parents and children
// without expecting it to be missing.
void Transform::DestroyNow()
{
    LogError(
        fmt::format("The Transform of '{}' cannot be destroyed on its own; destroy its scene object instead",
                    GetName()),
        this);
}

}  // namespace engine
