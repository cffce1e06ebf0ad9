#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace holms
{
class HolmReferenceObject;

/// The map's previous, next and down buttons and the rules for moving between memories, which the
/// touch swipe and the island taps use too. Moving to another memory only changes the selection; the
/// map's input controller then sails the boat there.
class SequenceNavigation : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// Not from a snapshot; the next memory exists and is unlocked.
    static bool CanChooseNext(const HolmReferenceObject* selected);
    /// Not from a snapshot; a previous memory exists.
    static bool CanChoosePrev(const HolmReferenceObject* selected);
    static void SelectNextMemory(const HolmReferenceObject* selected);
    static void SelectPreviousMemory(const HolmReferenceObject* selected);
    static void TrySelectNext();
    static void TrySelectPrevious();
    static bool IsFinalSequenceSelected();
    /// The marker the matching move would select; null when it is not allowed or nothing is selected.
    static HolmReferenceObject* GetHolmForNextSequence();
    static HolmReferenceObject* GetHolmForPreviousSequence();

    void UpdateActiveButtons(HolmReferenceObject* selected);
    void OnClickNext() { TrySelectNext(); }
    void OnClickPrevious() { TrySelectPrevious(); }

    template <class V>
    void Fields(V& v)
    {
        v("prevButton", prevButton);
        v("nextButton", nextButton);
        v("downButton", downButton);
        v("prevHit", prevHit);
        v("nextHit", nextHit);
        v("downHit", downHit);
    }

    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> downButton;
    /// The graphics that take the buttons' pointer hits: each takes hits only while its button is
    /// interactable, so a switched-off button cannot be tapped through its touch area.
    engine::Ref<engine::Graphic> prevHit;
    engine::Ref<engine::Graphic> nextHit;
    engine::Ref<engine::Graphic> downHit;

private:
    static HolmReferenceObject* Selected();
    static HolmReferenceObject* NextFor(const HolmReferenceObject* selected);
    static HolmReferenceObject* PreviousFor(const HolmReferenceObject* selected);
    void UpdateForCurrentSelection();
    void OnSelectionChanged(HolmReferenceObject*, HolmReferenceObject* selected)
    {
        UpdateActiveButtons(selected);
    }
};

}  // namespace holms
