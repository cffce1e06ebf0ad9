#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

namespace holms::app
{
struct Options;

/// The content's input scripts, `input/<Name>.input.json`.
inline constexpr const char* kInputFolder = "input";
inline constexpr const char* kInputScriptExtension = ".input.json";

/// `holms check-content [DIR]`: registers the game's types, loads every file of the content folder
/// (DIR, else `--content`, else the folder found by `FindContentFolder`) and reads every input script of
/// its `input/` as a run would play it, without running the game, and
/// writes each problem on its own line ("file: object 'o', field 'f': message"), then one summary
/// line. When every file reads, each scene is then loaded on its own, woken, started and played for a
/// few frames (a dry run); each warning or error the game logs there is a problem of the scene's file
/// ("scenes/X.scene.json: dry run: error: ..."). A folder without problems then has each type registered
/// for content that none of its files places listed ("check-content: no content places stagetime
/// AltTimeManager (component)", see UnplacedTypes.h), which is no problem. Returns the exit code: 0 when
/// there is no problem, 1 otherwise.
int RunCheckContent(const Options& options, std::string_view executablePath, std::ostream& out);

/// Where `cmake --install` puts the content, from the install prefix.
inline constexpr const char* kInstalledContentFolder = "share/holms/content";

/// The shipped content folder: "content" in the working folder, else the installed content or a
/// "content" folder beside the executable or in one of its parent folders (an installed `holms` sits in
/// <prefix>/bin, a built one inside the repository). Empty when there is none.
std::filesystem::path FindContentFolder(std::string_view executablePath);

}  // namespace holms::app
