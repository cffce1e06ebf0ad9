/*
 * Stores a raw controller pointer as a component handle, and logs an error when a non-null pointer
 * leaves that handle empty.
 */
#include "stagetime/controllers/StageTimeControllerRef.h"

#include "engine/log/Log.h"

namespace holms
{
StageTimeControllerRef::StageTimeControllerRef(IStageTimeController* controller) : component(controller)
{
    if (controller && !component.Get())
        engine::LogError("A stage-time controller passed by pointer must be a component; pass a shared_ptr");
}

}  // namespace holms
