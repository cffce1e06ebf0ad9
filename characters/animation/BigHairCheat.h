#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"

namespace holms
{
/// The debug cheat that enlarges a hair bone while `EnableMassiveHair` is on.
class BigHairCheat : public engine::Behaviour
{
public:
    /// Records the bone's placement and follows the switch.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Off puts the bone back where it started; on waits for the next late frame.
    void HandleHairChange(bool value);

    static bool GetEnableMassiveHair() { return EnableMassiveHair; }
    /// Stores the flag and raises `OnToggledBigHair` with it.
    static void SetEnableMassiveHair(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("addScale", addScale);
        v("offsetPosition", offsetPosition);
        v("offsetRotation", offsetRotation);
    }

    engine::Ref<engine::Transform> target;
    engine::Vector3 addScale{0.0f};
    engine::Vector3 offsetPosition{0.0f};
    engine::Quaternion offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 startingScale{1.0f};
    engine::Vector3 startingPosition{0.0f};
    engine::Quaternion startingRotation{1.0f, 0.0f, 0.0f, 0.0f};

    static inline bool EnableMassiveHair = false;
    static inline engine::Event<bool> OnToggledBigHair;

private:
    bool started = false;
};

}  // namespace holms
