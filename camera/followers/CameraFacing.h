#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class Camera;
}

namespace holms
{
/// A billboard that takes the camera's orientation (rather than looking at its position): late every
/// frame its forward runs along the camera's back (or forward), its up along one of the camera's axes.
class CameraFacing : public engine::Behaviour
{
public:
    enum class Axis : int32_t
    {
        up = 0,
        down = 1,
        left = 2,
        right = 3,
        forward = 4,
        back = 5,
    };

    void LateUpdate() override;

    /// The unit vector of an axis in the camera's own space; up for a value outside the enumeration.
    static engine::Vector3 GetAxis(Axis refAxis);

    template <class V>
    void Fields(V& v)
    {
        v("referenceCamera", referenceCamera);
        v("reverseFace", reverseFace);
        v("axis", axis);
    }

    /// The main camera when not set.
    engine::Ref<engine::Camera> referenceCamera;
    /// Point along the camera's forward instead of its back.
    bool reverseFace = false;
    /// The camera's axis that the object's up follows.
    Axis axis = Axis::up;
};
ENUM_NAMES(CameraFacing::Axis, up, down, left, right, forward, back)

}  // namespace holms
