/*
 * Deep-copies blueprints and live scene objects. Both overloads follow one sequence: count the
 * nesting depth, open a creation batch, let an `ObjectBuilder` make the objects in the target
 * scene, read their stored fields, place the root, close the batch. A live object is first written
 * out as a JSON entry, so the same builder serves both. Hooks run on the way may destroy the root,
 * so it is followed by its id and looked up again at the end.
 */
#include "engine/content/Instantiate.h"

#include <fmt/format.h>

#include "engine/content/Blueprint.h"
#include "engine/content/ReferenceCodecs.h"
#include "engine/content/internal/ObjectBuilder.h"
#include "engine/content/internal/ObjectWriter.h"
#include "engine/core/CreationBatch.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
// One count for both overloads: a blueprint copy that copies a live object while waking goes two
// levels deep.
int instantiateDepth = 0;

// Copies made while a copy wakes count as nested; a blueprint that copies itself in `Awake` would
// otherwise recurse until the stack runs out.
class DepthGuard
{
public:
    DepthGuard() { ++instantiateDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    ~DepthGuard() { --instantiateDepth; }

    // The constructor has already counted this call. With a limit of 32, the 32nd nested call
    // still passes (32 > 32 is false) and the 33rd is refused.
    bool TooDeep() const { return instantiateDepth > kMaxInstantiateDepth; }
};

Scene SceneFor(Transform* parent)
{
    return parent ? parent->GetGameObject()->GetScene() : SceneManager::GetActiveScene();
}

void ReportTooDeep(const std::string& what)
{
    LogError(
        fmt::format("{} is not copied: copies are nested more than {} deep (does a copy make a copy of "
                    "itself when it wakes?)",
                    what, kMaxInstantiateDepth));
}
}  // namespace

GameObject* Instantiate(const Blueprint* blueprint, Transform* parent, bool worldPositionStays)
{
    if (!blueprint)
    {
        LogError("Instantiate was given no blueprint");
        return nullptr;
    }
    DepthGuard guard;
    if (guard.TooDeep())
    {
        ReportTooDeep(fmt::format("The blueprint '{}'", blueprint->GetResourcePath()));
        return nullptr;
    }
    CreationBatch batch;
    internal::ObjectBuilder builder(blueprint->GetFileLabel(), blueprint->TakeReportProblems());
    GameObject* root = builder.CreateRoot(blueprint->GetRootEntry(), SceneFor(parent), "root");
    if (!root)
        return nullptr;
    // Taken while the root is surely there; afterwards `root` is used only once the id has been
    // found alive.
    const ObjectId id = root->GetObjectId();
    builder.ReadFields();
    // Parented after the fields are read, because `worldPositionStays` decides what becomes of the
    // placement they stored.
    if (parent && Object::IsAlive(id))
        root->GetTransform()->SetParent(parent, worldPositionStays);
    batch.Close();
    return static_cast<GameObject*>(Object::Resolve(id));
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays)
{
    if (!original)
    {
        LogError("Instantiate was given no object to copy");
        return nullptr;
    }
    const std::string label = fmt::format("a copy of '{}'", original->GetName());
    DepthGuard guard;
    if (guard.TooDeep())
    {
        ReportTooDeep(fmt::format("'{}'", original->GetName()));
        return nullptr;
    }
    // Writing runs the before-store hooks, which may touch the original's fields.
    GameObject& source = const_cast<GameObject&>(*original);
    const ObjectId sourceId = source.GetObjectId();
    internal::ObjectWriter writer(label, true);
    writer.Collect(source);
    const Json entry = writer.WriteObject(source);
    // The hooks run while writing may have destroyed the original, whose transform is still needed
    // below.
    if (!Object::IsAlive(sourceId))
        return nullptr;

    CreationBatch batch;
    internal::ObjectBuilder builder(label);
    // References that leave the copied objects must be known to the builder before `ReadFields`
    // resolves ids.
    for (const auto& [outsideId, target] : writer.OutsideTargets())
        builder.AddOutsideTarget(outsideId, target);
    GameObject* root = builder.CreateRoot(entry, SceneFor(parent), "");
    if (!root)
        return nullptr;
    const ObjectId id = root->GetObjectId();
    builder.ReadFields();
    if (Object::IsAlive(id))
    {
        Transform* copy = root->GetTransform();
        const Transform* from = source.GetTransform();
        // The copy has no parent yet, so world values can be set as local ones. Take an original
        // at local (1, 0, 0) under an unrotated, unscaled parent at (5, 0, 0): the copy is put at
        // (6, 0, 0). With a new parent and `worldPositionStays` false this is skipped, and (1, 0,
        // 0) counts relative to that parent. Scale is not touched here.
        if (!parent || worldPositionStays)
            copy->SetLocalPositionAndRotation(from->GetPosition(), from->GetRotation());
        if (parent)
            copy->SetParent(parent, worldPositionStays);
    }
    batch.Close();
    return static_cast<GameObject*>(Object::Resolve(id));
}

namespace instantiate_detail
{
// Logs first, since the message needs the name of the copy.
void RejectCopy(GameObject* copy, const std::type_info& wanted)
{
    LogError(fmt::format("The copy '{}' has no {} on its root object, so it is destroyed again",
                         copy->GetName(), reference_codec::TypeDisplayName(wanted)),
             copy);
    Object::Destroy(copy);
}
}  // namespace instantiate_detail

}  // namespace engine
