#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Mesh.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "engine/spline/SplineNode.h"

namespace holms
{
/// A baked copy of a spline mesh, with what it takes to rebuild its spline and its mesh settings.
class BakedSplineMesh : public engine::Behaviour
{
public:
    /// One node's local placement and tension.
    struct NodeData
    {
        NodeData() = default;
        explicit NodeData(const engine::SplineNode& node);

        /// A new child of the spline's object named "Node{0:0000}" by the object's child count, carrying
        /// a node at this placement (unit scale) with this tension, appended to the spline's nodes.
        engine::SplineNode* CreateNode(engine::Spline& parent) const;

        template <class V>
        void Fields(V& v)
        {
            v("position", position);
            v("rotation", rotation);
            v("tension", tension);
        }

        engine::Vector3 position{0.0f};
        engine::Quaternion rotation = engine::QuaternionIdentity();
        float tension = 0.5f;
    };

    /// A spline's shape settings. The spline stand-in has no rotation, tangent, normal or update modes,
    /// so there are none to keep.
    struct SplineData
    {
        SplineData() = default;
        explicit SplineData(const engine::Spline& spline);
        void ApplyTo(engine::Spline& spline) const;

        template <class V>
        void Fields(V& v)
        {
            v("perNodeTension", perNodeTension);
            v("tension", tension);
            v("normal", normal);
            v("autoClose", autoClose);
            v("interpolationMode", interpolationMode);
            v("interpolationAccuracy", interpolationAccuracy);
        }

        bool perNodeTension = false;
        float tension = 0.5f;
        engine::Vector3 normal{0.0f, 1.0f, 0.0f};
        bool autoClose = false;
        engine::SplineInterpolationMode interpolationMode = engine::SplineInterpolationMode::Hermite;
        int32_t interpolationAccuracy = 16;
    };

    /// A spline mesh's settings.
    struct SplineMeshData
    {
        SplineMeshData() = default;
        explicit SplineMeshData(const engine::SplineMesh& mesh);
        void ApplyTo(engine::SplineMesh& mesh) const;

        template <class V>
        void Fields(V& v)
        {
            v("startBaseMesh", startBaseMesh);
            v("baseMesh", baseMesh);
            v("endBaseMesh", endBaseMesh);
            v("baseMeshOptions", baseMeshOptions);
            v("segmentCount", segmentCount);
            v("uvMode", uvMode);
            v("uvScale", uvScale);
            v("xyScale", xyScale);
            v("highAccuracy", highAccuracy);
            v("splitMode", splitMode);
            v("segmentStart", segmentStart);
            v("segmentEnd", segmentEnd);
            v("splineSegment", splineSegment);
            v("randomSeed", randomSeed);
        }
        void BoundFields(engine::FieldBounds& bounds)
        {
            bounds("segmentCount", segmentCount, 0, engine::SplineMesh::kMaxSegments);
        }

        engine::Ref<engine::Mesh> startBaseMesh;
        engine::Ref<engine::Mesh> baseMesh;
        engine::Ref<engine::Mesh> endBaseMesh;
        std::vector<engine::Ref<engine::Mesh>> baseMeshOptions;
        int32_t segmentCount = 1;
        engine::SplineMeshUVMode uvMode = engine::SplineMeshUVMode::Normal;
        engine::Vector2 uvScale{1.0f};
        engine::Vector2 xyScale{1.0f};
        bool highAccuracy = false;
        engine::SplineMeshSplitMode splitMode = engine::SplineMeshSplitMode::DontSplit;
        float segmentStart = 0.0f;
        float segmentEnd = 1.0f;
        int32_t splineSegment = -1;
        int32_t randomSeed = 0;
    };

    template <class V>
    void Fields(V& v)
    {
        v("savedMesh", savedMesh);
        v("splinesNodes", splinesNodes);
        v("splineMeshData", splineMeshData);
        v("splineData", splineData);
    }

    engine::Ref<engine::Mesh> savedMesh;
    std::vector<NodeData> splinesNodes;
    SplineMeshData splineMeshData;
    SplineData splineData;
};

}  // namespace holms
