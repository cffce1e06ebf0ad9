/*
 * Replaces itself at start with a `MimicTransform` that takes over its target and switches; scale
 * is turned off explicitly because this form has no setting for it.
 */
#include "stagetime/animation/DeprecatedTransformMimic.h"

#include "engine/core/GameObject.h"
#include "stagetime/animation/MimicTransform.h"

namespace holms
{
void DeprecatedTransformMimic::Start()
{
    MimicTransform* mimic = GetGameObject()->AddComponent<MimicTransform>();
    mimic->target = parentTransform;
    mimic->mimicInEditMode = mimicInEditMode;
    mimic->mimicPosition = mimicPosition;
    mimic->mimicRotation = mimicRotation;
    mimic->mimicScale = false;
    engine::Object::Destroy(this);
}

}  // namespace holms
