#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/spline/SplineGeometry.h"
#include "engine/spline/SplineSettings.h"

namespace engine
{
class SplineNode;

/// A curve through an ordered list of spline nodes, usually the children of its object. Each node's
/// transform is its world position and rotation; a node may lie on several splines (see SplineNode).
///
/// Params are the normalised arc length (0 at the first node, 1 at the end), offsets the same in world
/// units. Every query first recomputes the curve when a node has moved, turned, changed its tension,
/// joined, left or been destroyed, or a setting below changed since the last recompute; `Recompute`
/// does so at once. A spline without nodes stands at its own object's position.
class Spline : public Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    // Nodes.

    /// The nodes in order. Destroyed nodes are gone from it; valid until the list next changes.
    const std::vector<Ref<SplineNode>>& GetNodes() const;
    /// The same as plain pointers, valid for the current call.
    std::vector<SplineNode*> GetNodeArray() const;
    int GetNodeCount() const;
    /// Null when the index is out of range.
    SplineNode* GetNode(int index) const;
    /// -1 when the node is not on this spline.
    int GetNodeIndex(const SplineNode* node) const;
    /// The node `indexOffset` places after (or before) it; null past either end, also on a closed
    /// spline, and for a node not on this spline.
    SplineNode* GetNextNode(const SplineNode* node, int indexOffset = 1) const;
    SplineNode* GetPreviousNode(const SplineNode* node, int indexOffset = 1) const;

    /// Appends a node. A null node, or one already on this spline, is refused with a logged error.
    bool AddNode(SplineNode* node);
    /// Inserts a node at `index` (clamped to 0..count), with the same refusals as `AddNode`.
    bool InsertNode(int index, SplineNode* node);
    /// False when the node is not on this spline.
    bool RemoveNode(const SplineNode* node);
    /// Replaces the whole list (duplicates and nulls are dropped with a logged error).
    void SetNodes(std::span<SplineNode* const> newNodes);
    /// The list becomes every spline node on this object and beneath it, in hierarchy order, inactive
    /// ones included.
    void CollectNodesFromChildren();
    /// A new child object of the spline, at the given local placement, carrying a new node that is
    /// appended to the list.
    SplineNode* CreateNode(std::string name, const Vector3& localPosition,
                           const Quaternion& localRotation = QuaternionIdentity());

    // Shape.

    /// World units.
    float GetLength() const;
    /// 1 / length; 0 for a spline of no length.
    float GetInverseLength() const;

    Vector3 GetPointAtParam(float param) const;
    /// Forward along the spline, up towards `normal`, no roll.
    Quaternion GetOrientationAtParam(float param) const;
    /// Unit length, in the direction of increasing param.
    Vector3 GetTangentAtParam(float param) const;
    Vector3 GetPointAtOffset(float offset) const;
    Quaternion GetOrientationAtOffset(float offset) const;
    Vector3 GetTangentAtOffset(float offset) const;
    /// `GetPointAtParam(param)` and `GetOrientationAtParam(orientationParam)`, the very values those
    /// give, for one refresh and (at one param) one arc-length lookup: what placing an object asks.
    void GetPointAndOrientationAtParams(float param, float orientationParam, Vector3& point,
                                        Quaternion& orientation) const;

    /// The param in [start, end] nearest the point: sampled every `step`, the best sample refined
    /// `iterations` times (see SplineGeometry::GetClosestParam).
    float GetClosestParam(const Vector3& point, int iterations = 2, float start = 0.0f, float end = 1.0f,
                          float step = 0.01f) const;
    /// The same against the half-line from `origin` along `direction`.
    float GetClosestParamToRay(const Vector3& origin, const Vector3& direction, int iterations = 2,
                               float start = 0.0f, float end = 1.0f, float step = 0.01f) const;

    /// Recomputes the curve and the nodes' params now, whether or not anything changed.
    void Recompute();
    /// The current curve, recomputed first when needed.
    const SplineGeometry& GetGeometry() const;

    SplineSettings GetSettings() const;
    void SetSettings(const SplineSettings& settings);

    /// Consistency of the node list, the curve and the nodes' registers; for debug checks and tests.
    bool Validate() const;

    template <class V>
    void Fields(V& v)
    {
        v("interpolationMode", interpolationMode);
        v("autoClose", autoClose);
        v("perNodeTension", perNodeTension);
        v("tension", tension);
        v("normal", normal);
        v("interpolationAccuracy", interpolationAccuracy);
        v("nodes", nodes);
    }

    SplineInterpolationMode interpolationMode = SplineInterpolationMode::Hermite;
    /// Closed: the last node runs back to the first, so offset 0 and offset = length are one place.
    bool autoClose = false;
    /// Hermite only: each node's own tension instead of `tension`.
    bool perNodeTension = false;
    float tension = 0.5f;
    /// The up direction of orientations, in world space.
    Vector3 normal = Vector3(0.0f, 1.0f, 0.0f);
    /// Arc-length samples per segment.
    int interpolationAccuracy = 16;

private:
    /// What the curve was last built from, to tell when it must be built again.
    struct BakedNode
    {
        ObjectId node;
        /// Valid while the node's id is still listed and no object has been torn down since the last
        /// check (`checkedRemovals`).
        const SplineNode* pointer = nullptr;
        float tension = 0.0f;
    };
    /// The local placement of a node or of one of its parents at the last recompute. Comparing these
    /// tells a move anywhere up the hierarchy without working out a single world placement.
    struct BakedPlacement
    {
        Ref<Transform> transform;
        /// Compared by id only: a parent that changed or went is a move either way.
        ObjectId parent;
        Vector3 localPosition = Vector3(0.0f);
        Quaternion localRotation = QuaternionIdentity();
        Vector3 localScale = Vector3(1.0f);
    };

    bool Insert(int index, SplineNode* node);
    /// Drops destroyed nodes from the list; true when any went.
    bool PruneNodes() const;
    /// True when nothing the curve was built from can have changed since the last full check: no
    /// object torn down, no watched transform changed, the same settings, node list and tensions. Cheap
    /// enough for every query; when false, the full check decides.
    bool IsUnchangedSinceCheck() const;
    bool IsStale() const;
    /// Recomputes when stale. Every query goes through here.
    void Refresh() const;
    void Bake() const;
    /// Gives every listed node its register entry for this spline, with its param, and takes the entry
    /// away from nodes that have left.
    void SyncRegisters() const;

    // Mutable: the queries are const to their callers, and keeping the curve current is not a change.
    mutable std::vector<Ref<SplineNode>> nodes;
    mutable SplineGeometry geometry;
    mutable std::vector<BakedNode> bakedNodes;
    mutable std::vector<BakedPlacement> bakedPlacements;
    mutable SplineSettings bakedSettings;
    /// The nodes whose registers carry this spline.
    mutable std::vector<Ref<SplineNode>> registered;
    mutable bool dirty = true;
    /// The engine's counters at the last full check; see `IsUnchangedSinceCheck`.
    mutable bool checked = false;
    mutable uint64_t checkedRemovals = 0;
    mutable uint64_t checkedMoves = 0;
};

}  // namespace engine
