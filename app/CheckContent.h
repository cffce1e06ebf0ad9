#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

namespace holms::app
{
struct Options;

/// `holms check-content [DIR]`: registers the game's types, loads every file of the content folder
/// (DIR, else `--content`, else the folder found by `FindContentFolder`) without running the game, and
/// writes each problem on its own line ("file: object 'o', field 'f': message"), then one summary
/// line. When every file reads, each scene is then loaded on its own, woken, started and played for a
/// few frames (a dry run); each warning or error the game logs there is a problem of the scene's file
/// ("scenes/X.scene.json: dry run: error: ..."). A folder without problems then has each type registered
/// for content that none of its files places listed ("check-content: no content places stagetime
/// AltTimeManager (component)", see UnplacedTypes.h), which is no problem. Returns the exit code: 0 when
/// there is no problem, 1 otherwise.
int RunCheckContent(const Options& options, std::string_view executablePath, std::ostream& out);

/// The shipped content folder: "content" in the working folder, else beside the executable or in one
/// of its parent folders (the build tree sits inside the repository). Empty when there is none.
std::filesystem::path FindContentFolder(std::string_view executablePath);

}  // namespace holms::app
