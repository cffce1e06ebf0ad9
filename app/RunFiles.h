#pragma once

#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/ScrubScript.h"
#include "engine/input/InputScript.h"

// What a run reads and writes besides the game: its scripts (a file, or standard input for "-"), its
// trace (a file, or standard output), and the checks of the folders and the scene it is asked for.

namespace holms::app
{
/// The level's own play-through beside the content (`input/<Scene>.input.json`); empty when none.
std::filesystem::path ShippedInputFor(const std::filesystem::path& content, const std::string& scene);

/// The input script of the file, or of `in` for "-"; none with `error` naming the file and every problem.
std::optional<engine::InputScript> LoadInputScript(const std::string& file, std::istream& in,
                                                   std::string& error);
/// The scrub script of the file, or of `in` for "-"; none with `error` naming the file and the problem.
std::optional<ScrubScript> LoadScrubScript(const std::string& file, std::istream& in, std::string& error);

/// Why the scene cannot be played: it is not among the content's scenes, and the names nearest to it.
/// The content folder must be the engine's.
std::string MissingSceneMessage(const std::string& scene, const std::filesystem::path& content);

/// Why a folder given for the run cannot be used ("the data folder '/dev/null' is a device, not a
/// folder"); empty when it can. A folder that does not exist is a problem only when it `mustExist`.
std::string FolderProblem(const std::string& what, const std::filesystem::path& folder, bool mustExist);

/// The run's trace: a file, or standard output for "-".
class TraceOutput
{
public:
    bool Open(const std::string& name, std::ostream& standardOutput);
    bool IsOpen() const { return stream != nullptr; }
    std::ostream& Stream() { return *stream; }
    /// False when what was written did not all arrive (a full disk may show only at the close).
    bool Close();

private:
    std::ofstream file;
    std::ostream* stream = nullptr;
};

}  // namespace holms::app
