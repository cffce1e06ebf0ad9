#include "app/GameTypes.h"

#include "characters/CharacterTypes.h"
#include "flow/FlowTypes.h"
#include "foundation/FoundationTypes.h"
#include "input/InputTypes.h"
#include "stagetime/StageTimeTypes.h"

namespace holms::app
{
void RegisterGameTypes()
{
    // One call per game folder, added as the folders come.
    RegisterFoundationTypes();
    RegisterCharacterTypes();
    RegisterStageTimeTypes();
    RegisterInputTypes();
    RegisterFlowTypes();
}

}  // namespace holms::app
