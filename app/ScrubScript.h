#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace holms::app
{
/// A script of stage-time speeds over frames, for driving a level without a player:
///
///     { "steps": [ { "frames": 600, "speed": 1 }, { "frames": 1, "speed": -1800 }, ... ] }
///
/// Each step plays its `frames` (a whole number, at least 1) at `speed` stage seconds per real second
/// (any finite number; negative scrubs back, a large one jumps). After the last step stage time holds
/// (speed 0). The steps together come to at most `kMaxFrames` frames, the longest run `holms` makes, and
/// the file is held to the content files' size cap.
class ScrubScript
{
public:
    struct Step
    {
        int frames = 0;
        float speed = 0.0f;
    };

    /// The script, or none with `error` saying what is wrong and where.
    static std::optional<ScrubScript> Parse(const std::string& text, std::string& error);
    /// Reads and parses a file; the error names the file.
    static std::optional<ScrubScript> Load(const std::string& path, std::string& error);

    /// The speed of a frame (counted from 0); 0 after the last step. Quick when asked frame after frame.
    float SpeedAtFrame(int frame) const;
    /// Frames of all steps together.
    int TotalFrames() const;

    std::vector<Step> steps;

private:
    /// The step of the last `SpeedAtFrame` answer, and its first frame (64 bits: frames are summed).
    mutable size_t cursorStep = 0;
    mutable int64_t cursorStart = 0;
};

}  // namespace holms::app
