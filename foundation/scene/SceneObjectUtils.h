#pragma once

// SceneObjectUtils: operations over the scene graph that every subsystem uses. Creating objects from
// nothing or from blueprints, finding and creating objects along "/"-separated hierarchy paths, getting
// or adding components, walking and destroying children, layers, sibling order, names, and colour
// channel setters. No state; main thread only; everything happens inside the call.
//
// Hierarchy paths: levels separated by "/", looked up level by level among direct children by exact
// name. The split keeps empty levels ("a//b" has an empty middle level). Where a path starts without a
// parent, its first level is looked up among the root objects of the loaded scenes (scenes in the
// engine's order, roots in each scene's order) and, when none has that name, created as a root object
// of the active scene.
//
// Placement when attaching: `Create` and `CreateFromBlueprint` keep local placement (a new empty object
// sits at the parent's origin; a copy's own placement becomes relative to the parent); `FindCreateChild`
// keeps world placement (a new object stays at the world origin with identity world rotation and unit
// world scale).
//
// Missing arguments: the parent of the creation and path operations may be null, and
// `SafeSetSiblingIndex` and `SafeDestroy` accept null. Every other object argument must be present; a
// missing one is the caller's error, which is logged ("SceneObjectUtils.<operation>: the <argument> is
// missing") and answered with none, false, an empty list or nothing done.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Blueprint;
}

namespace holms::SceneObjectUtils
{
namespace detail
{
/// Logs "SceneObjectUtils.{operation}: the {argument} is missing" as an error.
void ReportMissing(std::string_view operation, std::string_view argument);
/// Logs "Can't create NULL blueprint" as an error.
void ReportNullBlueprint();

/// The object's T; added when it has none (a Transform is never added: every object has one).
template <class T>
T* GetOrAdd(engine::GameObject* object)
{
    if (T* existing = object->GetComponent<T>())
        return existing;
    if constexpr (std::is_same_v<T, engine::Transform>)
        return object->GetTransform();
    else
        return object->AddComponent<T>();
}
}  // namespace detail

// --- Creation ----------------------------------------------------------------------------------------
// A blueprint is either a stored blueprint of the resource store (`engine::Blueprint`) or a live object
// or component that serves as a template. A missing blueprint logs the error "Can't create NULL
// blueprint" and gives none; callers that use the result must test it. With a parent, the copy is
// attached keeping local placement: the blueprint's own placement becomes relative to the parent.

/// A copy of a stored blueprint, a root object of the active scene or under `parent`; returns the copy's
/// root object (T = `engine::GameObject`) or the root's T. When the root has no T the copy is destroyed
/// again and the result is none (the copy logs why).
template <class T = engine::GameObject>
T* CreateFromBlueprint(const engine::Blueprint* blueprint, engine::Transform* parent = nullptr)
{
    if (!blueprint)
    {
        detail::ReportNullBlueprint();
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return engine::Instantiate(blueprint, parent, false);
    else
        return engine::Instantiate<T>(blueprint, parent, false);
}

/// A copy of a live component's object; returns the copy's matching component.
template <class T>
requires std::is_base_of_v<engine::Component, T> T* CreateFromBlueprint(const T* blueprint,
                                                                        engine::Transform* parent = nullptr)
{
    if (!blueprint)
    {
        detail::ReportNullBlueprint();
        return nullptr;
    }
    return engine::Instantiate(blueprint, parent, false);
}

/// A copy of a live scene object.
engine::GameObject* CreateFromBlueprint(const engine::GameObject* blueprint,
                                        engine::Transform* parent = nullptr);

/// A new empty object named `name` under `parent` at its origin (identity local rotation, unit local
/// scale); a root object of the active scene when `parent` is null.
engine::Transform* Create(engine::Transform* parent, std::string name);

/// `Create`, then the new object's T (added).
template <class T>
T* Create(engine::Transform* parent, std::string name)
{
    return detail::GetOrAdd<T>(Create(parent, std::move(name))->GetGameObject());
}

/// The parent's direct child named exactly `name`; when there is none, a new empty object of that name
/// attached to the parent keeping world placement. With no parent, the root-level look-up described at
/// the top of this header.
engine::Transform* FindCreateChild(engine::Transform* parent, std::string_view name);

/// `FindCreateChild`, then the found or created object's T (added when missing).
template <class T>
T* FindCreateChild(engine::Transform* parent, std::string_view name)
{
    return detail::GetOrAdd<T>(FindCreateChild(parent, name)->GetGameObject());
}

/// Splits the path at every "/" and finds or creates it from the root level.
engine::Transform* FindOrCreateHeirarchy(std::string_view path);
/// Finds or creates the levels from the root level.
engine::Transform* FindOrCreateHeirarchy(const std::vector<std::string>& names);
/// Each level in turn is `FindCreateChild(current, name)`, starting at `parent` (may be null: the root
/// level). Returns the last level, or `parent` itself for an empty list.
engine::Transform* FindOrCreateHeirarchy(engine::Transform* parent, const std::vector<std::string>& names);

/// Finds or creates every level of the path but the last from `root` (as `FindOrCreateHeirarchy`), then
/// always creates a new object for the last level under that parent, keeping local placement. When the
/// parent already has a child of the last level's name, the new one is named "<name> 1", "<name> 2", ...
/// (the first number not taken among the parent's children). A one-level path is created under `root`
/// itself; without a parent the name is used unchanged.
engine::Transform* CreateHeirarchy(std::string_view path, engine::Transform* root = nullptr);

// --- Look-up and hierarchy tests -----------------------------------------------------------------------

/// The first root object named exactly `rootName` in the loaded scenes (engine order, then root order),
/// then `FindHeirarchy` from it; the search ends at that first match even when the rest is not found.
/// Null when a level is missing or no root has the name. Nothing is logged.
engine::Transform* FindHeirarchy(std::string_view rootName, const std::vector<std::string>& names);
/// From `transform`, the direct child of each name in turn; null as soon as a level is missing.
engine::Transform* FindHeirarchy(engine::Transform* transform, const std::vector<std::string>& names);

/// Depth-first in child order: a child named exactly `name`, else the search inside that child; the
/// first hit wins. `transform` itself is never a hit. Null when not found.
engine::Transform* FindChildRecursively(engine::Transform* transform, std::string_view name);

/// True when `candidate` is the transform's parent or a further ancestor (not the transform itself).
bool IsInParentHeirarchy(const engine::Transform* transform, const engine::Transform* candidate);
/// The same for the transforms of two components.
bool IsInParentHeirarchy(const engine::Component* component, const engine::Component* candidate);

/// The first T on the object, then on its parent, and so on up to the root (inactive objects included).
template <class T>
T* FindComponentInParentHeirarchy(const engine::GameObject* object)
{
    if (!object)
    {
        detail::ReportMissing("FindComponentInParentHeirarchy", "scene object");
        return nullptr;
    }
    return object->GetComponentInParent<T>();
}
template <class T>
T* FindComponentInParentHeirarchy(const engine::Component* component)
{
    if (!component)
    {
        detail::ReportMissing("FindComponentInParentHeirarchy", "component");
        return nullptr;
    }
    return component->GetGameObject()->GetComponentInParent<T>();
}

/// The names from the root down to the transform joined by `separator` ("Level/Props/Door"); a root
/// object's own name; empty text for a missing transform.
std::string GetFullHeirarchyName(const engine::Transform* transform, std::string_view separator = "/");

/// The direct children in order.
std::vector<engine::Transform*> GetAllChildren(const engine::Transform* transform);

/// The transform's siblings in order, itself included: for a root object every root object of its scene,
/// otherwise every child of its parent.
std::vector<engine::Transform*> GetAllSiblings(const engine::Transform* transform);

/// The T of each sibling of the component's object (itself included) that has one, in sibling order.
template <class T>
std::vector<T*> GetAllSiblings(const engine::Component* component)
{
    std::vector<T*> found;
    if (!component)
    {
        detail::ReportMissing("GetAllSiblings", "component");
        return found;
    }
    for (engine::Transform* sibling : GetAllSiblings(component->GetTransform()))
    {
        if (T* match = sibling->GetComponent<T>())
            found.push_back(match);
    }
    return found;
}

// --- Components --------------------------------------------------------------------------------------

/// The object's T, added to it when it has none.
template <class T>
T* GetOrAddComponent(engine::GameObject* object)
{
    if (!object)
    {
        detail::ReportMissing("GetOrAddComponent", "scene object");
        return nullptr;
    }
    return detail::GetOrAdd<T>(object);
}
/// The same on the component's object.
template <class T>
T* GetOrAddComponent(const engine::Component* component)
{
    if (!component)
    {
        detail::ReportMissing("GetOrAddComponent", "component");
        return nullptr;
    }
    return detail::GetOrAdd<T>(component->GetGameObject());
}

/// The first T on the object itself or on its active descendants (the object first, then its children
/// depth-first); when there is none, a T added to the object itself.
template <class T>
T* GetInChildrenOrAddComponent(engine::GameObject* object)
{
    if (!object)
    {
        detail::ReportMissing("GetInChildrenOrAddComponent", "scene object");
        return nullptr;
    }
    if (T* own = object->GetComponent<T>())
        return own;
    if (T* below = object->GetComponentInChildren<T>(false))
        return below;
    return detail::GetOrAdd<T>(object);
}
template <class T>
T* GetInChildrenOrAddComponent(const engine::Component* component)
{
    if (!component)
    {
        detail::ReportMissing("GetInChildrenOrAddComponent", "component");
        return nullptr;
    }
    return GetInChildrenOrAddComponent<T>(component->GetGameObject());
}

/// True when the object has a T.
template <class T>
bool HasComponent(const engine::GameObject* object)
{
    if (!object)
    {
        detail::ReportMissing("HasComponent", "scene object");
        return false;
    }
    return object->GetComponent<T>() != nullptr;
}

// --- Destruction, order, layers and names --------------------------------------------------------------

/// Destroys the object at the end of the frame (a scene object with everything beneath it, or a single
/// component). Null, or an object already gone, is ignored.
void SafeDestroy(engine::Object* object);

/// Destroys every direct child, from the last to the first, at the end of the frame. Until then the
/// children are still there and still counted.
void SafeDestroyChildren(engine::GameObject* object);
/// The same, skipping every child listed in `keep`.
void SafeDestroyChildren(engine::GameObject* object, std::span<engine::GameObject* const> keep);

/// Takes the list of direct children first, then destroys each (first to last): at the end of the frame
/// while the game is playing, at once otherwise.
void DestroyChildren(engine::Transform* transform);

/// Moves the transform to `index` among its siblings when it is present and not already there.
void SafeSetSiblingIndex(engine::Transform* transform, int index);

/// Sets the layer of the object, then of each child recursively, depth-first in child order.
void SetLayerRecursively(engine::GameObject* object, int layer);

/// `name` unchanged when it already begins with `prefix`; otherwise `prefix` followed by `name`.
std::string PrefixName(std::string_view name, std::string_view prefix);
/// `name` without `prefix` when it begins with it; otherwise unchanged.
std::string RemovePrefixName(std::string_view name, std::string_view prefix);

// --- Colours -----------------------------------------------------------------------------------------

/// A copy with one channel replaced; the value is stored as given, not clamped.
engine::Color WithRed(engine::Color color, float red);
engine::Color WithGreen(engine::Color color, float green);
engine::Color WithBlue(engine::Color color, float blue);
engine::Color WithAlpha(engine::Color color, float alpha);

// --- Editor hooks ------------------------------------------------------------------------------------
// They record edits for the editor's undo history and draw editor gizmos. There is no editor in this
// build: in the running game they do nothing.

void UndoMarkDirty(engine::Object* edited);
void UndoRegisterCreated(engine::Object* created);
/// An arrow head of two lines from `position` to `position` − size × direction ± size × (direction ×
/// up).
void DrawArrowGizmo(const engine::Vector3& position, const engine::Vector3& direction, float size);

}  // namespace holms::SceneObjectUtils
