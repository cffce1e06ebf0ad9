#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "foundation/game/CharacterIdentifier.h"
#include "splines/NodedGeometry.h"
#include "splines/SplineNodeGroup.h"

namespace holms
{
/// Ties a spline to the node groups laid over its geometry, and names the character that prefers the
/// spline. Authoring data; the spline utilities look it up.
class NodedGeometryGroup : public engine::Behaviour
{
public:
    /// The transform under which the group's node groups lie.
    virtual engine::Transform* nodeGroupTx() const = 0;

    template <class V>
    void Fields(V& v)
    {
        v("nodeGroups", nodeGroups);
        v("spline", spline);
        v("preferCharacter", preferCharacter);
    }

    std::vector<engine::Ref<SplineNodeGroup>> nodeGroups;
    engine::Ref<engine::Spline> spline;
    CharacterIdentifier preferCharacter = CharacterIdentifier::Unknown;
};

class SimpleOrderedNodedGeometryGroup : public NodedGeometryGroup
{
public:
    engine::Transform* nodeGroupTx() const override
    {
        const engine::Spline* owned = spline.Get();
        return owned ? owned->GetTransform() : nullptr;
    }

    template <class V>
    void Fields(V& v)
    {
        NodedGeometryGroup::Fields(v);
        v("splineName", splineName);
        v("preNode", preNode);
        v("postNode", postNode);
    }

    std::string splineName;
    engine::Ref<engine::SplineNode> preNode;
    engine::Ref<engine::SplineNode> postNode;
};

/// Per-node tensions of a noded geometry, for the editor's tools.
class NodedGeometryNodeTension : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("nodedGeom", nodedGeom);
        v("tension", tension);
    }

    engine::Ref<NodedGeometry> nodedGeom;
    std::vector<float> tension;
};

/// The scene's one noded-geometry manager.
class NodedGeometryManager : public engine::Behaviour
{
public:
    /// The stored manager; when there is none (or it is gone), the first one in the loaded scenes.
    static NodedGeometryManager* instance();

    template <class V>
    void Fields(V&)
    {
    }

private:
    static inline engine::Ref<NodedGeometryManager> _instance;
};

}  // namespace holms
