#include "app/GameTypes.h"

#include "characters/CharacterTypes.h"
#include "foundation/FoundationTypes.h"
#include "splines/SplineTypes.h"
#include "stagetime/StageTimeTypes.h"

namespace holms::app
{
void RegisterGameTypes()
{
    // One call per game folder, added as the folders come.
    RegisterFoundationTypes();
    RegisterCharacterTypes();
    RegisterSplineTypes();
    RegisterStageTimeTypes();
}

}  // namespace holms::app
