/*
 * Builds, searches and takes apart the tree of scene objects. Ownership runs down from a scene's
 * root list through each object's list of children, while parent pointers only look back up;
 * `CreateIn` puts an object into one of these lists and `Detach` takes it out. Both ways of adding
 * a component end in `AdoptComponent`. Attaching, activation changes and destruction are passed on
 * to `internal::Lifecycle`, and the finders return only objects active in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/ComponentFactory.h"
#include "engine/core/CreationBatch.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/EngineState.h"
#include "engine/core/internal/Lifecycle.h"
#include "engine/core/internal/SceneOps.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
const std::string& UntaggedText()
{
    static const std::string* text = new std::string(GameObject::kUntagged);
    return *text;
}

// Visits parents before children and siblings in order; an inactive object cuts off its whole
// subtree. `visit` returns true to stop, and that answer is passed up through every level. Only
// each object's own flag is read, so the walk must start at a root or beneath active parents.
template <class F>
bool VisitActiveSubtree(GameObject* object, F&& visit)
{
    if (!object->GetActiveSelf())
        return false;
    if (visit(object))
        return true;
    Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i)
    {
        if (VisitActiveSubtree(transform->GetChild(i)->GetGameObject(), visit))
            return true;
    }
    return false;
}
}  // namespace

GameObject::GameObject(std::string objectName) : Object(std::move(objectName))
{
    // Made here because `AdoptComponent` refuses a Transform. It is the first entry of the
    // component list and takes a creation index like any other component.
    auto owned = std::make_unique<Transform>();
    owned->gameObject = this;
    owned->creationIndex = internal::State().nextCreationIndex++;
    transform = owned.get();
    components.push_back(std::move(owned));
}

GameObject::~GameObject()
{
    // Children first, then components last to first, the transform last of all: a component's
    // destructor may still look at its object.
    while (!children.empty())
        children.pop_back();
    while (!components.empty())
        components.pop_back();
}

GameObject* GameObject::Create(std::string name)
{
    return CreateIn(std::move(name), 0, nullptr);
}

GameObject* GameObject::Create(std::string name, Scene scene)
{
    return CreateIn(std::move(name), scene.GetHandle(), nullptr);
}

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    // A null parent makes a root, just as `Create(name)` does.
    return CreateIn(std::move(name), 0, parent ? parent->gameObject : nullptr);
}

// `sceneHandle` counts only for a root; a child takes its parent's scene. The object starts
// dormant if a batch is open, its parent is dormant or its scene is still loading.
GameObject* GameObject::CreateIn(std::string name, int sceneHandle, GameObject* parent)
{
    internal::EngineState& state = internal::State();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    const bool batchOpen = !state.openBatches.empty();
    if (parent)
    {
        object->parent = parent;
        object->sceneHandle = parent->sceneHandle;
        object->dormant = parent->dormant || batchOpen;
        // A child made under a parent in teardown carries the same mark from the start.
        object->destroying = parent->destroying;
        parent->children.push_back(std::move(owned));
    }
    else
    {
        internal::SceneRecord* scene = internal::SceneOps::TargetScene(sceneHandle);
        object->sceneHandle = scene->handle;
        object->dormant = !scene->loaded || batchOpen;
        scene->roots.push_back(std::move(owned));
    }
    // Recorded once the object has its place in the tree and its dormant flag; only the innermost
    // batch gets it.
    if (batchOpen)
        state.openBatches.back()->Record(object);
    return object;
}

bool GameObject::GetActiveInHierarchy() const
{
    // Nothing is cached: each call climbs to the root, so its cost grows with depth.
    for (const GameObject* object = this; object; object = object->parent)
    {
        if (!object->activeSelf)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    // Set before the refresh, so `GetActiveInHierarchy` already gives the new answer while that
    // runs.
    activeSelf = value;
    // Beneath an inactive parent nothing changes in the hierarchy.
    if (parent && !parent->GetActiveInHierarchy())
        return;
    internal::Lifecycle::RefreshSubtree(this);
}

const std::string& GameObject::GetTag() const
{
    return tag.empty() ? UntaggedText() : tag;
}

void GameObject::SetTag(std::string value)
{
    // The default tag is kept as an empty string, which `GetTag` turns back into `kUntagged`;
    // setting an empty tag therefore also reads back as untagged.
    tag = value == kUntagged ? std::string() : std::move(value);
}

void GameObject::SetLayer(int value)
{
    if (value < 0 || value >= kLayerCount)
    {
        LogError(fmt::format("A scene object can only be in one layer, from 0 to 31; {} is refused for '{}'",
                             value, GetName()),
                 this);
        return;
    }
    layer = value;
}

Component* GameObject::AddComponent(const ComponentFactory& factory)
{
    // A factory without a function and one whose function returns null end in the same error.
    std::unique_ptr<Component> component = factory.create ? factory.create() : nullptr;
    if (!component)
    {
        LogError(fmt::format("A component factory made no component for '{}'", GetName()), this);
        return nullptr;
    }
    return AdoptComponent(std::move(component), factory.phases, factory.executionOrder);
}

// Takes ownership even when it refuses: a rejected component is freed on return. Owner, phases and
// execution order are all set before `Lifecycle::Attached` sees the component.
Component* GameObject::AdoptComponent(std::unique_ptr<Component> component, PhaseMask phases,
                                      int executionOrder)
{
    if (!component)
        return nullptr;
    if (dynamic_cast<Transform*>(component.get()))
    {
        LogError(fmt::format("'{}' already has its Transform; a second one is refused", GetName()), this);
        return nullptr;
    }
    Component* raw = component.get();
    raw->gameObject = this;
    // Other components have no phases or execution order, so both arguments are ignored for them.
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw))
    {
        behaviour->phaseMask = phases;
        behaviour->executionOrder = executionOrder;
    }
    components.push_back(std::move(component));
    internal::Lifecycle::Attached(raw);
    return raw;
}

Component* GameObject::GetComponentAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(components.size()))
        return nullptr;
    return components[static_cast<size_t>(index)].get();
}

int GameObject::GetComponentIndex(const Component* component) const
{
    for (size_t i = 0; i < components.size(); ++i)
    {
        if (components[i].get() == component)
            return static_cast<int>(i);
    }
    return -1;
}

// A plain name is matched against active objects at any depth, parents first. A path must start at
// a root and is followed one level at a time.
GameObject* GameObject::Find(std::string_view nameOrPath)
{
    GameObject* found = nullptr;
    if (nameOrPath.find('/') == std::string_view::npos)
    {
        internal::SceneOps::VisitLoadedRoots(
            [&](GameObject* root)
            {
                return VisitActiveSubtree(root,
                                          [&](GameObject* object)
                                          {
                                              if (object->GetName() != nameOrPath)
                                                  return false;
                                              found = object;
                                              return true;
                                          });
            });
        return found;
    }
    const std::vector<std::string> levels = Transform::SplitPath(nameOrPath);
    internal::SceneOps::VisitLoadedRoots(
        [&](GameObject* root)
        {
            if (root->GetName() != levels.front())
                return false;
            // For "Room/Table/Lamp" the root must be named Room, then Table and Lamp are looked up
            // in turn. A missing level makes `at` null and ends the loop, and returning false lets
            // another root of the same name be tried.
            Transform* at = root->GetTransform();
            for (size_t i = 1; at && i < levels.size(); ++i)
                at = at->Find(levels[i]);
            // Checked once, at the end, for the whole chain from the object found up to its root.
            if (!at || !at->GetGameObject()->GetActiveInHierarchy())
                return false;
            found = at->GetGameObject();
            return true;
        });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tagValue)
{
    GameObject* found = nullptr;
    internal::SceneOps::VisitLoadedRoots(
        [&](GameObject* root)
        {
            return VisitActiveSubtree(root,
                                      [&](GameObject* object)
                                      {
                                          if (!object->CompareTag(tagValue))
                                              return false;
                                          found = object;
                                          return true;
                                      });
        });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tagValue)
{
    // Both visitors return false, so neither walk stops at a match and all matches are gathered.
    std::vector<GameObject*> found;
    internal::SceneOps::VisitLoadedRoots(
        [&](GameObject* root)
        {
            VisitActiveSubtree(root,
                               [&](GameObject* object)
                               {
                                   if (object->CompareTag(tagValue))
                                       found.push_back(object);
                                   return false;
                               });
            return false;
        });
    return found;
}

void GameObject::DestroyNow()
{
    internal::Lifecycle::DestroyObject(this);
}

namespace
{
/// Takes `object` out of its owner's list. Objects are mostly taken from the front (a scene torn down
/// in order) or the back (the newest): the search runs from both ends at once, so either costs a step.
template <class List>
std::unique_ptr<GameObject> TakeFrom(List& owner, const GameObject* object)
{
    const auto owns = [object](const auto& o) { return o.get() == object; };
    auto front = owner.begin();
    auto back = owner.end();
    // The part still to be searched is [front, back). In a list a, b, c, d, looking for b drops a
    // and d in the first pass and then finds b at the front. When one element is left, only
    // `front` moves; moving `back` as well would make them cross, and the loop would run past the
    // list.
    while (front != back && !owns(*front) && !owns(*(back - 1)))
    {
        ++front;
        if (front != back)
            --back;
    }
    if (front == back)
        return nullptr;
    auto it = owns(*front) ? front : back - 1;
    // Moved out first, because erasing an entry that still owned the object would destroy it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    owner.erase(it);
    return owned;
}
}  // namespace

// Hands ownership to the caller, so dropping the result destroys the object and its subtree. Null
// if the object is in no list. The scene handle stays as it was; a move to another scene also
// needs `SetSceneRecursive`.
std::unique_ptr<GameObject> GameObject::Detach()
{
    std::unique_ptr<GameObject> owned;
    if (parent)
        owned = TakeFrom(parent->children, this);
    else if (internal::SceneRecord* scene = internal::FindScene(sceneHandle))
        owned = TakeFrom(scene->roots, this);
    if (owned)
        parent = nullptr;
    return owned;
}

void GameObject::SetSceneRecursive(int handle)
{
    // Every object holds its own copy of the handle, so the whole subtree is rewritten; the root
    // lists are not touched.
    sceneHandle = handle;
    for (auto& child : children)
        child->SetSceneRecursive(handle);
}

void Object::DontDestroyOnLoad(Object* target)
{
    // A component stands for its scene object. A null target, an unattached component or another
    // kind of object leaves this null, and the call does nothing.
    GameObject* object = dynamic_cast<GameObject*>(target);
    if (!object)
    {
        if (auto* component = dynamic_cast<Component*>(target))
            object = component->GetGameObject();
    }
    if (!object)
        return;
    if (object->GetTransform()->GetParent())
    {
        LogWarning(fmt::format("DontDestroyOnLoad works only for root scene objects; '{}' has a parent",
                               object->GetName()),
                   object);
        return;
    }
    SceneManager::MoveGameObjectToScene(object, SceneManager::GetPersistentScene());
}

}  // namespace engine
