#include "app/GameTypes.h"

namespace holms::app
{
void RegisterGameTypes()
{
    // One call per game folder, added as the folders come: RegisterStageTimeTypes(); ...
}

}  // namespace holms::app
