/*
 * Sets the object's animator, if it has one, to normal update mode at start, and stores a new
 * start time only when it differs noticeably from the current one.
 */
#include "stagetime/animation/EditorAnimationPreview.h"

#include "engine/core/GameObject.h"
#include "foundation/math/MathUtils.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
void EditorAnimationPreview::Start()
{
    _animator = GetGameObject()->GetComponent<engine::Animator>();
    if (engine::Animator* animator = _animator.Get())
        animator->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
}

void EditorAnimationPreview::SetStartTime(float value)
{
    if (!MathUtils::Almost(value, creationTime))
        creationTime = value;
}

}  // namespace holms
