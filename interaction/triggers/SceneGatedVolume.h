#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"
#include "interaction/triggers/SceneVolume.h"
#include "stagetime/objects/ControllerActivatedSplineObject.h"

namespace holms
{
/// A volume closed at both ends of each of its stretches by stage-time blockers: a gate at a stretch's
/// start blocks forwards, one at its end backwards, so while they are on no controller passes into the
/// stretch from either end. The gates are built when the volume is edited and kept with the scene; play
/// only switches them, all together, through `isActivated` (the same flag as `IsBlocking`).
class SceneGatedVolume : public SceneVolume, public IActivated
{
public:
    /// The gates built for one set of ranges.
    struct GatedVolume
    {
        /// The first gate's activation; false without gates.
        bool isBlocking() const;
        /// Every gate's activation.
        void SetIsBlocking(bool value);
        /// No gates, or the first one gone.
        bool GatesMissing() const;

        template <class V>
        void Fields(V& v)
        {
            v("splineVolume", splineVolume);
            v("gates", gates);
        }

        SplineVolume splineVolume;
        std::vector<engine::Ref<ControllerActivatedSplineObject>> gates;
    };

    /// Rebuilds the gates after the ranges changed: entries for other ranges (or with lost gates) go with
    /// their gates, one entry for the current ranges is built when none is left, and blockers on direct
    /// children that belong to no entry are removed.
    void UpdatedVolumes() override;

    bool isActivated() const override { return isBlocking; }
    /// A new value switches every gate of every entry, then raises its event; the same value does
    /// nothing.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }
    bool IsBlocking() const { return isBlocking; }

    /// The first gate of the first entry is on; false without one.
    bool AreGatesBlocking() const;

    template <class V>
    void Fields(V& v)
    {
        SceneVolume::Fields(v);
        v("isBlocking", isBlocking);
        v("blockOffset", blockOffset);
        v("gatedVolumes", gatedVolumes);
    }

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool isBlocking = false;
    /// Stage seconds given to the gates: +offset for the forward gates, -offset for the backward ones.
    float blockOffset = 0.0f;
    std::vector<GatedVolume> gatedVolumes;

private:
    void BuildGates();
    bool IsKnownGate(const ControllerActivatedSplineObject* gate) const;
};

}  // namespace holms
