/*
 * Keeps spline nodes in step with something else: a group's children with baked geometry, node
 * rotations with their neighbours, or a whole spline with a recorded pose. A group's node list is
 * read from its child hierarchy, so methods that reorder or reparent children gather it again
 * afterwards. SyncWithGeometry makes the node count match the baked offsets before it picks a
 * direction and places the nodes. The locker records poses when it becomes locked and writes them
 * back on updates while it stays so.
 */
#include "splines/SplineNodeGroup.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/QuaternionMath.h"
#include "engine/text/Format.h"
#include "foundation/collections/ListAccess.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "splines/SplineNodeExtensions.h"

namespace holms
{
engine::SplineNode* SplineNodeGroup::firstNode() const
{
    return nodes.empty() ? nullptr : nodes.front().Get();
}

engine::SplineNode* SplineNodeGroup::lastNode() const
{
    return nodes.empty() ? nullptr : nodes.back().Get();
}

engine::Spline* SplineNodeGroup::spline() const
{
    const engine::SplineNode* first = firstNode();
    return first ? SplineNodeExtensions::GetDefaultSpline(first) : nullptr;
}

engine::SplineNode* SplineNodeGroup::PrecedingNode() const
{
    engine::Spline* path = spline();
    return path ? SplineNodeExtensions::PreviousNodeOnSpline(firstNode(), path) : nullptr;
}

engine::SplineNode* SplineNodeGroup::FollowingNode() const
{
    engine::Spline* path = spline();
    const engine::SplineNode* last = lastNode();
    return path && last ? SplineNodeExtensions::NextNodeOnSpline(last, path) : nullptr;
}

void SplineNodeGroup::CollectSplineNodesFromChildren()
{
    nodes.clear();
    for (engine::SplineNode* node : GetGameObject()->GetComponentsInChildren<engine::SplineNode>(true))
        nodes.emplace_back(node);
}

void SplineNodeGroup::ReverseChildOrder()
{
    engine::Transform* transform = GetTransform();
    const int count = transform->GetChildCount();
    // Moving the last child to place i each time reverses the order: A B C becomes C A B, then C B
    // A.
    for (int i = 0; i < count; ++i)
        transform->GetChild(count - 1)->SetSiblingIndex(i);
    CollectSplineNodesFromChildren();
}

void SplineNodeGroup::MatchNodeGroupTransformToGeometry(const NodedGeometry& geometry)
{
    const engine::Transform* from = geometry.GetTransform();
    engine::Transform* transform = GetTransform();
    transform->SetPosition(from->GetPosition());
    transform->SetRotation(from->GetRotation());
    transform->SetLocalScale(from->GetLocalScale());
}

// Needs nodes filled beforehand, since its two ends mark the run; when either is null the list is
// left as it was.
void SplineNodeGroup::FindNewNodesInGroup()
{
    engine::SplineNode* first = firstNode();
    engine::SplineNode* last = lastNode();
    if (!first || !last)
    {
        engine::LogError(engine::Format("Node Group {0} has NULL nodes", GetName()), this);
        return;
    }
    engine::Spline* path = spline();
    if (path)
    {
        const int i1 = SplineNodeExtensions::GetIndexOnSpline(first, path);
        const int i2 = SplineNodeExtensions::GetIndexOnSpline(last, path);
        // Indices of -1 (a node not on its default spline) give no run to pull in.
        if (i1 >= 0 && i1 < i2)
        {
            // Sibling indices follow the run, so the gathering below can read the nodes in spline
            // order. With ends at 2 and 5, nodes 2, 3 and 4 become children 0, 1 and 2; the last
            // node itself is not moved.
            for (int k = 0; i1 + k != i2; ++k)
            {
                engine::SplineNode* node = path->GetNode(i1 + k);
                if (!node)
                    continue;
                engine::Transform* nodeTransform = node->GetTransform();
                if (nodeTransform->GetParent() != GetTransform())
                    nodeTransform->SetParent(GetTransform(), true);
                nodeTransform->SetSiblingIndex(k);
            }
        }
    }
    CollectSplineNodesFromChildren();
}

// Pairs the end nodes with the end offsets both ways round and compares the total distances. With
// nodes at 0 and 10 and offsets at 9 and 1, forwards costs 18 and backwards 2, giving false. A tie
// also gives false, as with a single node, where both orders are the same.
bool SplineNodeGroup::BestFitForwards(const NodedGeometry& geometry) const
{
    const engine::SplineNode* first = firstNode();
    const engine::SplineNode* last = lastNode();
    if (!first || !last || geometry.bakedNodeOffsets.empty())
        return false;
    const engine::Transform* at = geometry.GetTransform();
    const engine::Vector3 p0 = first->GetTransform()->GetPosition();
    const engine::Vector3 pN = last->GetTransform()->GetPosition();
    const engine::Vector3 g0 = at->TransformPoint(geometry.bakedNodeOffsets.front());
    const engine::Vector3 gN = at->TransformPoint(geometry.bakedNodeOffsets.back());
    return glm::length(p0 - g0) + glm::length(pN - gN) < glm::length(p0 - gN) + glm::length(pN - g0);
}

void SplineNodeGroup::SyncWithGeometry(NodedGeometry& geometry)
{
    CollectSplineNodesFromChildren();
    const size_t offsets = geometry.bakedNodeOffsets.size();
    if (offsets != nodes.size())
    {
        if (!nodes.empty())
            engine::LogWarning(
                engine::Format("Recreating Spline Nodes for {0} ({1} -> {2} Nodes)", geometry.GetName(),
                               static_cast<int64_t>(nodes.size()), static_cast<int64_t>(offsets)),
                this);
        RecreateNodes(geometry);
    }
    temp_geometry = &geometry;
    // Must come before the direction test: the group carries its child nodes along, and
    // BestFitForwards has to see them where they stand after the move.
    MatchNodeGroupTransformToGeometry(geometry);
    const bool forwards = BestFitForwards(geometry);
    const engine::Transform* at = geometry.GetTransform();
    const size_t n = nodes.size();
    for (size_t i = 0; i < n && i < offsets; ++i)
    {
        engine::SplineNode* node = nodes[i].Get();
        if (!node)
            continue;
        // Backwards, node 0 of 4 takes offset 3 and node 3 takes offset 0.
        const size_t source = forwards ? i : n - 1 - i;
        node->GetTransform()->SetPosition(at->TransformPoint(geometry.bakedNodeOffsets[source]));
        // A local rotation fits a direct child, as the group now has the geometry's rotation. A
        // node past the end of a short rotation list keeps the one it has.
        if (geometry.bakeRotations && source < geometry.bakedNodeRotations.size())
            node->GetTransform()->SetLocalRotation(
                engine::QuaternionFromEuler(geometry.bakedNodeRotations[source]));
    }
}

void SplineNodeGroup::RecreateNodes(const NodedGeometry& geometry)
{
    for (engine::SplineNode* node : GetGameObject()->GetComponentsInChildren<engine::SplineNode>(true))
    {
        // The group's own object is never removed, even when it carries a node itself.
        if (node->GetGameObject() != GetGameObject())
            SceneObjectUtils::SafeDestroy(node->GetGameObject());
    }
    // All or nothing: with a rotation list of another length the new nodes start unrotated, so
    // index i stays valid below.
    const bool rotations =
        geometry.bakeRotations && geometry.bakedNodeRotations.size() == geometry.bakedNodeOffsets.size();
    nodes.clear();
    for (size_t i = 0; i < geometry.bakedNodeOffsets.size(); ++i)
    {
        engine::GameObject* object = engine::GameObject::Create("", GetTransform());
        engine::SplineNode* node = object->AddComponent<engine::SplineNode>();
        object->GetTransform()->SetLocalPosition(geometry.bakedNodeOffsets[i]);
        object->GetTransform()->SetLocalRotation(
            rotations ? engine::QuaternionFromEuler(geometry.bakedNodeRotations[i])
                      : engine::QuaternionIdentity());
        nodes.emplace_back(node);
    }
}

// Works like a button: true runs one pass and leaves _update false, and false does nothing.
void RotateSplineNodesToLookAtNextNode::SetUpdate(bool value)
{
    if (!value)
        return;
    UpdateMe();
    _update = false;
}

// Turns the nodes after the first along the line from the node before to the node after. Up comes
// from the node before, already turned in the previous step, so roll carries along from node 0 and
// the loop order matters. With 4 nodes the last step turns node 3 along the line from node 2 to
// node 0.
void RotateSplineNodesToLookAtNextNode::UpdateMe()
{
    const engine::Spline* path = spline.Get();
    if (!path)
        return;
    const std::vector<engine::Ref<engine::SplineNode>>& list = path->GetNodes();
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i)
    {
        engine::SplineNode* from = list[static_cast<size_t>(i)].Get();
        engine::SplineNode* turned = list[static_cast<size_t>(i + 1)].Get();
        engine::SplineNode* towards = ListUtils::GetWrapped(list, i + 2).Get();
        if (!from || !turned || !towards)
            continue;
        const engine::Vector3 up = from->GetTransform()->GetRotation() * engine::Vector3(0.0f, 1.0f, 0.0f);
        turned->GetTransform()->SetRotation(engine::QuaternionLookRotation(
            towards->GetTransform()->GetPosition() - from->GetTransform()->GetPosition(), up));
    }
}

// A null node yields an entry without a node, which RevertToLastCommit drops.
SplineLocker::LockedSplineNodeData SplineLocker::GetData(engine::SplineNode* node)
{
    LockedSplineNodeData data;
    data.node = node;
    if (node)
    {
        data.position = node->GetTransform()->GetPosition();
        data.rotation = node->GetTransform()->GetRotation();
        data.localScale = node->GetTransform()->GetLocalScale();
    }
    return data;
}

void SplineLocker::Update()
{
    if (!targetSpline)
    {
        targetSpline = GetGameObject()->GetComponent<engine::Spline>();
        if (!targetSpline)
            return;
        // Made to differ from isLocked so that the block below runs in this same call: a locker
        // that starts locked commits the present pose before anything is written back.
        _isLocked = !isLocked;
    }
    if (_isLocked != isLocked)
    {
        _isLocked = isLocked;
        if (!_isLocked)
            return;
        CommitSplineNodes();
    }
    if (_isLocked)
        RevertToLastCommit();
}

void SplineLocker::CommitSplineNodes()
{
    engine::Spline* path = targetSpline.Get();
    if (!path)
        return;
    splineData.spline = path;
    splineData.position = path->GetTransform()->GetPosition();
    splineData.rotation = path->GetTransform()->GetRotation();
    splineData.localScale = path->GetTransform()->GetLocalScale();
    nodeData.clear();
    for (const engine::Ref<engine::SplineNode>& node : path->GetNodes())
        nodeData.push_back(GetData(node.Get()));
}

void SplineLocker::RevertToLastCommit()
{
    // No recorded nodes counts as no commit, so the spline's own pose is not held either.
    if (nodeData.empty())
        return;
    // The spline goes first: moving it drags along nodes parented under it, and the poses written
    // below put them back.
    if (engine::Spline* path = splineData.spline.Get())
    {
        path->GetTransform()->SetPosition(splineData.position);
        path->GetTransform()->SetRotation(splineData.rotation);
        path->GetTransform()->SetLocalScale(splineData.localScale);
    }
    // Walks backwards so that erasing an entry does not shift those still to be tested. Nodes
    // added to the spline since the commit are not in this list and stay free to move.
    for (size_t i = nodeData.size(); i-- > 0;)
        if (!nodeData[i].node)
            nodeData.erase(nodeData.begin() + static_cast<std::ptrdiff_t>(i));
    for (const LockedSplineNodeData& data : nodeData)
    {
        engine::Transform* transform = data.node->GetTransform();
        transform->SetPosition(data.position);
        transform->SetRotation(data.rotation);
        transform->SetLocalScale(data.localScale);
    }
}

}  // namespace holms
