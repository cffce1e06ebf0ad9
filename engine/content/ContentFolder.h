#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
/// The content folder the game reads: scenes in `scenes/`, the resource store's files in `resources/`
/// (see content/README.md). The app sets it once at start-up; `Engine::Reset` clears it, so tests set
/// it in their set-up.
///
/// Every path taken from content or from a caller is checked here before a file is opened: a relative
/// path has "/"-separated names, none of them empty, "." or ".."; and the file it names, once links are
/// resolved, must lie inside the content folder. Anything else is treated as absent.
class ContentFolder
{
public:
    /// Made absolute and, when it exists, canonical (links resolved).
    static void SetRoot(const std::filesystem::path& root);
    /// Empty when no folder is set.
    static const std::filesystem::path& GetRoot();
    static bool HasRoot() { return !GetRoot().empty(); }
    /// Changes whenever the folder is set, put back or cleared (even to the same folder), so that what
    /// is remembered about its files can tell when it may be stale.
    static uint64_t GetRootVersion();
    static std::filesystem::path GetScenesFolder();
    static std::filesystem::path GetResourcesFolder();

    /// True when `path` is a relative path of plain names as described above; otherwise false with
    /// `why` (when given) saying what is wrong. The empty path is allowed only with `allowEmpty` (the
    /// whole folder).
    static bool IsSafeRelativePath(std::string_view path, std::string* why = nullptr,
                                   bool allowEmpty = false);
    /// The canonical form of an existing file or folder inside the content folder; none when it does
    /// not exist. `escaped` (when given) is set when it exists but leads outside the folder (a link).
    static std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& file,
                                                              bool* escaped = nullptr);
    /// True when `path` (canonical) is the folder `root` (canonical) or lies beneath it.
    static bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& root);
    /// The file's path relative to the content folder, "/"-separated ("scenes/Level.scene.json"); the
    /// path as it stands when it is not inside.
    static std::string Label(const std::filesystem::path& file);

    static constexpr const char* kScenesFolder = "scenes";
    static constexpr const char* kResourcesFolder = "resources";

    /// Sets the content folder for its life and puts the previous one back.
    class Scope
    {
    public:
        explicit Scope(const std::filesystem::path& root);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        std::filesystem::path previous;
    };
};

}  // namespace engine
