#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class MimicTransform;

/// An edit-time tool: hooks a boat's rope end to the nearby attachment point named `RopeName` by making
/// the rope's mimic follow it. The game never runs it; the level keeps the hook-up.
class AutoAttachBoatRope : public engine::Behaviour
{
public:
    /// The editor's enable (outside play only).
    void EditorEnable();

    template <class V>
    void Fields(V& v)
    {
        v("transformMimic", transformMimic);
        v("RopeName", RopeName);
        v("maxDistance", maxDistance);
    }

    /// None: the one on its own object.
    engine::Ref<MimicTransform> transformMimic;
    std::string RopeName = "Rope_AttachPoint";
    /// World units from this object's parent.
    float maxDistance = 2.0f;
};

}  // namespace holms
