/*
 * Turns the names given for a run into scripts, folders, messages and an open trace. The name
 * `kStandardStream` selects the caller's stream instead of a file, both for the two script loaders
 * and for `TraceOutput`. Problems come back as text or as a false result, which leaves the caller
 * to decide whether the run goes on. A trace is opened, written through its stream and then
 * closed, and the result of the close tells whether the writing succeeded.
 */
#include "app/RunFiles.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "app/Options.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/SceneLoader.h"

namespace holms::app
{
namespace
{
/// A script read from standard input is held to the size a content file may have, like a file.
constexpr size_t kMaxStandardInputBytes = size_t{64} << 20;

// On failure `text` still holds what was read so far; both callers drop it.
bool ReadStandardInput(std::istream& in, std::string& text, std::string& error)
{
    text.clear();
    char buffer[1 << 16];
    // The last block is usually shorter than the buffer, which makes `read` fail although bytes
    // arrived. `gcount` keeps that block, and the next read brings nothing and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > kMaxStandardInputBytes)
        {
            error = fmt::format("more than {} bytes", kMaxStandardInputBytes);
            return false;
        }
    }
    return true;
}

/// The number of single-character edits that turn one name into the other.
size_t EditDistance(std::string_view a, std::string_view b)
{
    // One row of the distance table is enough: before each pass `row[j]` is the distance from the
    // first i - 1 characters of `a` to the first j of `b`. Letter case costs nothing, so "Cave1"
    // and "cave2" are 1 apart.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
    {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
        {
            // The old value is saved before it is overwritten, because the next column needs it as
            // its diagonal.
            const size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::filesystem::path ShippedInputFor(const std::filesystem::path& content, const std::string& scene)
{
    if (content.empty() || scene.empty())
        return {};
    std::filesystem::path path = content / "input" / (scene + ".input.json");
    // With an error code the query does not throw, and a path that cannot be examined counts as no
    // script.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : std::filesystem::path();
}

std::optional<engine::InputScript> LoadInputScript(const std::string& file, std::istream& in,
                                                   std::string& error)
{
    engine::InputScript script;
    engine::FieldErrors errors;
    if (file == kStandardStream)
    {
        std::string text;
        std::string why;
        if (!ReadStandardInput(in, text, why))
        {
            error = "standard input: cannot be read: " + why;
            return std::nullopt;
        }
        // A failed parse falls through to the message shared with files, which lists everything
        // gathered in `errors`.
        if (engine::InputScript::Parse(text, script, errors))
            return script;
    }
    else if (engine::InputScript::Load(file, script, errors))
        return script;
    error = fmt::format("{}: the input script does not read:\n{}",
                        file == kStandardStream ? "standard input" : file, errors.ToString());
    return std::nullopt;
}

std::optional<ScrubScript> LoadScrubScript(const std::string& file, std::istream& in, std::string& error)
{
    if (file != kStandardStream)
        return ScrubScript::Load(file, error);
    std::string text;
    std::string why;
    if (!ReadStandardInput(in, text, why))
    {
        error = "standard input: cannot be read: " + why;
        return std::nullopt;
    }
    std::optional<ScrubScript> script = ScrubScript::Parse(text, error);
    // Parsing has no file name to report, so the source is put in front here.
    if (!script)
        error = "standard input: " + error;
    return script;
}

std::string MissingSceneMessage(const std::string& scene, const std::filesystem::path& content)
{
    std::vector<std::string> names = engine::SceneLoader::GetSceneNames();
    if (names.empty())
        return fmt::format("scene '{}' is not there: {} holds no scenes", scene,
                           (content / engine::ContentFolder::kScenesFolder).string());
    // The stable sort leaves equally distant names in the order the loader gave them.
    std::stable_sort(names.begin(), names.end(),
                     [&scene](const std::string& a, const std::string& b)
                     { return EditDistance(scene, a) < EditDistance(scene, b); });
    constexpr size_t kNearest = 3;
    // The smaller count is taken because `resize` would otherwise pad a short list with empty
    // names.
    names.resize(std::min(names.size(), kNearest));
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return fmt::format("scene '{}' is not in {}; the nearest: {}", scene,
                       (content / engine::ContentFolder::kScenesFolder).string(), list);
}

std::string FolderProblem(const std::string& what, const std::filesystem::path& folder, bool mustExist)
{
    std::error_code error;
    // Links are followed, so a link to a folder passes as a folder. A failed query does not throw
    // and is treated like a folder that does not exist.
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status))
        return mustExist ? fmt::format("{} '{}' does not exist", what, folder.string()) : std::string();
    if (std::filesystem::is_directory(status))
        return {};
    const char* kind = std::filesystem::is_regular_file(status) ? "a file"
                       : std::filesystem::is_character_file(status) || std::filesystem::is_block_file(status)
                           ? "a device"
                           : "not a folder";
    return fmt::format("{} '{}' is {}, not a folder", what, folder.string(), kind);
}

bool TraceOutput::Open(const std::string& name, std::ostream& standardOutput)
{
    if (name == kStandardStream)
    {
        stream = &standardOutput;
        return true;
    }
    file.open(name, std::ios::binary | std::ios::trunc);
    // A file that failed to open tests false, which leaves `stream` null and `IsOpen` false.
    stream = file ? &file : nullptr;
    return stream != nullptr;
}

bool TraceOutput::Close()
{
    // Closing a trace that was never opened, or closing twice, succeeds.
    if (!stream)
        return true;
    stream->flush();
    bool good = static_cast<bool>(*stream);
    if (file.is_open())
    {
        // Closing writes out what is still buffered and can itself fail, so the file is tested
        // again afterwards. Standard output is only flushed, since it belongs to the caller.
        file.close();
        good = good && !file.fail();
    }
    stream = nullptr;
    return good;
}

}  // namespace holms::app
