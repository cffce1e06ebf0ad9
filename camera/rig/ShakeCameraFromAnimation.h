#pragma once

#include "camera/rig/ShakeCameraSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class GameCamera;

/// Lets an animation shake the camera: the clip sets `doShake`, and the next frame shakes once.
class ShakeCameraFromAnimation : public engine::Behaviour
{
public:
    /// Takes the director's rig when none is set.
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("gameCamera", gameCamera);
        v("shaker", shaker);
        v("doShake", doShake);
        v("rumbleOff", rumbleOff);
    }

    engine::Ref<GameCamera> gameCamera;
    ShakeCameraSettings shaker = ShakeCameraSettings::Default();
    bool doShake = false;
    bool rumbleOff = false;
};

}  // namespace holms
