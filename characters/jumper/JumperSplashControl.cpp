/*
 * Picks a paint bucket by the jumper's place on its road and copies that bucket's colour into the
 * shell's material properties. With no bucket found the shell's object is switched off; otherwise
 * the listed keys are updated first and the object is switched on last.
 */
#include "characters/jumper/JumperSplashControl.h"

#include "engine/core/GameObject.h"
#include "stagetime/paths/SplineObjectUtils.h"

namespace holms
{
PaintBucketSplashColours* JumperSplashControl::GetLastPassedBucket() const
{
    StageTimeObjectController* controller = jumper.Get();
    PaintBucketSplashColours* found = nullptr;
    float furthest = 0.0f;
    for (const engine::Ref<PaintBucketSplashColours>& handle : splashes)
    {
        PaintBucketSplashColours* splash = handle.Get();
        const SplineObject* pin = splash ? splash->pin.Get() : nullptr;
        if (!pin || !splash->colourProvider)
            continue;
        const SplinePosition position = pin->splinePosition();
        // With pins at 2, 5 and 9, of which the first two are passed, 5 wins whatever the list
        // order. Of two equal offsets the one listed first stays.
        if (position.offset() > furthest && SplineObjectUtils::IsAfterSplinePosition(controller, position))
        {
            furthest = position.offset();
            found = splash;
        }
    }
    return found;
}

void JumperSplashControl::Update()
{
    RendererMaterialProperties* shell = rendererToPaint.Get();
    if (!jumper || !shell)
        return;
    const PaintBucketSplashColours* bucket = GetLastPassedBucket();
    if (!bucket)
    {
        shell->GetGameObject()->SetActive(false);
        return;
    }
    for (const MaterialBlockProperty& wanted : colorsToSetOnJumper)
    {
        // This is a local copy, so a change reaches the shell only through SetIndexed below.
        MaterialBlockProperty property = (*shell)[wanted.key()];
        if (property.key().empty() || property.type != MaterialBlockProperty::Type::Colour ||
            property.colour() == bucket->colour())
            continue;
        property.SetColour(bucket->colour());
        shell->SetIndexed(wanted.key(), property);
    }
    shell->GetGameObject()->SetActive(true);
}

}  // namespace holms
