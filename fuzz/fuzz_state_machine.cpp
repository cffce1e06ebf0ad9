// State-machine files: the input is the stored fields of a `StateMachine` component (its states, actions,
// transitions and variables), put on an object of a scene of its own beside a second object for the
// actions to aim at. The game loads and plays it, sending it every event its transitions name.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneQueries.h"
#include "engine/fsm/StateMachine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    holms::fuzz::QuietLog();
    const std::filesystem::path content = holms::fuzz::ScratchFolder() / "content";
    const std::string scene =
        R"({"objects": [{"id": 1, "name": "Machine", "components": [)"
        R"({"type": "StateMachine", "id": 2, "fields": )" +
        std::string(holms::fuzz::AsText(data, size)) +
        R"(}]}, {"id": 3, "name": "Target", "children": [{"id": 4, "name": "Child"}]}]})";
    holms::fuzz::WriteFile(content / "scenes" / "Fuzz.scene.json", scene);
    if (holms::fuzz::CheckAndStartWorld(content, "Fuzz"))
    {
        holms::fuzz::RunFrames(2);
        std::vector<std::string> events = {"FINISHED", "GAME_PAUSED", "GAME_RESUMED", "Act1"};
        for (engine::StateMachine* machine : engine::FindComponentsInLoadedScenes<engine::StateMachine>())
        {
            for (const engine::FsmState& state : machine->GetStates())
                for (const engine::FsmTransition& transition : state.transitions)
                    events.push_back(transition.eventName);
        }
        // A few dozen events are plenty: each moves the machine at most once.
        if (events.size() > 64)
            events.resize(64);
        for (const std::string& event : events)
        {
            engine::StateMachine::BroadcastEvent(event);
            holms::fuzz::RunFrames(1);
        }
    }
    engine::Engine::Reset();
    return 0;
}
