#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "foundation/math/FloatRange.h"
#include "interaction/interactives/SimpleInteractiveObject.h"

namespace holms
{
/// The object of a snapshot level whose use resolves the snapshot: input is blocked (`CINEMATIC`) for
/// the rest of the level, `OnTriggeredSnapshotResolve` is raised, the resolve event is broadcast to the
/// scenes' state machines and, `snapshotExitDelay` seconds later, the overworld loads through white.
/// While it can be used, its highlight rises towards 1 and scales its feedback transform.
class SnapshotInteractiveObject : public SimpleInteractiveObject
{
public:
    void Update() override;
    /// Resolves while activated; false otherwise.
    bool DoInteract(StageTimeObjectController* interactingController) override;

    template <class V>
    void Fields(V& v)
    {
        SimpleInteractiveObject::Fields(v);
        v("snapshotExitDelay", snapshotExitDelay);
        v("globalFSMResolveEvent", globalFSMResolveEvent);
        v("fadeInTime", fadeInTime);
        v("fadeOutTime", fadeOutTime);
        v("inputFeedbackTransform", inputFeedbackTransform);
        v("yScaleRange", yScaleRange);
    }

    static inline engine::Event<> OnTriggeredSnapshotResolve;

    /// Seconds from the resolve to leaving the level.
    float snapshotExitDelay = 6.0f;
    std::string globalFSMResolveEvent = "SnapshotOutro";
    /// Smoothing times of the highlight towards 1 and towards 0, seconds.
    float fadeInTime = 0.0f;
    float fadeOutTime = 0.0f;
    /// Its local height follows the highlight; may be none.
    engine::Ref<engine::Transform> inputFeedbackTransform;
    FloatRange yScaleRange{1.0f, 3.0f};
    /// The highlight, 0..1, and its smoothing velocity.
    float value = 0.0f;
    float velocity = 0.0f;

private:
    void Resolve();
};

}  // namespace holms
