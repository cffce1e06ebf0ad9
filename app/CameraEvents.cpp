/*
 * Turns per-frame polling into notes: each look compares what the scene shows now with what the
 * last look remembered, and only a difference goes to the callback. The letterbox state is one
 * number, the timeline's shot is a name, and the mixed shots and deltas are lists of handles
 * matched by object. Destroyed objects are dropped from those lists before they are compared, so
 * they go without a note.
 */
#include "app/CameraEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "camera/director/CameraController.h"
#include "camera/shots/ICameraShotProvider.h"
#include "camera/shots/TimelineCameraSnapshots.h"
#include "engine/content/EnumNames.h"
#include "engine/core/GameObject.h"
#include "flow/levels/LetterboxHelper.h"

namespace holms::app
{
namespace
{
// Below this share of the mix a shot or a delta shows nothing one could see (an eased weight only
// approaches 0).
constexpr float kSeen = 0.01f;

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item)
{
    return std::any_of(list.begin(), list.end(),
                       [item](const engine::Ref<T>& each) { return each.Get() == item; });
}
}  // namespace

void CameraEvents::Look()
{
    LookAtTheLetterbox();
    LookAtTheDirector();
}

void CameraEvents::LookAtTheLetterbox()
{
    const LetterboxHelper* bars = LetterboxHelper::instance();
    const int state = bars ? static_cast<int>(bars->state) : 0;
    if (state == letterbox)
        return;
    // Stored before the check for missing bars, so bars that vanish with their scene reset the
    // state to 0 silently, and later ones are compared with that.
    letterbox = state;
    // The bars go with the scene that holds them, in whatever state they were.
    if (!bars)
        return;
    if (bars->state == LetterboxHelper::LetterboxState::In)
        note("letterbox slides in");
    else if (bars->state == LetterboxHelper::LetterboxState::Out)
        note("letterbox slides out");
}

void CameraEvents::LookAtTheDirector()
{
    CameraController* now = CameraController::instance();
    // What was remembered belongs to the old director. Clearing it lets the new one's shots and
    // deltas be noted as new, without "leaves" or "weighs out" notes for the old.
    if (now != director.Get())
    {
        director.Reset(now);
        timelineShot.clear();
        taking.clear();
        weighing.clear();
    }
    if (!now)
        return;

    if (TimelineCameraSnapshots* timeline = TimelineCameraSnapshots::GetInstance(TimeType::StageTime))
    {
        const CameraShot* best = nullptr;
        float most = 0.0f;
        for (const CameraShot& shot : timeline->shots.shots)
        {
            const float share = timeline->GetShotWeight(shot.uniqueID);
            // Strictly greater, starting from 0: of two shots at 0.5 the first stays, and if no
            // shot has weight `best` is null and the last name is kept, so coming back to that
            // shot is not noted again.
            if (share > most)
            {
                most = share;
                best = &shot;
            }
        }
        if (best && best->name != timelineShot)
        {
            timelineShot = best->name;
            note("camera's timeline shot: " + timelineShot);
        }
    }

    std::erase_if(taking, [](const engine::Ref<ICameraShotProvider>& each) { return !each; });
    for (const engine::Ref<ICameraShotProvider>& entry : now->shotProviders)
    {
        ICameraShotProvider* provider = entry.Get();
        if (!provider)
            continue;
        CameraShot::SnapShot shot;
        float weight = 0.0f;
        const bool answers = provider->GetActiveShotWeight(shot, weight);
        // The provider's own weight is scaled by its layer's: 0.5 on a layer of 0.01 gives 0.005,
        // below `kSeen`, so it counts as unseen.
        const bool seen = answers && weight * now->priorities.Get(provider->priority()) > kSeen;
        const bool was = Holds(taking, provider);
        if (seen == was)
            continue;
        const std::string what =
            provider->name() + " (" + std::string(engine::EnumToName(provider->priority())) + ")";
        note(seen ? "camera takes " + what : "camera leaves " + what);
        if (seen)
            taking.emplace_back(provider);
        else
            std::erase_if(taking, [provider](const engine::Ref<ICameraShotProvider>& each)
                          { return each.Get() == provider; });
    }

    // The "weighs out" loop below goes through each remembered handle to its game object, so dead
    // ones must be gone first.
    std::erase_if(weighing, [](const engine::Ref<ApplyCameraDeltaSettings>& each) { return !each; });
    std::vector<engine::Ref<ApplyCameraDeltaSettings>> weighs;
    for (const engine::Ref<ApplyCameraDeltaSettings>& entry : ApplyCameraDeltaSettings::activeDeltas())
    {
        // Compared by size, since a delta may weigh in negatively: -0.5 counts as much as 0.5.
        if (const ApplyCameraDeltaSettings* delta = entry.Get(); delta && std::fabs(delta->weight) > kSeen)
            weighs.push_back(entry);
    }
    for (const engine::Ref<ApplyCameraDeltaSettings>& entry : weighs)
    {
        if (!Holds(weighing, entry.Get()))
            note("camera delta " + entry->GetGameObject()->GetName() + " weighs in");
    }
    for (const engine::Ref<ApplyCameraDeltaSettings>& entry : weighing)
    {
        if (!Holds(weighs, entry.Get()))
            note("camera delta " + entry->GetGameObject()->GetName() + " weighs out");
    }
    // Replaced only after both loops, which need the old list and the new one side by side.
    weighing = std::move(weighs);
}

}  // namespace holms::app
