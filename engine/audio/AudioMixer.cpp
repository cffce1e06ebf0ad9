/*
 * Answers parameter reads by falling through overrides, then a weighted blend of snapshots, then
 * the default. Setting and clearing a value touch only the overrides, so the layers beneath show
 * again once it is cleared. Groups and snapshots are listed as data and turned into objects on
 * first lookup; the mixer owns those objects and returns the same pointer on later calls. A
 * transition just replaces the blend lists, which the next read picks up.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/log/LogFormat.h"

namespace engine
{
namespace
{
template <class T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& list, const std::string& name)
{
    for (const auto& item : list)
    {
        if (item->GetName() == name)
            return item.get();
    }
    return nullptr;
}
}  // namespace

// Defined here, where the group and snapshot types are complete, because the `unique_ptr` members
// need that to destroy them.
AudioMixer::AudioMixer() = default;
AudioMixer::~AudioMixer() = default;

void AudioMixer::AddExposedParameter(const std::string& parameter, float defaultValue)
{
    for (AudioMixerParameter& existing : exposedParameters)
    {
        if (existing.name == parameter)
        {
            // Only the default changes: an override or a blended snapshot value still wins on the
            // next read.
            existing.value = defaultValue;
            return;
        }
    }
    exposedParameters.push_back({parameter, defaultValue});
}

bool AudioMixer::HasExposedParameter(const std::string& parameter) const
{
    return FindParameter(parameter) != nullptr;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const
{
    const AudioMixerParameter* exposed = FindParameter(parameter);
    if (!exposed)
        return false;
    for (const AudioMixerParameter& set : overrides)
    {
        if (set.name == parameter)
        {
            value = set.value;
            return true;
        }
    }
    // Snapshots holding -20 and 0 with weights 1 and 3 give (-20 * 1 + 0 * 3) / 4 = -5.
    float weighted = 0.0f;
    float totalWeight = 0.0f;
    for (size_t i = 0; i < blendSnapshots.size(); ++i)
    {
        const AudioMixerSnapshot* snapshot = blendSnapshots[i].Get();
        if (!snapshot)
            continue;
        const auto held = snapshot->values.find(parameter);
        // A snapshot without the parameter adds no weight either, so it does not pull the result
        // towards 0.
        if (held == snapshot->values.end())
            continue;
        weighted += held->second * blendWeights[i];
        totalWeight += blendWeights[i];
    }
    // With no weight gathered the default stands, which also avoids dividing by zero.
    value = totalWeight > 0.0f ? weighted / totalWeight : exposed->value;
    return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value)
{
    if (!FindParameter(parameter))
        return false;
    for (AudioMixerParameter& set : overrides)
    {
        if (set.name == parameter)
        {
            set.value = value;
            return true;
        }
    }
    overrides.push_back({parameter, value});
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter)
{
    if (!FindParameter(parameter))
        return false;
    // Succeeds for an exposed parameter even when there was no override to remove.
    std::erase_if(overrides, [&](const AudioMixerParameter& set) { return set.name == parameter; });
    return true;
}

bool AudioMixer::IsOverridden(const std::string& parameter) const
{
    return std::any_of(overrides.begin(), overrides.end(),
                       [&](const AudioMixerParameter& set) { return set.name == parameter; });
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& groupName)
{
    if (AudioMixerGroup* made = FindNamed(groupObjects, groupName))
        return made;
    if (std::find(groups.begin(), groups.end(), groupName) == groups.end())
        return nullptr;
    // The list holds pointers, so growing it does not move groups already handed out.
    groupObjects.push_back(std::make_unique<AudioMixerGroup>(groupName, this));
    return groupObjects.back().get();
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& groupName)
{
    // The name must be listed first, since `FindGroup` makes objects only for listed names.
    if (std::find(groups.begin(), groups.end(), groupName) == groups.end())
        groups.push_back(groupName);
    return FindGroup(groupName);
}

const Asset* AudioMixerSnapshot::GetOwnerAsset() const
{
    return audioMixer;
}

const Asset* AudioMixerGroup::GetOwnerAsset() const
{
    return GetAudioMixer();
}

Object* AudioMixer::FindPart(const std::string& name)
{
    // A snapshot hides a group of the same name.
    if (AudioMixerSnapshot* snapshot = FindSnapshot(name))
        return snapshot;
    return FindGroup(name);
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& snapshotName)
{
    if (AudioMixerSnapshot* made = FindNamed(snapshotObjects, snapshotName))
        return made;
    for (const AudioMixerSnapshotData& data : snapshots)
    {
        if (data.name != snapshotName)
            continue;
        auto snapshot = std::make_unique<AudioMixerSnapshot>(snapshotName, this);
        // Values are copied once, when the object is made; if a name is listed twice, the later
        // value wins.
        for (const AudioMixerParameter& value : data.values)
            snapshot->values[value.name] = value.value;
        snapshotObjects.push_back(std::move(snapshot));
        return snapshotObjects.back().get();
    }
    return nullptr;
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(const std::string& snapshotName)
{
    if (AudioMixerSnapshot* existing = FindSnapshot(snapshotName))
        return existing;
    // The new snapshot starts empty, and values set on the object afterwards are not written back
    // to `snapshots`.
    snapshots.push_back({snapshotName, {}});
    return FindSnapshot(snapshotName);
}

void AudioMixer::TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshotList,
                                       const std::vector<float>& weights, float timeToReach)
{
    // `GetFloat` walks both lists with one index, so they must match in length; a refused call
    // leaves the earlier blend in place.
    if (snapshotList.size() != weights.size())
    {
        LogErrorFormat(this, "AudioMixer.TransitionToSnapshots: {0} snapshots but {1} weights",
                       static_cast<int>(snapshotList.size()), static_cast<int>(weights.size()));
        return;
    }
    blendSnapshots.assign(snapshotList.begin(), snapshotList.end());
    blendWeights = weights;
    lastTransitionTime = timeToReach;
    ++transitionCount;
}

const AudioMixerParameter* AudioMixer::FindParameter(const std::string& parameter) const
{
    for (const AudioMixerParameter& exposed : exposedParameters)
    {
        if (exposed.name == parameter)
            return &exposed;
    }
    return nullptr;
}

}  // namespace engine
