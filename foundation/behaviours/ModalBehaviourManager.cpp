#include "foundation/behaviours/ModalBehaviourManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogFormat.h"

namespace holms
{
void ModalBehaviourManager::OnAfterDeserialize()
{
    playModeBehaviours.clear();
    playModeBehaviours.reserve(playModeBehaviours_serialized.size());
    for (const engine::Ref<engine::Component>& entry : playModeBehaviours_serialized)
        playModeBehaviours.emplace_back(dynamic_cast<IPlayModeBehaviour*>(entry.Get()));
    reportedMissing.assign(playModeBehaviours.size(), false);
    updated.valid = false;
}

void ModalBehaviourManager::Start()
{
    if (!engine::Application::IsPlaying())
        return;
    reportedMissing.assign(playModeBehaviours.size(), false);
    updated.valid = false;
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

bool ModalBehaviourManager::UpdatedEntries::IsCurrent(size_t entries) const
{
    return valid && size == entries && removals == engine::Object::GetRemovedCount() &&
           version == IPlayModeBehaviour::GetPlayModeUpdateVersion();
}

void ModalBehaviourManager::TakeUpdatedEntries()
{
    updated.indices.clear();
    for (size_t i = 0; i < playModeBehaviours.size(); ++i)
    {
        const IPlayModeBehaviour* behaviour = playModeBehaviours[i].Get();
        // A lost entry stays listed until it has been reported; a reported one stays lost (handles
        // never come back), so there is nothing more to do for it.
        const bool reported = i < reportedMissing.size() && reportedMissing[i];
        if (behaviour ? !behaviour->PlayMode_UpdateIsIdle() : !reported)
            updated.indices.push_back(i);
    }
    updated.size = playModeBehaviours.size();
    updated.removals = engine::Object::GetRemovedCount();
    updated.version = IPlayModeBehaviour::GetPlayModeUpdateVersion();
    updated.valid = true;
}

void ModalBehaviourManager::InternalPlayModeUpdate()
{
    if (!updated.IsCurrent(playModeBehaviours.size()))
        TakeUpdatedEntries();
    // Entries whose update would do nothing are passed by while the list of the others holds: nothing
    // torn down and no entry's update changed since it was taken. From the moment either happens (an
    // update can destroy an entry or switch one on) every further entry of this frame is visited.
    bool skipping = true;
    size_t next = 0;
    // By index: the list is fixed after load, but an entry may be destroyed at any end of frame.
    for (size_t i = 0; i < playModeBehaviours.size(); ++i)
    {
        if (skipping && updated.IsCurrent(playModeBehaviours.size()))
        {
            if (next == updated.indices.size())
                break;
            i = updated.indices[next++];
        }
        else
        {
            skipping = false;
        }
        if (IPlayModeBehaviour* behaviour = playModeBehaviours[i].Get())
        {
            behaviour->PlayMode_Update();
            continue;
        }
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
