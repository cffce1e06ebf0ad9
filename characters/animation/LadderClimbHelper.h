#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "characters/animation/LocomotionTransition.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "splines/NodedGeometry.h"

namespace holms
{
/// The authoring data of one ladder: its sections, where climbs start, loop and leave, and the climbing
/// animations of each character. The level editor builds the ladder from it; nothing runs per frame.
class LadderClimbHelper : public engine::Behaviour
{
public:
    /// The ways on and off a ladder of one character.
    struct LadderAnimData
    {
        template <class V>
        void Fields(V& v)
        {
            v("transitionIn", transitionIn);
            v("transitionOut", transitionOut);
            v("_entryAnimation", _entryAnimation);
            v("_loopAnimation", _loopAnimation);
            v("_exitAnimation", _exitAnimation);
        }

        int32_t entryAnimation() const { return _entryAnimation; }
        int32_t loopAnimation() const { return _loopAnimation; }
        int32_t exitAnimation() const { return _exitAnimation; }

        engine::Ref<LocomotionTransition> transitionIn;
        engine::Ref<LocomotionTransition> transitionOut;
        int32_t _entryAnimation = 0;
        int32_t _loopAnimation = 0;
        int32_t _exitAnimation = 0;
    };
    struct OdileData : LadderAnimData
    {
    };
    struct CassorData : LadderAnimData
    {
    };

    /// Metres: half a metre per climbing cycle.
    float ladderHeight() const { return static_cast<float>(loops) * 0.5f; }

    template <class V>
    void Fields(V& v)
    {
        v("ladderCustomName", ladderCustomName);
        v("midSectionBlueprints", midSectionBlueprints);
        v("endSection", endSection);
        v("entryOffset", entryOffset);
        v("middleOffset", middleOffset);
        v("exitOffset", exitOffset);
        v("loops", loops);
        v("sections", sections);
        v("nodedGeom", nodedGeom);
        v("ladderBottomNodeIndex", ladderBottomNodeIndex);
        v("ladderTopNodeIndex", ladderTopNodeIndex);
        v("overrideTension", overrideTension);
        v("nodeTension", nodeTension);
        v("cassorData", cassorData);
        v("odileData", odileData);
        v("odileExitMovementSpeed", odileExitMovementSpeed);
        v("cassorExitMovementSpeed", cassorExitMovementSpeed);
    }

    std::string ladderCustomName;
    std::vector<engine::Ref<engine::Transform>> midSectionBlueprints;
    engine::Ref<engine::Transform> endSection;
    engine::Vector3 entryOffset{0.0f};
    engine::Vector3 middleOffset{0.0f};
    engine::Vector3 exitOffset{0.0f};
    /// Climbing cycles.
    int32_t loops = 0;
    std::vector<engine::Ref<engine::Transform>> sections;
    engine::Ref<NodedGeometry> nodedGeom;
    int32_t ladderBottomNodeIndex = 0;
    int32_t ladderTopNodeIndex = 0;
    bool overrideTension = true;
    float nodeTension = 0.0f;
    CassorData cassorData;
    OdileData odileData;
    /// Movement speed indices.
    int32_t odileExitMovementSpeed = 1;
    int32_t cassorExitMovementSpeed = 1;
};

}  // namespace holms
