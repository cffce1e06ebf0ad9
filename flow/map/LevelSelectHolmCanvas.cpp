/*
 * Keeps a text label in step with the map selection by listening to the controller's selection
 * event between Start and OnDestroy.
 */
#include "flow/map/LevelSelectHolmCanvas.h"

#include "flow/levels/HolmData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/HolmReferenceObject.h"

namespace holms
{
void LevelSelectHolmCanvas::Start()
{
    GameLevelsInputController::OnSelectedNewLevelIndex.Add(this, &LevelSelectHolmCanvas::OnSelectionChanged);
}

void LevelSelectHolmCanvas::OnDestroy()
{
    // The event is static and can outlive this object, so the handler must come off here.
    GameLevelsInputController::OnSelectedNewLevelIndex.Remove(this,
                                                              &LevelSelectHolmCanvas::OnSelectionChanged);
}

void LevelSelectHolmCanvas::OnSelectionChanged(HolmReferenceObject*, HolmReferenceObject* selected)
{
    engine::Text* label = text.Get();
    if (!label)
        return;
    // A null selection or a marker without level data empties the label, so the former name does
    // not linger.
    const HolmData* level = selected ? selected->holm.Get() : nullptr;
    label->SetText(level ? level->holmName : std::string());
}

}  // namespace holms
