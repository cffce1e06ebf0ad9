#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/render/PostProcessProfile.h"

namespace holms
{
/// Picks the effect-stack profile of the level at start: the snapshot profile on snapshot levels, the
/// default profile elsewhere.
class ApplyPostProcessingEffect : public engine::Behaviour
{
public:
    void Start() override;
    /// Gives the profile to the effect stack when both exist.
    void Apply(engine::PostProcessProfile* profile);
    /// For scene events.
    void ApplySnapshotFilter() { Apply(snapshotProfile.Get()); }

    template <class V>
    void Fields(V& v)
    {
        v("defaultProfile", defaultProfile);
        v("snapshotProfile", snapshotProfile);
        v("cameraControl", cameraControl);
    }

    engine::Ref<engine::PostProcessProfile> defaultProfile;
    engine::Ref<engine::PostProcessProfile> snapshotProfile;
    engine::Ref<engine::PostProcessLayer> cameraControl;
};

}  // namespace holms
