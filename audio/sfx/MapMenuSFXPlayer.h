#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace holms
{
class HolmReferenceObject;

/// The map's navigation and selection sounds. Plain selection sounds wait for the end of the frame, so
/// that a memory change in the same frame plays its own sound instead; the first selection after a map
/// intro is silent.
class MapMenuSFXPlayer : public engine::Behaviour
{
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("navigateHolm", navigateHolm);
        v("navigateSequence", navigateSequence);
        v("navigateSnapshot", navigateSnapshot);
        v("navigateAwaySnapshot", navigateAwaySnapshot);
        v("submitSnapshot", submitSnapshot);
        v("submitHolm", submitHolm);
    }

    std::string navigateHolm;
    std::string navigateSequence;
    std::string navigateSnapshot;
    std::string navigateAwaySnapshot;
    std::string submitSnapshot;
    std::string submitHolm;
    bool moveToHolm = false;
    bool moveToSequence = false;
    bool isFirstFrame = true;
    bool supressSelectionForIntroAnim = false;

private:
    void OnSelectionChanged(HolmReferenceObject* previous, HolmReferenceObject* selected);
    void OnFlip(HolmReferenceObject*) { moveToSequence = true; }
    void OnEnteredHolm(HolmReferenceObject* marker);
    void OnMapIntroWillPlay() { supressSelectionForIntroAnim = true; }
    void EndOfFrame();
    engine::Routine EveryEndOfFrame();
};

}  // namespace holms
