#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace holms
{
class CharacterAnimator;
class CharacterLookAhead;
class StageTimeDirection;
class TandemHandHoldPositioner;
}  // namespace holms

namespace holms::app
{
/// What the characters of a level show that no event of the game announces, noted as it happens for the
/// run's summary: the locomotion clip each character's animator shows (the stage-time layer that weighs
/// most), each locomotion direction, transition and custom locomotion a character walks past (or is
/// scrubbed back past), two characters taking each other's hands and letting go, and what a character
/// turns to look at instead of its path ahead.
///
/// `WatchScene` for each scene as it loads, `Look` once a frame; it keeps handles only.
class CharacterEvents
{
public:
    using Note = std::function<void(std::string)>;

    explicit CharacterEvents(Note note) : note(std::move(note)) {}
    CharacterEvents(const CharacterEvents&) = delete;
    CharacterEvents& operator=(const CharacterEvents&) = delete;

    void WatchScene(engine::Scene scene);
    void Look();

private:
    void LookAtHandsAndLooks();

    struct Watched
    {
        engine::Ref<CharacterAnimator> animator;
        std::string clip;
        /// Where the character stood on its spline at the last look; below 0 before the first.
        float offset = -1.0f;
    };

    struct WatchedHands
    {
        engine::Ref<TandemHandHoldPositioner> hands;
        bool held = false;
    };
    struct WatchedLook
    {
        engine::Ref<CharacterLookAhead> look;
        std::string at;
    };

    Note note;
    std::vector<Watched> characters;
    std::vector<WatchedHands> hands;
    std::vector<WatchedLook> looks;
    std::vector<engine::Ref<StageTimeDirection>> directions;
};

}  // namespace holms::app
