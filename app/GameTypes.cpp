#include "app/GameTypes.h"

#include "foundation/FoundationTypes.h"

namespace holms::app
{
void RegisterGameTypes()
{
    // One call per game folder, added as the folders come: RegisterStageTimeTypes(); ...
    RegisterFoundationTypes();
}

}  // namespace holms::app
