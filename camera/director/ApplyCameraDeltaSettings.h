#pragma once

#include <vector>

#include "camera/settings/CameraSettings.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// A weighted change to the composed camera settings, in force while the component is enabled. The
/// director adds every active delta last, after the shots and overrides.
class ApplyCameraDeltaSettings : public engine::Behaviour
{
public:
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v)
    {
        v("weight", weight);
        v("settings", settings);
    }

    /// The enabled deltas, in the order they were enabled. Entries whose component is gone read null.
    static const std::vector<engine::Ref<ApplyCameraDeltaSettings>>& activeDeltas() { return _activeDeltas; }

    float weight = 0.0f;
    /// The delta itself: every number starts at 0, so a new component changes nothing until authored.
    CameraSettings settings = CameraSettings::Multiply(CameraSettings::Default(), 0.0f);

private:
    static inline std::vector<engine::Ref<ApplyCameraDeltaSettings>> _activeDeltas;
};

}  // namespace holms
