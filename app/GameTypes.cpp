#include "app/GameTypes.h"

#include "splines/SplineTypes.h"

namespace holms::app
{
void RegisterGameTypes()
{
    // One call per game folder, added as the folders come: RegisterStageTimeTypes(); ...
    RegisterSplineTypes();
}

}  // namespace holms::app
