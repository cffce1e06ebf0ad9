#include "app/ScrubScript.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "app/Options.h"
#include "engine/content/TextFile.h"
#include "engine/json/Json.h"

namespace holms::app
{
namespace
{
// Long enough for any script a person writes; keeps a hostile file from asking for billions of frames.
constexpr int kMaxStepFrames = kMaxFrames;
constexpr size_t kMaxSteps = 100'000;
}  // namespace

std::optional<ScrubScript> ScrubScript::Parse(const std::string& text, std::string& error)
{
    // Read by the engine's parser, which holds every document to the same depth and size limits.
    engine::Json document;
    std::string parseError;
    if (!engine::ParseJson(text, document, &parseError))
    {
        error = "not valid JSON: " + parseError;
        return std::nullopt;
    }
    const auto found = document.is_object() ? document.find("steps") : document.end();
    if (!document.is_object() || found == document.end() || !found->is_array())
    {
        error = "expected an object with a \"steps\" array";
        return std::nullopt;
    }
    const engine::Json& list = *found;
    if (list.size() > kMaxSteps)
    {
        error = fmt::format("too many steps ({}; at most {})", list.size(), kMaxSteps);
        return std::nullopt;
    }
    ScrubScript script;
    int64_t total = 0;
    for (size_t i = 0; i < list.size(); ++i)
    {
        const engine::Json& entry = list[i];
        if (!entry.is_object())
        {
            error = fmt::format("steps[{}]: expected an object with \"frames\" and \"speed\"", i);
            return std::nullopt;
        }
        for (const auto& [key, value] : entry.items())
        {
            if (key != "frames" && key != "speed")
            {
                error = fmt::format("steps[{}]: unknown member \"{}\"", i, key);
                return std::nullopt;
            }
        }
        const auto frames = entry.find("frames");
        if (frames == entry.end() || !frames->is_number_integer() || frames->get<int64_t>() < 1 ||
            frames->get<int64_t>() > kMaxStepFrames)
        {
            error = fmt::format("steps[{}].frames: expected a whole number from 1 to {}", i, kMaxStepFrames);
            return std::nullopt;
        }
        const auto speed = entry.find("speed");
        if (speed == entry.end() || !speed->is_number() || !std::isfinite(speed->get<double>()) ||
            std::fabs(speed->get<double>()) > std::numeric_limits<float>::max())
        {
            error = fmt::format("steps[{}].speed: expected a finite number", i);
            return std::nullopt;
        }
        total += frames->get<int64_t>();
        // A run is held to the same length whichever way it is asked for.
        if (total > kMaxFrames)
        {
            error = fmt::format("steps[{}]: the steps come to more than {} frames", i, kMaxFrames);
            return std::nullopt;
        }
        script.steps.push_back(Step{static_cast<int>(frames->get<int64_t>()), speed->get<float>()});
    }
    return script;
}

std::optional<ScrubScript> ScrubScript::Load(const std::string& path, std::string& error)
{
    // Held to the content files' size cap: a device or a huge file would otherwise be read whole.
    std::string text;
    std::string readError;
    if (!engine::ReadTextFile(path, text, readError))
    {
        error = fmt::format("{}: cannot be read: {}", path, readError);
        return std::nullopt;
    }
    std::optional<ScrubScript> script = Parse(text, error);
    if (!script)
        error = fmt::format("{}: {}", path, error);
    return script;
}

float ScrubScript::SpeedAtFrame(int frame) const
{
    // A run asks frame after frame: going on from the step of the last answer keeps a long script over a
    // long run linear (a walk from the first step each frame took 100,000 steps times 10,000,000 frames).
    if (cursorStep > steps.size() || frame < cursorStart)
    {
        cursorStep = 0;
        cursorStart = 0;
    }
    while (cursorStep < steps.size())
    {
        const Step& step = steps[cursorStep];
        if (frame < cursorStart + step.frames)
            return step.speed;
        cursorStart += step.frames;
        ++cursorStep;
    }
    return 0.0f;
}

int ScrubScript::TotalFrames() const
{
    int64_t total = 0;
    for (const Step& step : steps)
        total += step.frames;
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace holms::app
