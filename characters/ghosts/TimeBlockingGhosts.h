#pragma once

#include <functional>
#include <vector>

#include "characters/ghosts/CharacterFading.h"
#include "characters/ghosts/CharacterGhost.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/game/CharacterIdentifier.h"

namespace holms
{
class StageTimeBlocker;

/// Makes time blocks visible: when the clock enters a block's soft zone, translucent ghosts of the
/// characters stay behind at that moment and fade as the clock presses on; they evaporate when the
/// clock returns to that moment or the block goes. Beyond the hard limits the live characters fade.
class TimeBlockingGhosts : public engine::Behaviour
{
public:
    struct GhostData
    {
        friend bool operator==(const GhostData& a, const GhostData& b)
        {
            return a.ghost.GetObjectId() == b.ghost.GetObjectId() && a.creationTime == b.creationTime;
        }

        engine::Ref<CharacterGhost> ghost;
        /// Stage seconds.
        float creationTime = 0.0f;
    };

    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void OnStageTimeBlockerStateChanged(StageTimeBlocker* blocker);
    void CheckToClearForwardsBlockers(float currentTime);
    void CheckToClearBackwardsBlockers(float currentTime);
    /// Evaporates and drops the ghosts whose creation time passes the test.
    void RemoveGhosts(std::vector<GhostData>& ghosts, const std::function<bool(float)>& checkTimeFunc);
    void MakeGhost(std::vector<GhostData>& ghosts, float stageTime);
    void UpdateWithStageTime(float stageTime);
    void UpdateGhostAlpha(float stageTime);
    /// Stage seconds beyond the hard limits; 0 inside them.
    float GetTimeOutsideBlock(float stageTime) const;

    template <class V>
    void Fields(V& v)
    {
        v("ghostLifetimeAlpha", ghostLifetimeAlpha);
        v("evaporation", evaporation);
        v("GhostScale", GhostScale);
        v("fadeActiveCharacters", fadeActiveCharacters);
        v("activeCharacterFade", activeCharacterFade);
        v("charIDs", charIDs);
    }

    /// Ghost alpha by stage seconds between the clock and the ghost's creation.
    engine::AnimationCurve ghostLifetimeAlpha = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.5f);
    CharacterGhost::EvaporationData evaporation;
    /// So a ghost does not flicker against the character it copies.
    float GhostScale = 1.01f;
    bool fadeActiveCharacters = true;
    /// Character fade by stage seconds outside the hard limits.
    engine::AnimationCurve activeCharacterFade = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    std::vector<CharacterIdentifier> charIDs{CharacterIdentifier::Odile, CharacterIdentifier::Cassor};
    std::vector<engine::Ref<CharacterFading>> characterFaders;
    std::vector<GhostData> forwardGhosts;
    std::vector<GhostData> backwardGhosts;

private:
    static float ForwardRatio(float time);
    static float BackwardRatio(float time);
};

}  // namespace holms
