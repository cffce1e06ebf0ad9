#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

namespace engine
{
class AudioMixerGroup;
class AudioMixerSnapshot;

/// An exposed mixer parameter and its value (decibels for levels, hertz for cut-offs).
struct AudioMixerParameter
{
    std::string name;
    float value = 0.0f;

    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("value", value);
    }
};

/// A snapshot as content writes it: a name and the parameter values it holds.
struct AudioMixerSnapshotData
{
    std::string name;
    std::vector<AudioMixerParameter> values;

    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("values", values);
    }
};

/// The audio mixer stand-in: exposed float parameters, groups and snapshots, as content (a data asset)
/// or built in code. It records what the game asks of it.
///
/// A parameter reads, in this order: the value the game set (`SetFloat`) until it is cleared; else the
/// blend of the snapshots last asked for (`TransitionToSnapshots`), weighted over the snapshots that
/// hold the parameter; else its default. Transitions take effect at once: the stand-in does not run the
/// transition time, it only records it.
class AudioMixer : public DataAsset
{
public:
    AudioMixer();
    ~AudioMixer() override;

    /// Adds (or redefines) an exposed parameter with its default value.
    void AddExposedParameter(const std::string& parameter, float defaultValue);
    bool HasExposedParameter(const std::string& parameter) const;
    /// The current value; false (and `value` untouched) when the parameter is not exposed.
    bool GetFloat(const std::string& parameter, float& value) const;
    /// Overrides the parameter; false when it is not exposed.
    bool SetFloat(const std::string& parameter, float value);
    /// Gives the parameter back to the snapshots; false when it is not exposed.
    bool ClearFloat(const std::string& parameter);
    /// The game has set the parameter and not cleared it.
    bool IsOverridden(const std::string& parameter) const;

    /// A snapshot of that name, else a group of that name (as `FindSnapshot`, `FindGroup`).
    Object* FindPart(const std::string& name) override;

    /// The group of that name, made on first asking when the content lists it; null otherwise.
    AudioMixerGroup* FindGroup(const std::string& groupName);
    AudioMixerGroup* AddGroup(const std::string& groupName);
    /// The snapshot of that name, made on first asking when the content lists it; null otherwise.
    AudioMixerSnapshot* FindSnapshot(const std::string& snapshotName);
    AudioMixerSnapshot* AddSnapshot(const std::string& snapshotName);

    /// Blends to the snapshots with these weights (not normalised). Lists of different lengths are
    /// refused with a logged error; an empty list blends to nothing (the defaults).
    void TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshots,
                               const std::vector<float>& weights, float timeToReach);

    /// What the last accepted `TransitionToSnapshots` asked for, and how many calls were accepted.
    const std::vector<Ref<AudioMixerSnapshot>>& GetBlendSnapshots() const { return blendSnapshots; }
    const std::vector<float>& GetBlendWeights() const { return blendWeights; }
    float GetLastTransitionTime() const { return lastTransitionTime; }
    int GetTransitionCount() const { return transitionCount; }

    template <class V>
    void Fields(V& v)
    {
        v("exposedParameters", exposedParameters);
        v("groups", groups);
        v("snapshots", snapshots);
    }

    /// Parameters with their defaults.
    std::vector<AudioMixerParameter> exposedParameters;
    /// Names of the groups.
    std::vector<std::string> groups;
    std::vector<AudioMixerSnapshotData> snapshots;

private:
    const AudioMixerParameter* FindParameter(const std::string& parameter) const;

    std::vector<AudioMixerParameter> overrides;
    std::vector<std::unique_ptr<AudioMixerGroup>> groupObjects;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshotObjects;
    std::vector<Ref<AudioMixerSnapshot>> blendSnapshots;
    std::vector<float> blendWeights;
    float lastTransitionTime = 0.0f;
    int transitionCount = 0;
};

}  // namespace engine
