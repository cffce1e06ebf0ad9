/*
 * Shows the name of the level selected on the map, listening to the selection event from Start
 * until OnDestroy.
 */
#include "flow/LevelSelectHolmCanvas.h"

#include "flow/GameLevelsInputController.h"
#include "flow/HolmData.h"
#include "flow/HolmReferenceObject.h"

namespace holms
{
void LevelSelectHolmCanvas::Start()
{
    GameLevelsInputController::OnSelectedNewLevelIndex.Add(this, &LevelSelectHolmCanvas::OnSelectionChanged);
}

void LevelSelectHolmCanvas::OnDestroy()
{
    GameLevelsInputController::OnSelectedNewLevelIndex.Remove(this,
                                                              &LevelSelectHolmCanvas::OnSelectionChanged);
}

void LevelSelectHolmCanvas::OnSelectionChanged(HolmReferenceObject*, HolmReferenceObject* selected)
{
    engine::Text* label = text.Get();
    if (!label)
        return;
    // No selection, or a selected object without level data, gives null, which blanks the label
    // instead of leaving the previous name.
    const HolmData* level = selected ? selected->holm.Get() : nullptr;
    label->SetText(level ? level->holmName : std::string());
}

}  // namespace holms
