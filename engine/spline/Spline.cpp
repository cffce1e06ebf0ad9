/*
 * Keeps a baked curve in step with an ordered list of scene nodes and rebuilds it lazily, when a
 * shape query finds it out of date. Edits to the list only set `dirty` and sync the nodes'
 * registers, while the settings are plain fields compared with a baked copy. Shape queries reach
 * `Refresh` through `GetGeometry`: it tries a cheap test against two engine counters, then a full
 * comparison, and calls `Bake` only if that finds a difference. `Bake` passes world placements to
 * `geometry`, records what it used and writes each param back to its node. All this happens inside
 * const methods, so a query can change the list, the curve and the nodes.
 */
#include "engine/spline/Spline.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/spline/SplineNode.h"

namespace engine
{
namespace
{
/// Whether the spline's settings fields are still those its curve was baked with. Asked by every query,
/// and so read straight off the fields rather than through a copy.
inline bool BakedWith(const SplineSettings& baked, const Spline& spline)
{
    // Holds the same six fields as `GetSettings` and `SetSettings`. A setting missing here could
    // change without a rebake; one compared here but not copied by `GetSettings` could keep the
    // curve stale after every bake.
    return baked.interpolationMode == spline.interpolationMode && baked.autoClose == spline.autoClose &&
           baked.perNodeTension == spline.perNodeTension && baked.tension == spline.tension &&
           baked.interpolationAccuracy == spline.interpolationAccuracy && baked.normal == spline.normal;
}

// A root yields the default id, so gaining or losing a parent shows up as a changed id just as a
// swap of parents does.
ObjectId ParentId(const Transform* transform)
{
    const Transform* parent = transform->GetParent();
    return parent ? parent->GetObjectId() : ObjectId{};
}

bool Lists(const std::vector<Ref<SplineNode>>& list, const SplineNode* node)
{
    return std::any_of(list.begin(), list.end(),
                       [node](const Ref<SplineNode>& entry) { return entry == node; });
}
}  // namespace

void Spline::Awake()
{
    // A list that came with the content joins the nodes' registers in list order, so that a node's
    // default spline is the first spline woken that lists it.
    std::vector<SplineNode*> listed;
    for (const Ref<SplineNode>& entry : nodes)
        listed.push_back(entry.Get());
    // Null entries are passed on as they are: `SetNodes` logs and drops them. The refresh after it
    // replaces the placeholder params with real ones.
    SetNodes(listed);
    Refresh();
}

void Spline::OnDestroy()
{
    // Walks `registered` rather than `nodes`, since those are the nodes that hold an entry for
    // this spline. A node destroyed earlier reads as null and is skipped.
    for (const Ref<SplineNode>& entry : registered)
    {
        if (SplineNode* node = entry.Get())
            node->RemoveParameter(this);
    }
    registered.clear();
}

const std::vector<Ref<SplineNode>>& Spline::GetNodes() const
{
    // Pruning here only marks the curve dirty; the registers catch up at the next bake.
    PruneNodes();
    return nodes;
}

std::vector<SplineNode*> Spline::GetNodeArray() const
{
    std::vector<SplineNode*> array;
    for (const Ref<SplineNode>& entry : GetNodes())
        array.push_back(entry.Get());
    return array;
}

int Spline::GetNodeCount() const
{
    return static_cast<int>(GetNodes().size());
}

SplineNode* Spline::GetNode(int index) const
{
    const std::vector<Ref<SplineNode>>& list = GetNodes();
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

int Spline::GetNodeIndex(const SplineNode* node) const
{
    if (!node)
        return -1;
    const std::vector<Ref<SplineNode>>& list = GetNodes();
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (list[i] == node)
            return static_cast<int>(i);
    }
    return -1;
}

SplineNode* Spline::GetNextNode(const SplineNode* node, int indexOffset) const
{
    const int index = GetNodeIndex(node);
    // A negative result has to be caught before the offset is added: -1 + 1 would give 0 and
    // return the first node for one that is not on the spline.
    return index < 0 ? nullptr : GetNode(index + indexOffset);
}

SplineNode* Spline::GetPreviousNode(const SplineNode* node, int indexOffset) const
{
    const int index = GetNodeIndex(node);
    return index < 0 ? nullptr : GetNode(index - indexOffset);
}

bool Spline::AddNode(SplineNode* node)
{
    return Insert(static_cast<int>(GetNodes().size()), node);
}

bool Spline::InsertNode(int index, SplineNode* node)
{
    // With three nodes, index 10 becomes 3 (append) and -2 becomes 0. `GetNodes` prunes first, so
    // the bound counts live nodes only.
    return Insert(std::clamp(index, 0, static_cast<int>(GetNodes().size())), node);
}

// Expects `index` within 0..count of an already pruned list; both callers take the count from
// `GetNodes`. Refusals come before any change, so a failed insert leaves the list, the flag and
// the registers as they were.
bool Spline::Insert(int index, SplineNode* node)
{
    if (!node)
    {
        LogError(fmt::format("Spline {} cannot take a missing node", GetName()), this);
        return false;
    }
    if (Lists(nodes, node))
    {
        LogError(fmt::format("Spline {} already has the node {}", GetName(), node->GetName()), this);
        return false;
    }
    nodes.insert(nodes.begin() + index, Ref<SplineNode>(node));
    dirty = true;
    // The node gets its register entry at once, with param 0 until the next bake works out the
    // real one.
    SyncRegisters();
    return true;
}

bool Spline::RemoveNode(const SplineNode* node)
{
    PruneNodes();
    // The test on `node` makes a null argument match nothing, so it ends in the false return
    // below.
    const auto found = std::find_if(nodes.begin(), nodes.end(),
                                    [node](const Ref<SplineNode>& entry) { return node && entry == node; });
    if (found == nodes.end())
        return false;
    nodes.erase(found);
    dirty = true;
    SyncRegisters();
    return true;
}

void Spline::SetNodes(std::span<SplineNode* const> newNodes)
{
    // The new list is built aside and moved in at the end. The first of two equal entries keeps
    // its place: A, B, A becomes A, B.
    std::vector<Ref<SplineNode>> list;
    for (SplineNode* node : newNodes)
    {
        if (!node)
        {
            LogError(fmt::format("Spline {} has a missing node; it is left out", GetName()), this);
            continue;
        }
        if (Lists(list, node))
        {
            LogError(fmt::format("Spline {} lists the node {} twice; the second is left out", GetName(),
                                 node->GetName()),
                     this);
            continue;
        }
        list.emplace_back(node);
    }
    nodes = std::move(list);
    dirty = true;
    SyncRegisters();
}

void Spline::CollectNodesFromChildren()
{
    const std::vector<SplineNode*> found = GetComponentsInChildren<SplineNode>(true);
    SetNodes(found);
}

SplineNode* Spline::CreateNode(std::string name, const Vector3& localPosition,
                               const Quaternion& localRotation)
{
    GameObject* object = GameObject::Create(std::move(name), GetTransform());
    object->GetTransform()->SetLocalPositionAndRotation(localPosition, localRotation);
    SplineNode* node = object->AddComponent<SplineNode>();
    AddNode(node);
    return node;
}

float Spline::GetLength() const
{
    return GetGeometry().GetLength();
}

float Spline::GetInverseLength() const
{
    return GetGeometry().GetInverseLength();
}

Vector3 Spline::GetPointAtParam(float param) const
{
    // The refresh has to come before the test for an empty list, because it prunes: if the last
    // node has just been destroyed, `nodes` is empty only after this call. The other queries with
    // a fallback keep the same order.
    const SplineGeometry& shape = GetGeometry();
    if (nodes.empty())
        return GetTransform() ? GetTransform()->GetPosition() : Vector3(0.0f);
    return shape.GetPointAtParam(param);
}

Quaternion Spline::GetOrientationAtParam(float param) const
{
    const SplineGeometry& shape = GetGeometry();
    if (nodes.empty())
        return GetTransform() ? GetTransform()->GetRotation() : QuaternionIdentity();
    return shape.GetOrientationAtParam(param);
}

void Spline::GetPointAndOrientationAtParams(float param, float orientationParam, Vector3& point,
                                            Quaternion& orientation) const
{
    const SplineGeometry& shape = GetGeometry();
    if (nodes.empty())
    {
        point = GetPointAtParam(param);
        orientation = GetOrientationAtParam(orientationParam);
        return;
    }
    shape.GetPointAndOrientationAtParams(param, orientationParam, point, orientation);
}

Vector3 Spline::GetTangentAtParam(float param) const
{
    const SplineGeometry& shape = GetGeometry();
    if (nodes.empty())
        return GetTransform() ? GetTransform()->GetForward() : Vector3(0.0f, 0.0f, 1.0f);
    return shape.GetTangentAtParam(param);
}

Vector3 Spline::GetPointAtOffset(float offset) const
{
    // One refresh for both steps.
    const SplineGeometry& shape = GetGeometry();
    if (nodes.empty())
        return GetTransform() ? GetTransform()->GetPosition() : Vector3(0.0f);
    return shape.GetPointAtParam(shape.OffsetToParam(offset));
}

Quaternion Spline::GetOrientationAtOffset(float offset) const
{
    // The offset is converted on a refreshed curve; the second refresh inside
    // `GetOrientationAtParam` normally ends at the cheap test. Without nodes, that call supplies
    // the fallback to the object's own rotation.
    return GetOrientationAtParam(GetGeometry().OffsetToParam(offset));
}

Vector3 Spline::GetTangentAtOffset(float offset) const
{
    return GetTangentAtParam(GetGeometry().OffsetToParam(offset));
}

float Spline::GetClosestParam(const Vector3& point, int iterations, float start, float end, float step) const
{
    return GetGeometry().GetClosestParam(point, iterations, start, end, step);
}

float Spline::GetClosestParamToRay(const Vector3& origin, const Vector3& direction, int iterations,
                                   float start, float end, float step) const
{
    return GetGeometry().GetClosestParamToRay(origin, direction, iterations, start, end, step);
}

void Spline::Recompute()
{
    // `Bake` dereferences each entry unchecked, so destroyed nodes must go first. The counters are
    // not stored here, so the next query may still run the full check, which then finds nothing
    // stale.
    PruneNodes();
    Bake();
}

const SplineGeometry& Spline::GetGeometry() const
{
    Refresh();
    // The reference is to the member that later bakes rewrite, so its contents change when a later
    // query rebuilds the curve.
    return geometry;
}

SplineSettings Spline::GetSettings() const
{
    SplineSettings settings;
    settings.interpolationMode = interpolationMode;
    settings.autoClose = autoClose;
    settings.perNodeTension = perNodeTension;
    settings.tension = tension;
    settings.normal = normal;
    settings.interpolationAccuracy = interpolationAccuracy;
    return settings;
}

void Spline::SetSettings(const SplineSettings& settings)
{
    // No dirty flag is needed: the next query compares these fields with `bakedSettings` and
    // rebakes if one differs. Setting equal values therefore costs no rebake.
    interpolationMode = settings.interpolationMode;
    autoClose = settings.autoClose;
    perNodeTension = settings.perNodeTension;
    tension = settings.tension;
    normal = settings.normal;
    interpolationAccuracy = settings.interpolationAccuracy;
}

bool Spline::PruneNodes() const
{
    const auto gone =
        std::remove_if(nodes.begin(), nodes.end(), [](const Ref<SplineNode>& entry) { return !entry; });
    if (gone == nodes.end())
        return false;
    nodes.erase(gone, nodes.end());
    dirty = true;
    return true;
}

// The full check, free of the engine counters. Ids are compared position by position, so a
// reordered list is stale even with the same members.
bool Spline::IsStale() const
{
    if (dirty || bakedNodes.size() != nodes.size() || !BakedWith(bakedSettings, *this))
        return true;
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        const SplineNode* node = nodes[i].Get();
        if (!node || node->GetObjectId() != bakedNodes[i].node || node->tension != bakedNodes[i].tension)
            return true;
    }
    // Local values are enough because every ancestor has its own record: moving a grandparent
    // changes no local value of the node, but it does change the grandparent's record.
    for (const BakedPlacement& baked : bakedPlacements)
    {
        const Transform* transform = baked.transform.Get();
        if (!transform || ParentId(transform) != baked.parent ||
            transform->GetLocalPosition() != baked.localPosition ||
            transform->GetLocalRotation() != baked.localRotation ||
            transform->GetLocalScale() != baked.localScale)
            return true;
    }
    return false;
}

bool Spline::IsUnchangedSinceCheck() const
{
    // `checked` is needed because the stored counters start at 0 and could match the engine's by
    // chance before any full check has run.
    if (!checked || dirty || checkedMoves != Transform::GetWatchedChangeCount() ||
        checkedRemovals != Object::GetRemovedCount() || bakedNodes.size() != nodes.size() ||
        !BakedWith(bakedSettings, *this))
        return false;
    // The node list changes only through this class, which marks it dirty, and a node goes only with an
    // object torn down. So the nodes are the baked ones, and only their tensions, plain fields, can have
    // changed: they shape a Hermite curve that asks for them and nothing else.
    if (!bakedSettings.perNodeTension || bakedSettings.interpolationMode != SplineInterpolationMode::Hermite)
        return true;
    // Reading the raw pointers relies on the removal count having matched above, so this loop must
    // stay after that test. When tensions do not shape the curve, a changed one waits for the next
    // full check; switching `perNodeTension` on changes the settings and so forces that check.
    for (const BakedNode& baked : bakedNodes)
    {
        if (baked.pointer->tension != baked.tension)
            return false;
    }
    return true;
}

void Spline::Refresh() const
{
    if (IsUnchangedSinceCheck())
        return;
    PruneNodes();
    if (IsStale())
        Bake();
    // Stored even when nothing was stale, so that a change elsewhere costs one full check and no
    // more. If another object's move takes the counter from 7 to 8, this spline compares its
    // records once, stores 8 and returns to the cheap test.
    checked = true;
    checkedRemovals = Object::GetRemovedCount();
    checkedMoves = Transform::GetWatchedChangeCount();
}

// Needs a pruned list, which `Refresh` and `Recompute` both see to. It must record everything
// `IsStale` compares, or a change would be missed or the curve rebuilt on each full check.
void Spline::Bake() const
{
    std::vector<SplineControlPoint> points;
    points.reserve(nodes.size());
    bakedNodes.clear();
    bakedPlacements.clear();
    // The walk up stops at the first transform already placed, as all its parents were recorded
    // with it. For nodes A and B under P under R, A adds A, P and R, and B adds only B: four
    // records.
    std::unordered_set<const Transform*> placed;
    for (const Ref<SplineNode>& entry : nodes)
    {
        const SplineNode* node = entry.Get();
        const Transform* transform = node->GetTransform();
        bakedNodes.push_back(BakedNode{node->GetObjectId(), node, node->tension});
        points.push_back(
            SplineControlPoint{transform->GetPosition(), transform->GetRotation(), node->tension});
        // The node and every parent above it, each once however many nodes share it.
        for (Transform* link = node->GetTransform(); link && placed.insert(link).second;
             link = link->GetParent())
        {
            // The cheap test sees moves only through the count of watched changes, so each
            // recorded transform must be watched, parents included.
            link->Watch();
            bakedPlacements.push_back(BakedPlacement{Ref<Transform>(link), ParentId(link),
                                                     link->GetLocalPosition(), link->GetLocalRotation(),
                                                     link->GetLocalScale()});
        }
    }
    bakedSettings = GetSettings();
    geometry.Bake(points, bakedSettings);
    dirty = false;
    // Joins the registers in list order before the params are written, so the loop below only
    // overwrites entries that exist.
    SyncRegisters();
    for (size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->SetParameter(const_cast<Spline*>(this), geometry.GetNodeParam(static_cast<int>(i)));
}

void Spline::SyncRegisters() const
{
    // After a move the list is the registered one, in the same order: nothing to join or leave.
    if (registered.size() == nodes.size() &&
        std::equal(registered.begin(), registered.end(), nodes.begin(),
                   [](const Ref<SplineNode>& a, const Ref<SplineNode>& b) { return a && a == b; }))
        return;
    // The registers take a non-const spline, while this runs from const queries.
    Spline* self = const_cast<Spline*>(this);
    std::unordered_set<const SplineNode*> listed;
    for (const Ref<SplineNode>& entry : nodes)
        listed.insert(entry.Get());
    // First pass: nodes no longer listed lose their entry, destroyed ones are dropped and the rest
    // keep their order. With A, B, C registered and A, D, C listed, B is removed here, D joins
    // below, and `registered` ends as A, C, D.
    std::vector<Ref<SplineNode>> stillListed;
    std::unordered_set<const SplineNode*> known;
    for (const Ref<SplineNode>& entry : registered)
    {
        SplineNode* node = entry.Get();
        if (!node)
            continue;
        if (listed.count(node) == 0)
        {
            node->RemoveParameter(self);
            continue;
        }
        stillListed.push_back(entry);
        known.insert(node);
    }
    registered = std::move(stillListed);
    for (const Ref<SplineNode>& entry : nodes)
    {
        SplineNode* node = entry.Get();
        if (!node || !known.insert(node).second)
            continue;
        // An entry the node already has keeps its param; only a missing one starts at 0.
        if (node->Find(self) < 0)
            node->SetParameter(self, 0.0f);
        registered.push_back(entry);
    }
}

bool Spline::Validate() const
{
    Refresh();
    // Only the sizes and membership of `registered` are checked, not its order, which may differ
    // from the list after an insertion in the middle.
    if (!geometry.Validate() || bakedNodes.size() != nodes.size() || registered.size() != nodes.size())
        return false;
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        const SplineNode* node = nodes[i].Get();
        if (!node || !Lists(registered, node))
            return false;
        for (size_t j = 0; j < i; ++j)
        {
            if (nodes[j] == node)
                return false;
        }
        float param = -1.0f;
        // Exact equality is intended: `Bake` stored this very value, with no arithmetic in
        // between.
        if (!node->TryGetParameter(this, param) || param != geometry.GetNodeParam(static_cast<int>(i)))
            return false;
    }
    return true;
}

}  // namespace engine
