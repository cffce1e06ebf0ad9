#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/behaviours/RegisteredInterface.h"

namespace holms
{
class FocusCameraSettings;

/// What stage time asks of the camera: the focus and interaction controllers take it over while they
/// hold the clock, and glitch time weights its glitch layers. The level's camera director implements it
/// and is registered for as long as it is the director; without one, callers leave the camera be.
class ICameraTakeover : public RegisteredInterface<ICameraTakeover>
{
public:
    /// Names one push of an override. A later push under the same name replaces the override and gets a
    /// handle of its own, so the pusher can take away its own override without touching its successor's.
    struct OverrideHandle
    {
        /// 0 for a handle from no push.
        uint64_t id = 0;

        bool IsValid() const { return id != 0; }
        bool operator==(const OverrideHandle& other) const = default;
    };

    virtual ~ICameraTakeover() = default;

    /// Pushes the view of `focus` as an override named `cameraName` on the focus layer, at power 0: the
    /// active shot with the focus camera's own settings added when `applyAdditively` is set and the
    /// asset has a base, else with the asset's effective settings in place of the shot's. An override of
    /// the same name is replaced. Returns the handle of this push.
    virtual OverrideHandle PushFocusOverride(std::string_view cameraName,
                                             const FocusCameraSettings& focus) = 0;
    /// False when there is no override of that name.
    virtual bool SetOverridePower(std::string_view cameraName, float power) = 0;
    /// Removes the override made by that push; false when it is no longer there (popped, or replaced by
    /// a later push under its name).
    virtual bool PopCameraOverride(OverrideHandle handle) = 0;
    /// Sets the weight of both glitch-time layers of the camera.
    virtual void SetGlitchLayerWeights(float weight) = 0;
};

}  // namespace holms
