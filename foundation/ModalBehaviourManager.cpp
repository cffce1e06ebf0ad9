/*
 * Drives a fixed list of behaviours through initialise, link and update while the application is
 * playing. Loading turns the stored component references into interface references, Start runs the
 * two set-up passes, and Update then calls the entries in list order. A flag per entry, shared by
 * all these steps, keeps a missing behaviour from being logged again every frame.
 */
#include "foundation/ModalBehaviourManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"

namespace holms
{
// An entry that is empty or doesn't implement the interface is kept as a null reference, so the
// indexes in the error messages match those of the stored list. The flags are sized with the list,
// one per entry.
void ModalBehaviourManager::OnAfterDeserialize()
{
    playModeBehaviours.clear();
    playModeBehaviours.reserve(playModeBehaviours_serialized.size());
    for (const engine::Ref<engine::Component>& entry : playModeBehaviours_serialized)
        playModeBehaviours.emplace_back(dynamic_cast<IPlayModeBehaviour*>(entry.Get()));
    reportedMissing.assign(playModeBehaviours.size(), false);
}

void ModalBehaviourManager::Start()
{
    if (!engine::Application::IsPlaying())
        return;
    reportedMissing.assign(playModeBehaviours.size(), false);
    const std::string& sceneName = GetGameObject()->GetScene().GetName();
    // Every entry is initialised before any is linked.
    for (size_t i = 0; i < playModeBehaviours.size(); ++i)
    {
        IPlayModeBehaviour* behaviour = playModeBehaviours[i].Get();
        if (!behaviour)
        {
            engine::LogErrorFormat(
                this, "ModalBehaviourManager({0}).PlayMode_Initialise(): Behaviour missing at index {1}",
                sceneName, i);
            // Start logs a missing entry in both passes, but the flag set here keeps the per-frame
            // update silent about it.
            reportedMissing[i] = true;
            continue;
        }
        behaviour->PlayMode_Initialise();
    }
    for (size_t i = 0; i < playModeBehaviours.size(); ++i)
    {
        IPlayModeBehaviour* behaviour = playModeBehaviours[i].Get();
        if (!behaviour)
        {
            engine::LogErrorFormat(
                this, "ModalBehaviourManager({0}).PlayMode_Link(): Behaviour missing at index {1}", sceneName,
                i);
            reportedMissing[i] = true;
            continue;
        }
        behaviour->PlayMode_Link();
    }
}

void ModalBehaviourManager::Update()
{
    if (engine::Application::IsPlaying())
        InternalPlayModeUpdate();
}

void ModalBehaviourManager::InternalPlayModeUpdate()
{
    // By index: the list is fixed after load, but an entry may be destroyed at any end of frame.
    for (size_t i = 0; i < playModeBehaviours.size(); ++i)
    {
        if (IPlayModeBehaviour* behaviour = playModeBehaviours[i].Get())
        {
            behaviour->PlayMode_Update();
            continue;
        }
        // Reached for an entry that is gone: one lost after Start is logged on the first frame
        // that finds it missing, then skipped quietly.
        if (i < reportedMissing.size() && !reportedMissing[i])
        {
            reportedMissing[i] = true;
            engine::LogErrorFormat(
                this, "ModalBehaviourManager({0}).PlayMode_Update(): Behaviour missing at index {1}",
                GetGameObject()->GetScene().GetName(), i);
        }
    }
}

}  // namespace holms
