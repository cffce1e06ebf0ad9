#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "splines/NodedGeometry.h"

namespace holms
{
/// A run of consecutive nodes of one spline gathered under one object, so that designers can lay the run
/// onto a piece of level geometry whose node offsets were baked in advance. Edit-time tooling.
class SplineNodeGroup : public engine::Behaviour
{
public:
    engine::SplineNode* firstNode() const;
    engine::SplineNode* lastNode() const;
    /// The default spline of the first node.
    engine::Spline* spline() const;
    engine::SplineNode* PrecedingNode() const;
    engine::SplineNode* FollowingNode() const;

    /// `nodes` = every node on this object and below it, in hierarchy order.
    void CollectSplineNodesFromChildren();
    void ReverseChildOrder();
    void MatchNodeGroupTransformToGeometry(const NodedGeometry& geometry);
    /// Pulls in the nodes added to the spline between the first and last node.
    void FindNewNodesInGroup();
    /// The nodes fit the geometry's offsets better in order than reversed (a tie counts as reversed).
    bool BestFitForwards(const NodedGeometry& geometry) const;
    void SyncWithGeometry(NodedGeometry& geometry);
    /// One new node per baked offset in place of the group's nodes.
    void RecreateNodes(const NodedGeometry& geometry);

    template <class V>
    void Fields(V& v)
    {
        v("nodes", nodes);
    }

    engine::Ref<NodedGeometry> temp_geometry;
    std::vector<engine::Ref<engine::SplineNode>> nodes;
};

/// Edit tool: turns every node of a spline to look along the path when its switch is set.
class RotateSplineNodesToLookAtNextNode : public engine::Behaviour
{
public:
    /// The editor switch `Update` (named apart from the behaviour's frame step): true runs `UpdateMe` and
    /// leaves the switch off; false does nothing.
    bool GetUpdate() const { return _update; }
    void SetUpdate(bool value);
    void UpdateMe();

    template <class V>
    void Fields(V& v)
    {
        v("spline", spline);
    }

    engine::Ref<engine::Spline> spline;

private:
    bool _update = false;
};

/// Edit tool: holds a spline and its nodes in place while locked, undoing any move on the next frame.
class SplineLocker : public engine::Behaviour
{
public:
    struct LockedSplineNodeData
    {
        engine::Ref<engine::SplineNode> node;
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 localScale{1.0f};
    };

    struct LockedSplineData
    {
        engine::Ref<engine::Spline> spline;
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 localScale{1.0f};
    };

    void OnEnable() override { _isLocked = !isLocked; }
    void Update() override;

    void CommitSplineNodes();
    void RevertToLastCommit();
    static LockedSplineNodeData GetData(engine::SplineNode* node);

    template <class V>
    void Fields(V& v)
    {
        v("isLocked", isLocked);
        v("targetSpline", targetSpline);
    }

    bool isLocked = true;
    bool _isLocked = false;
    engine::Ref<engine::Spline> targetSpline;
    std::vector<LockedSplineNodeData> nodeData;
    LockedSplineData splineData;
};

}  // namespace holms
