#pragma once

#include "camera/director/BlendInCameraDeltas.h"

namespace holms
{
/// A delta blended in over `onTime` when switched on and out over `offTime` when switched off. A blend
/// interrupted half-way continues from the same fraction the other way.
class BlendInCameraDeltasOnOff : public BlendInCameraDeltas
{
public:
    bool IsON() const { return isOn; }
    void IsON(bool value);
    /// Advances the blend by `deltaTime` seconds and sets the delta's weight.
    void Update(float deltaTime);

    template <class V>
    void Fields(V& v)
    {
        BlendInCameraDeltas::Fields(v);
        v("onTime", onTime);
        v("offTime", offTime);
        v("timer", timer);
        v("isOn", isOn);
    }

    float onTime = 0.0f;
    float offTime = 0.0f;
    float timer = 0.0f;
    bool isOn = false;
};

}  // namespace holms
