#pragma once

#include <cstdint>

#include "camera/shots/CustomCameraShotData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/constellation/HolmConstellation.h"
#include "stagetime/animation/StageTimeRotator.h"

namespace holms
{
class HolmData;

/// The pause camera's orbit pivot. It places itself and frames the pause shot from the Holm's pause
/// camera data when it starts, when a Holm loads and each time the game pauses; the pause menu blends
/// the shot in by the `Pause` layer.
class PauseCameraController : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// Nothing without a Holm.
    void ApplySettings(HolmData* holm);
    /// The Holm in play (the loaded one while editing); null outside a level.
    static HolmData* GetActiveHolm();
    /// The active Holm's pause data's hash; 0 without one.
    static int32_t GetCameraHash();

    template <class V>
    void Fields(V& v)
    {
        v("cameraShot", cameraShot);
        v("rotator", rotator);
        v("lastHash", lastHash);
    }

    /// The pause shot.
    engine::Ref<CustomCameraShotData> cameraShot;
    /// Spins the pivot once per orbit.
    engine::Ref<StageTimeRotator> rotator;
    /// Kept for the editor; the game does not read it.
    int32_t lastHash = 0;

private:
    void OnLoadedNewHolm(HolmData* holm, HolmConstellation::LoadState loadState);
    void OnGamePaused();

    bool subscribed = false;
};

}  // namespace holms
