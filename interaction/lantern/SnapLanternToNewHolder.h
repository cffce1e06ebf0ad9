#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"
#include "stagetime/animation/MimicTransform.h"

namespace holms
{
class InteractiveLanternSafeHouse;

/// Moves the lantern between two stands by an activation signal: activated, it belongs on the
/// alternative stand; deactivated, on the main one.
class SnapLanternToNewHolder : public engine::Behaviour, public IActivated
{
public:
    bool isActivated() const override { return _isActivated; }
    /// A change is stored and announced; changed or not, the lantern is then moved where it belongs.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    /// Moves the lantern off the stand it should not be on, clearing its trails first.
    void SwapHolders(bool activated);

    template <class V>
    void Fields(V& v)
    {
        v("HolderMain", HolderMain);
        v("HolderAlt", HolderAlt);
        v("doCustomLerp", doCustomLerp);
        v("customLerp", customLerp);
        v("_isActivated", _isActivated);
    }

    engine::Ref<InteractiveLanternSafeHouse> HolderMain;
    engine::Ref<InteractiveLanternSafeHouse> HolderAlt;
    bool doCustomLerp = false;
    MimicTransform::LerpSettings customLerp;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool _isActivated = true;
};

}  // namespace holms
