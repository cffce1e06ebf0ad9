/*
 * Passes commands for a whole cluster on to its star pairs, whose position in `stars` is the
 * level's index. Empty entries are skipped but keep their place, so the later pairs still match
 * their levels. Collapse and rotation can also be driven through fields, which `Update` reads each
 * time it runs.
 */
#include "flow/constellation/HolmStarClusterGroup.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"
#include "flow/constellation/HolmStarOrbitingPair.h"

namespace holms
{
void HolmStarClusterGroup::Start()
{
    SetRotating(isRotating);
}

void HolmStarClusterGroup::Update()
{
    if (collapse)
    {
        Collapse();
        collapse = false;
    }
    // Outside play the author sees the pairs spread as the game will spread them.
    if (!engine::Application::IsPlaying())
        ConfigureStartRotation(startingRotation);
    // Applied again on every update so that a change to the field takes effect. A direct
    // `SetRotating` call that differs from the field therefore lasts only until the next update.
    SetRotating(isRotating);
}

void HolmStarClusterGroup::InitialiseConstellationStates(int32_t numCompleted)
{
    for (size_t i = 0; i < stars.size(); ++i)
    {
        if (HolmStarOrbitingPair* pair = stars[i].Get())
            pair->currentState(static_cast<int32_t>(i) < numCompleted
                                   ? HolmStarOrbitingPair::StarState::PreviouslyDone
                                   : HolmStarOrbitingPair::StarState::Undiscovered);
    }
}

void HolmStarClusterGroup::TriggerMemoryObject(int32_t whichIndex)
{
    engine::LogMessageFormat("{0}.TriggerMemoryObject({1})", GetGameObject()->GetName(), whichIndex);
    // The negative test comes first, because a negative index cast to `size_t` would turn into a
    // huge number.
    if (whichIndex < 0 || static_cast<size_t>(whichIndex) >= stars.size())
    {
        engine::LogErrorFormat(this, "{0} has no star for the level at {1}: nothing is revealed",
                               GetGameObject()->GetName(), whichIndex);
        return;
    }
    HolmStarOrbitingPair* pair = stars[static_cast<size_t>(whichIndex)].Get();
    if (!pair)
        return;
    // With six stars, index 5 is the last and takes the quick reveal, while 0 to 4 take the normal
    // one.
    const bool last = static_cast<size_t>(whichIndex) + 1 >= stars.size();
    pair->currentState(last ? HolmStarOrbitingPair::StarState::Revealing_Quick
                            : HolmStarOrbitingPair::StarState::Revealing);
}

void HolmStarClusterGroup::SetCameraFocused(bool focused)
{
    if (focused)
        ConfigureStartRotation(startingRotation);
    for (const engine::Ref<HolmStarOrbitingPair>& entry : stars)
    {
        if (HolmStarOrbitingPair* pair = entry.Get())
            pair->SetFocused(focused);
    }
}

void HolmStarClusterGroup::Collapse()
{
    for (const engine::Ref<HolmStarOrbitingPair>& entry : stars)
    {
        if (HolmStarOrbitingPair* pair = entry.Get())
            pair->Collapse(collapseAnim);
    }
}

void HolmStarClusterGroup::SetRotating(bool rotating)
{
    for (const engine::Ref<HolmStarOrbitingPair>& entry : stars)
    {
        if (HolmStarOrbitingPair* pair = entry.Get())
            pair->rotationEnabled(rotating);
    }
}

// Four stars and a `rotation` of 10 give 10, 100, 190 and 280 degrees. With no stars the loop body
// does not run, so the zero count is not divided by.
void HolmStarClusterGroup::ConfigureStartRotation(float rotation)
{
    const float count = static_cast<float>(stars.size());
    for (size_t i = 0; i < stars.size(); ++i)
    {
        if (HolmStarOrbitingPair* pair = stars[i].Get())
            pair->SetRotation(360.0f / count * static_cast<float>(i) + rotation);
    }
}

}  // namespace holms
