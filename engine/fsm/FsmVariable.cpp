/*
 * Logs the warning that FsmVariable's Get and Set give when asked for another kind.
 */
#include "engine/fsm/FsmVariable.h"

#include "engine/log/Log.h"

namespace engine
{
void FsmVariable::ReportKindMismatch(FsmVariableType wanted) const
{
    LogWarning("State-machine variable '" + name + "' holds " + std::string(EnumToName(type)) + ", not " +
               std::string(EnumToName(wanted)));
}

}  // namespace engine
