#pragma once

#include "engine/core/Behaviour.h"
#include "flow/constellation/HolmConstellation.h"

namespace holms
{
class HolmData;

/// Switches its own scene object off in play when the level open at start, or any level loaded later,
/// is a snapshot. It never switches it on again.
class DisableInSnapshot : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoadedNewHolm(HolmData* holm, HolmConstellation::LoadState loadState);
    void Test(const HolmData* holm);

    bool subscribed = false;
};

}  // namespace holms
