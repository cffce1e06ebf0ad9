#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace holms
{
class InteractiveObject;
class Lantern;

/// The lantern's light sounds, following `targetTransform`: lit when light starts flying in, got-light
/// when it arrives, lost-light when a vacuum takes it, and the placing sounds of the end beacon and the
/// light bridges. Scene state machines may override the first three by name; an empty override means
/// the default.
///
/// The handlers are what the lantern's and the vacuums' events call.
class LanternSFXPlayer : public engine::Behaviour
{
public:
    /// Finds the lantern on its own object when none is set, follows its animator by default and listens
    /// to it; listens to every vacuum and every placing in any case.
    void Awake() override;
    void OnDestroy() override;

    /// Light started flying into the lantern: the lit sound, also on the controller's speaker.
    void OnReceivedLight();
    /// Light visibly arrived in the lantern.
    void OnLightVisiblyArrived();
    /// A vacuum absorbed the lantern's light.
    void OnLightAbsorbed();
    /// The lantern was placed on `placedOn`: the beacon's or a light bridge's sound, else nothing.
    void OnPlacedLantern(InteractiveObject* placedOn);

    /// The group each event plays now, override or default.
    const std::string& LitSound() const;
    const std::string& LostLightSound() const;
    const std::string& GotLightSound() const;

    template <class V>
    void Fields(V& v)
    {
        v("lantern", lantern);
        v("targetTransform", targetTransform);
        v("lanternLit", lanternLit);
        v("lanternLostLight", lanternLostLight);
        v("lanternGotLight", lanternGotLight);
        v("lanternPlacedOnBeacon", lanternPlacedOnBeacon);
        v("lanternPlacedOnLightBridge", lanternPlacedOnLightBridge);
        v("lanternLitOverride", lanternLitOverride);
        v("lanternLostLightOverride", lanternLostLightOverride);
        v("lanternGotLightOverride", lanternGotLightOverride);
    }

    engine::Ref<Lantern> lantern;
    engine::Ref<engine::Transform> targetTransform;
    std::string lanternLit = "Lantern_Lit";
    std::string lanternLostLight = "Lantern_LostLight";
    std::string lanternGotLight = "Lantern_GotLight";
    std::string lanternPlacedOnBeacon = "Beacon_PlaceLantern";
    std::string lanternPlacedOnLightBridge = "LightBridge_PlaceLantern";
    std::string lanternLitOverride;
    std::string lanternLostLightOverride;
    std::string lanternGotLightOverride;

private:
    void Play(const std::string& group) const;

    /// The lantern subscribed to, so that its handlers come off it even when `lantern` is changed.
    engine::Ref<Lantern> listenedLantern;
};

}  // namespace holms
