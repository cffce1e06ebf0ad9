#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/behaviours/ICentrallyUpdated.h"

namespace holms
{
/// A component that is called through the `CentralUpdateManager` while it is enabled: in the per-frame
/// pass or the late pass, as `updateType` says. `updateType` is read at every enable and disable, so a
/// subclass keeps it constant while enabled.
///
/// Subclasses that override `OnEnable` or `OnDisable` call the base operation.
class CentralUpdatedBehaviour : public engine::Behaviour, public ICentrallyUpdated
{
public:
    enum class UpdateType
    {
        Update = 0,
        LateUpdate = 1,
    };

    virtual UpdateType updateType() const = 0;
    void DoCentralUpdate() override = 0;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace holms
