#pragma once

// Test helpers: a behaviour that records every lifecycle call it receives.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace coretest
{
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

inline void Record(const std::string& entry)
{
    Calls().push_back(entry);
}

/// Calls recorded since the last `TakeCalls`, then forgets them.
inline std::vector<std::string> TakeCalls()
{
    return std::exchange(Calls(), {});
}

/// Records "<label>.<Handler>" for every lifecycle call but the fixed step.
class Recorder : public engine::Behaviour
{
public:
    explicit Recorder(std::string recorderLabel = "R") : label(std::move(recorderLabel)) {}

    void Awake() override { Record(label + ".Awake"); }
    void OnEnable() override { Record(label + ".OnEnable"); }
    void Start() override { Record(label + ".Start"); }
    void Update() override { Record(label + ".Update"); }
    void LateUpdate() override { Record(label + ".LateUpdate"); }
    void OnDisable() override { Record(label + ".OnDisable"); }
    void OnDestroy() override { Record(label + ".OnDestroy"); }

    std::string label;
};

/// A recorder that records fixed steps too.
class FixedRecorder : public Recorder
{
public:
    using Recorder::Recorder;
    void FixedUpdate() override { Record(label + ".FixedUpdate"); }
};

/// Records "<label>.Update" only; joins no other phase.
class UpdateRecorder : public engine::Behaviour
{
public:
    explicit UpdateRecorder(std::string recorderLabel) : label(std::move(recorderLabel)) {}
    void Update() override { Record(label + ".Update"); }

    std::string label;
};

}  // namespace coretest
