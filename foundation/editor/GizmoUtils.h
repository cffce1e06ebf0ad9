#pragma once

#include <cstdint>

namespace engine
{
class Component;
class GameObject;
}  // namespace engine

namespace holms
{
/// When an object's editor gizmos are drawn.
enum class GizmoMode : int32_t
{
    DEFAULT = 0,
    SELECTED = 1,
    PARENT_SELECTED = 2,
    SIBLING = 3,
    PARENT_OR_SIBLING = 4,
};

namespace GizmoUtils
{
/// Whether the object's editor gizmos are to be drawn in that mode. There is no editor in this build, so
/// the running game always answers false.
constexpr bool ShouldShowGizmos(const engine::Component* /*component*/, GizmoMode /*mode*/)
{
    return false;
}
constexpr bool ShouldShowGizmos(const engine::GameObject* /*object*/, GizmoMode /*mode*/)
{
    return false;
}
}  // namespace GizmoUtils

}  // namespace holms
