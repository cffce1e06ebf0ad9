#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// The animator facade of a light glob: its parameters tell the glob's animation where it is, its mood
/// and whether it is flying. Every setter stores the value and writes its parameter when the animator
/// can take it and the parameter has an id (0 is none).
class StarLightGlob : public engine::Behaviour
{
public:
    enum class LightHolder : int32_t
    {
        FlowerClosed = -1,
        FlowerOpen = 0,
        LanternOdile = 1,
        LanternJumper = 2,
        LanternUnknown = 2,
        Vizizi = 4,
        LightBridge = 5,
        Beacon = 6,
    };

    enum class LightState : int32_t
    {
        Scared = -1,
        None = 0,
        Excited = 1,
    };

    LightHolder holder() const { return _holder; }
    /// Also opens the flower for every holder but `FlowerClosed`.
    void holder(LightHolder value);
    LightState lightState() const { return _lightState; }
    void lightState(LightState value);
    float excitementLevel() const { return _excitementLevel; }
    void excitementLevel(float value);
    bool affectingLightPhobic() const { return _affectingLightPhobic; }
    void affectingLightPhobic(bool value);
    bool isTransferring() const { return _isTransferring; }
    void isTransferring(bool value);

    void TriggerFlowerToLantern();
    /// Each sets the holder to the vacuum, the bridge or the beacon, then fires its trigger.
    void TriggerLanternToVizizi();
    void TriggerLanternToBridge();
    void TriggerLanternToBeacon();

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("boolFlowerOpen", boolFlowerOpen);
        v("triggerFlowerToLantern", triggerFlowerToLantern);
        v("triggerLanternToVizizi", triggerLanternToVizizi);
        v("triggerLanternToBridge", triggerLanternToBridge);
        v("triggerLanternToBeacon", triggerLanternToBeacon);
        v("intLightHolder", intLightHolder);
        v("intLightState", intLightState);
        v("boolAffectingLightPhobic", boolAffectingLightPhobic);
        v("boolIsTransferring", boolIsTransferring);
        v("floatExcitementLevel", floatExcitementLevel);
        v("_holder", _holder);
        v("_lightState", _lightState);
        v("_excitementLevel", _excitementLevel);
        v("_affectingLightPhobic", _affectingLightPhobic);
        v("_isTransferring", _isTransferring);
    }

    engine::Ref<engine::Animator> animator;
    int32_t boolFlowerOpen = 0;
    int32_t triggerFlowerToLantern = 0;
    int32_t triggerLanternToVizizi = 0;
    int32_t triggerLanternToBridge = 0;
    int32_t triggerLanternToBeacon = 0;
    int32_t intLightHolder = 0;
    int32_t intLightState = 0;
    int32_t boolAffectingLightPhobic = 0;
    int32_t boolIsTransferring = 0;
    int32_t floatExcitementLevel = 0;
    LightHolder _holder = LightHolder::FlowerOpen;
    LightState _lightState = LightState::None;
    float _excitementLevel = 0.0f;
    bool _affectingLightPhobic = false;
    bool _isTransferring = false;
};
ENUM_NAMES(StarLightGlob::LightHolder, FlowerClosed, FlowerOpen, LanternOdile, LanternJumper, Vizizi,
           LightBridge, Beacon)
ENUM_NAMES(StarLightGlob::LightState, Scared, None, Excited)

}  // namespace holms
