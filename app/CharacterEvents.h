#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace holms
{
class CharacterAnimator;
class StageTimeDirection;
}  // namespace holms

namespace holms::app
{
/// What the characters of a level show that no event of the game announces, noted as it happens for the
/// run's summary: the locomotion clip each character's animator shows (the stage-time layer that weighs
/// most), and each locomotion direction, transition and custom locomotion a character walks past (or is
/// scrubbed back past).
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
    struct Watched
    {
        engine::Ref<CharacterAnimator> animator;
        std::string clip;
        /// Where the character stood on its spline at the last look; below 0 before the first.
        float offset = -1.0f;
    };

    Note note;
    std::vector<Watched> characters;
    std::vector<engine::Ref<StageTimeDirection>> directions;
};

}  // namespace holms::app
