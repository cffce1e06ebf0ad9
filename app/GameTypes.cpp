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
    RegisterSplineTypes();
    RegisterCharacterTypes();
    RegisterStageTimeTypes();
}

}  // namespace holms::app
