#pragma once

#include <string>
#include <vector>

namespace engine
{
class StateMachine;
}

namespace flowtest
{
/// A state machine (on a new object of the active scene) with one state per name it listens to, reached
/// from any state by that name; entering a state appends the name to `heard`, so the broadcasts the
/// machine heard can be read back in order.
engine::StateMachine* MakeBroadcastRecorder(const std::vector<std::string>& names,
                                            std::vector<std::string>& heard);

}  // namespace flowtest
