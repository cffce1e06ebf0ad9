/*
 * Each late update either places the stars from their stored positions by the current scale or,
 * outside play at nearly full scale, does the reverse and stores where the stars stand now. Both
 * paths end by copying the stars' local positions into the line renderers, so the lines match the
 * stars in the same frame.
 */
#include "flow/constellation/ConstellationStarLines.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
namespace
{
const int32_t kActivated = engine::Animator::StringToHash("Activated");
const int32_t kHide = engine::Animator::StringToHash("Hide");
}  // namespace

bool ConstellationStarLines::LinePair::IsInvalid() const
{
    return !data || !A || !B || !A->GetGameObject() || !B->GetGameObject();
}

bool ConstellationStarLines::LinePair::Match(const engine::Transform* a, const engine::Transform* b) const
{
    const engine::Transform* first = A.Get();
    const engine::Transform* second = B.Get();
    return (first == a && second == b) || (first == b && second == a);
}

void ConstellationStarLines::LateUpdate()
{
    if (engine::Application::IsPlaying() || scale < EDIT_SCALE)
    {
        wasEditing = false;
        Expand(scale);
    }
    else
    {
        // Editing at full scale: the stars are where the author put them, so that is what is kept.
        if (!wasEditing)
        {
            // The first editing frame moves the stars to full expansion before their positions are
            // read back; otherwise a partly spread place would be stored as the original one.
            wasEditing = true;
            scale = 1.0f;
            Expand(1.0f);
        }
        for (TransformPositionPair& star : stars)
        {
            if (newRandomSeed)
                star.randomSeed = star.randomSeed_Activate = 0.0f;
            // A seed of zero marks a star that has none yet, which is also how the request above
            // forces a new draw.
            if (!(star.randomSeed > 0.0f))
            {
                star.randomSeed = engine::Random::Range(0.0f, 1.0f);
                star.randomSeed_Activate = engine::Random::Range(0.2f, 0.8f);
            }
            if (const engine::Transform* transform = star.star.Get())
                star.originalPosition = transform->GetLocalPosition();
        }
        newRandomSeed = false;
    }
    Redraw();
}

void ConstellationStarLines::Expand(float expansion)
{
    const float lower = lowerCurve.Evaluate(expansion);
    const float upper = upperCurve.Evaluate(expansion);
    for (const TransformPositionPair& star : stars)
    {
        engine::Transform* transform = star.star.Get();
        if (!transform)
            continue;
        // With curve values 0.4 and 0.8 and a seed of 0.5 the factor is 0.6, so a star stored at
        // (10, 0, 0) goes to (6, 0, 0).
        transform->SetLocalPosition(star.originalPosition *
                                    engine::Mathf::Lerp(lower, upper, star.randomSeed));
        if (engine::Animator* animator = transform->GetGameObject()->GetComponent<engine::Animator>())
        {
            AnimationUtils::SafeSetBool(animator, kActivated, IsStarActivated(star));
            AnimationUtils::SafeSetBool(animator, kHide, true);
        }
    }
}

bool ConstellationStarLines::IsStarActivated(const TransformPositionPair& star) const
{
    // At the default threshold of 0.1, a star with seed 0.2 comes on once the material value
    // passes 0.5, and one with seed 0.8 once it passes 0.125.
    return lerpMaterialValue * star.randomSeed_Activate > starActivateMaterialValue;
}

void ConstellationStarLines::Redraw()
{
    for (const LinePair& pair : pairs)
    {
        engine::LineRenderer* renderer = pair.renderer.Get();
        const engine::Transform* a = pair.A.Get();
        const engine::Transform* b = pair.B.Get();
        if (!renderer || !a || !b || pair.lineIndex < 0)
            continue;
        // Grows the point list but does not shrink it, so several pairs can share a renderer:
        // index 4 uses points 4 and 5 and needs a count of 6.
        if (renderer->GetPositionCount() < pair.lineIndex + 2)
            renderer->SetPositionCount(pair.lineIndex + 2);
        renderer->SetPosition(pair.lineIndex, a->GetLocalPosition());
        renderer->SetPosition(pair.lineIndex + 1, b->GetLocalPosition());
        renderer->useWorldSpace = false;
    }
}

}  // namespace holms
