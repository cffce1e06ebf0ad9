/*
 * Finds, creates, orders and destroys objects in the scene hierarchy, with small helpers for names
 * and colours. Creation by path splits the path into names and resolves them one level at a time
 * through FindCreateChild, where a null parent stands for the top level of all loaded scenes.
 * Functions that report a missing argument do so through detail::ReportMissing and then return
 * null, false or an empty list, or do nothing.
 */
#include "foundation/scene/SceneObjectUtils.h"

#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/log/LogFormat.h"
#include "foundation/collections/ListUtils.h"

namespace holms::SceneObjectUtils
{
namespace
{
// The first root object named exactly `name` over the loaded scenes, or null.
engine::GameObject* FindRootObject(std::string_view name)
{
    const int count = engine::SceneManager::GetSceneCount();
    // Scenes are searched in the engine's order, so when two hold a root of the same name, the one
    // in the earlier scene is returned.
    for (int i = 0; i < count; ++i)
    {
        const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        if (!scene.IsLoaded())
            continue;
        for (engine::GameObject* root : scene.GetRootGameObjects())
        {
            if (root->GetName() == name)
                return root;
        }
    }
    return nullptr;
}

bool HasChildNamed(const engine::Transform* parent, std::string_view name)
{
    return parent->Find(name) != nullptr;
}

// The object takes the layer first, then each child's subtree in turn. It must not be null;
// SetLayerRecursively checks that once, before the recursion starts.
void SetLayerBelow(engine::GameObject* object, int layer)
{
    object->SetLayer(layer);
    const engine::Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i)
        SetLayerBelow(transform->GetChild(i)->GetGameObject(), layer);
}
}  // namespace

namespace detail
{
void ReportMissing(std::string_view operation, std::string_view argument)
{
    // A call with "GetAllChildren" and "transform" logs "SceneObjectUtils.GetAllChildren: the
    // transform is missing".
    engine::LogErrorFormat("SceneObjectUtils.{0}: the {1} is missing", operation, argument);
}

void ReportNullBlueprint()
{
    engine::LogErrorFormat("Can't create NULL blueprint");
}
}  // namespace detail

// --- Creation ----------------------------------------------------------------------------------------

engine::GameObject* CreateFromBlueprint(const engine::GameObject* blueprint, engine::Transform* parent)
{
    // A null blueprint is logged and gives a null result, so callers have to be ready for one.
    if (!blueprint)
    {
        detail::ReportNullBlueprint();
        return nullptr;
    }
    return engine::Instantiate(blueprint, parent, false);
}

// Makes a new object on each call without looking for one of the same name, unlike
// FindCreateChild.
engine::Transform* Create(engine::Transform* parent, std::string name)
{
    return engine::GameObject::Create(std::move(name), parent)->GetTransform();
}

engine::Transform* FindCreateChild(engine::Transform* parent, std::string_view name)
{
    // Without a parent, a root of that name in any loaded scene is reused before a new object is
    // made.
    if (!parent)
    {
        if (engine::GameObject* root = FindRootObject(name))
            return root->GetTransform();
        return engine::GameObject::Create(std::string(name))->GetTransform();
    }
    if (engine::Transform* existing = parent->Find(name))
        return existing;
    // Made at the world origin in the parent's scene, then attached keeping that world placement.
    engine::GameObject* created =
        engine::GameObject::Create(std::string(name), parent->GetGameObject()->GetScene());
    created->GetTransform()->SetParent(parent, true);
    return created->GetTransform();
}

engine::Transform* FindOrCreateHeirarchy(std::string_view path)
{
    return FindOrCreateHeirarchy(nullptr, engine::Transform::SplitPath(path));
}

engine::Transform* FindOrCreateHeirarchy(const std::vector<std::string>& names)
{
    return FindOrCreateHeirarchy(nullptr, names);
}

// Each name is found or made beneath the result of the one before. With a null parent, the names A
// and B give root A and then B under it. An empty list returns the parent as given, which may be
// null.
engine::Transform* FindOrCreateHeirarchy(engine::Transform* parent, const std::vector<std::string>& names)
{
    engine::Transform* current = parent;
    for (const std::string& name : names)
        current = FindCreateChild(current, name);
    return current;
}

engine::Transform* CreateHeirarchy(std::string_view path, engine::Transform* root)
{
    std::vector<std::string> names = engine::Transform::SplitPath(path);
    // Only the last name is sure to be a new object; those before it are found or made. back()
    // needs the split to give at least one name.
    std::string last = std::move(names.back());
    names.pop_back();
    engine::Transform* parent = FindOrCreateHeirarchy(root, names);

    // Numbering applies only beneath a parent; when the parent is null, the name is used as it
    // stands.
    if (parent && HasChildNamed(parent, last))
    {
        // Takes the first free number: if "Door" exists the new name is "Door 1", and if that
        // exists too, "Door 2".
        for (int number = 1;; ++number)
        {
            std::string numbered = last + " " + std::to_string(number);
            if (!HasChildNamed(parent, numbered))
            {
                last = std::move(numbered);
                break;
            }
        }
    }
    return Create(parent, std::move(last));
}

// --- Look-up and hierarchy tests -----------------------------------------------------------------------

engine::Transform* FindHeirarchy(std::string_view rootName, const std::vector<std::string>& names)
{
    engine::GameObject* root = FindRootObject(rootName);
    // An unknown root gives null without a log entry, as the null check in the other overload is
    // not reached.
    return root ? FindHeirarchy(root->GetTransform(), names) : nullptr;
}

engine::Transform* FindHeirarchy(engine::Transform* transform, const std::vector<std::string>& names)
{
    if (!transform)
    {
        detail::ReportMissing("FindHeirarchy", "transform");
        return nullptr;
    }
    // Unlike FindOrCreateHeirarchy, this creates nothing: the first name not found ends the search
    // with null. An empty list returns the starting transform.
    engine::Transform* current = transform;
    for (const std::string& name : names)
    {
        current = current->Find(name);
        if (!current)
            return nullptr;
    }
    return current;
}

engine::Transform* FindChildRecursively(engine::Transform* transform, std::string_view name)
{
    if (!transform)
    {
        detail::ReportMissing("FindChildRecursively", "transform");
        return nullptr;
    }
    // A child's whole subtree is searched before its next sibling. If the first child A contains
    // an X and the second child is itself X, the one under A is returned. The starting transform's
    // own name is not tested.
    for (int i = 0; i < transform->GetChildCount(); ++i)
    {
        engine::Transform* child = transform->GetChild(i);
        if (child->GetName() == name)
            return child;
        if (engine::Transform* below = FindChildRecursively(child, name))
            return below;
    }
    return nullptr;
}

bool IsInParentHeirarchy(const engine::Transform* transform, const engine::Transform* candidate)
{
    if (!transform)
    {
        detail::ReportMissing("IsInParentHeirarchy", "transform");
        return false;
    }
    // Starting at the parent means a transform does not count as its own ancestor. A null
    // candidate gives false, since the loop ends before it could compare equal.
    for (const engine::Transform* up = transform->GetParent(); up; up = up->GetParent())
    {
        if (up == candidate)
            return true;
    }
    return false;
}

bool IsInParentHeirarchy(const engine::Component* component, const engine::Component* candidate)
{
    if (!component)
    {
        detail::ReportMissing("IsInParentHeirarchy", "component");
        return false;
    }
    // Components on the same object give false, because the walk starts above their shared
    // transform.
    return IsInParentHeirarchy(component->GetTransform(), candidate ? candidate->GetTransform() : nullptr);
}

std::string GetFullHeirarchyName(const engine::Transform* transform, std::string_view separator)
{
    if (!transform)
        return {};
    std::vector<const engine::Transform*> chain;
    // Collected from the leaf up and read back in reverse: for C under B under A the chain is C,
    // B, A, and with "/" as the separator the name is "A/B/C".
    for (const engine::Transform* at = transform; at; at = at->GetParent())
        chain.push_back(at);
    std::string name;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        if (it != chain.rbegin())
            name += separator;
        name += (*it)->GetName();
    }
    return name;
}

// Returns a separate list, so a caller such as DestroyChildren can change the hierarchy while
// going through it.
std::vector<engine::Transform*> GetAllChildren(const engine::Transform* transform)
{
    std::vector<engine::Transform*> children;
    if (!transform)
    {
        detail::ReportMissing("GetAllChildren", "transform");
        return children;
    }
    children.reserve(static_cast<size_t>(transform->GetChildCount()));
    for (int i = 0; i < transform->GetChildCount(); ++i)
        children.push_back(transform->GetChild(i));
    return children;
}

std::vector<engine::Transform*> GetAllSiblings(const engine::Transform* transform)
{
    if (!transform)
    {
        detail::ReportMissing("GetAllSiblings", "transform");
        return {};
    }
    // The transform itself is part of the result. Without a parent, its siblings are the roots of
    // its own scene, not those of the other scenes.
    if (const engine::Transform* parent = transform->GetParent())
        return GetAllChildren(parent);
    std::vector<engine::Transform*> roots;
    for (engine::GameObject* root : transform->GetGameObject()->GetScene().GetRootGameObjects())
        roots.push_back(root->GetTransform());
    return roots;
}

// --- Destruction, order, layers and names --------------------------------------------------------------

void SafeDestroy(engine::Object* object)
{
    engine::Object::Destroy(object);
}

void SafeDestroyChildren(engine::GameObject* object)
{
    // With an empty keep list, no child is spared.
    SafeDestroyChildren(object, {});
}

void SafeDestroyChildren(engine::GameObject* object, std::span<engine::GameObject* const> keep)
{
    if (!object)
    {
        detail::ReportMissing("SafeDestroyChildren", "scene object");
        return;
    }
    const engine::Transform* transform = object->GetTransform();
    // Going from the last child to the first keeps the indices still to be visited valid if a
    // child leaves the list.
    for (int i = transform->GetChildCount() - 1; i >= 0; --i)
    {
        engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        // Only direct children are compared with the keep list; naming an object deeper down does
        // not spare the child above it.
        if (!ListUtils::Contains(keep, child))
            engine::Object::Destroy(child);
    }
}

void DestroyChildren(engine::Transform* transform)
{
    if (!transform)
    {
        detail::ReportMissing("DestroyChildren", "transform");
        return;
    }
    // Immediate destruction changes the child list, so it is taken first, as handles.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* child : GetAllChildren(transform))
        children.emplace_back(child->GetGameObject());
    // Read once so that all children go the same way: through Destroy in play, and at once through
    // DestroyImmediate outside it.
    const bool playing = engine::Application::IsPlaying();
    for (const engine::Ref<engine::GameObject>& child : children)
    {
        if (playing)
            engine::Object::Destroy(child.Get());
        else
            engine::Object::DestroyImmediate(child.Get());
    }
}

void SafeSetSiblingIndex(engine::Transform* transform, int index)
{
    // Skips the call when the index is already right, so repeated use does not touch the order. A
    // null transform is ignored without a log entry.
    if (transform && transform->GetSiblingIndex() != index)
        transform->SetSiblingIndex(index);
}

void SetLayerRecursively(engine::GameObject* object, int layer)
{
    if (!object)
    {
        detail::ReportMissing("SetLayerRecursively", "scene object");
        return;
    }
    SetLayerBelow(object, layer);
}

std::string PrefixName(std::string_view name, std::string_view prefix)
{
    // Makes the call repeatable: "Door" with the prefix "Old" becomes "OldDoor", and a second call
    // returns "OldDoor" unchanged.
    if (name.starts_with(prefix))
        return std::string(name);
    std::string prefixed(prefix);
    prefixed += name;
    return prefixed;
}

std::string RemovePrefixName(std::string_view name, std::string_view prefix)
{
    // Takes off one occurrence at most, so "aab" without "a" is "ab". Only the local view is
    // shortened; the caller's text stays whole.
    if (name.starts_with(prefix))
        name.remove_prefix(prefix.size());
    return std::string(name);
}

// --- Colours -----------------------------------------------------------------------------------------

engine::Color WithRed(engine::Color color, float red)
{
    // The colour is passed by value, so the caller's own stays unchanged. The new value is stored
    // without clamping, as in the three functions below.
    color.r = red;
    return color;
}

engine::Color WithGreen(engine::Color color, float green)
{
    color.g = green;
    return color;
}

engine::Color WithBlue(engine::Color color, float blue)
{
    color.b = blue;
    return color;
}

engine::Color WithAlpha(engine::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

// --- Editor hooks ------------------------------------------------------------------------------------

void UndoMarkDirty(engine::Object* /*edited*/) {}

void UndoRegisterCreated(engine::Object* /*created*/) {}

void DrawArrowGizmo(const engine::Vector3& /*position*/, const engine::Vector3& /*direction*/, float /*size*/)
{
}

}  // namespace holms::SceneObjectUtils
