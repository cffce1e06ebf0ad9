#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine
{
/// The engine's preference store: strings, 32-bit integers and floats under text keys, kept in one
/// file ("prefs.json") in a data folder. Keys are data, never part of a path: any bytes round-trip.
///
/// - The file is read when the store is opened. A missing file is an empty store. A file that cannot
///   be read or is not a store is moved aside to "prefs.json.corrupt-N" (the first free N) and the
///   store starts empty, with one error logged; a store whose entries are only partly damaged keeps
///   the sound entries and leaves a copy of the file aside in the same way.
/// - Changes live in memory until `Save`, which writes a temporary file of its own in the same folder
///   ("prefs.json.tmp-<process>-<n>"), flushes it to the disk and then renames it over the old file, so
///   a crash leaves the old file or the new one, never a mix, and two runs saving into one folder each
///   put a whole file in place (the last rename wins). Temporary files that a dead run left behind are
///   removed when a store opens. Nothing saves on its own: call `Save` (the app does on quit).
/// - Each key holds one type, the type of its last `Set`. A `Get` of another type answers the
///   caller's default: an int is not read as a float, nor a float as an int, nor a number as text.
class PreferenceStore
{
public:
    static constexpr std::string_view kFileName = "prefs.json";

    /// Opens (and reads) the store in `folder`; the folder is created on the first `Save`.
    explicit PreferenceStore(std::filesystem::path folder);
    /// Removes a temporary file written but not yet put in place.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store to its file (see above). Returns false, with an error logged, when it could not.
    bool Save();

    /// The two halves of `Save`, apart so that a test can stop between them as a crash would: the
    /// temporary file is complete and flushed, the old file untouched. The temporary file stays open and
    /// locked between them.
    bool WriteTemporaryFile();
    bool ReplaceFileWithTemporary();

    /// Changes since the last load or save.
    bool IsDirty() const { return dirty; }
    const std::filesystem::path& GetFolder() const { return folder; }
    std::filesystem::path GetFilePath() const { return folder / kFileName; }
    /// The temporary file of the last `WriteTemporaryFile` (gone once it is renamed into place).
    std::filesystem::path GetTemporaryFilePath() const;

    /// $XDG_DATA_HOME/holms, else ~/.local/share/holms, else "holms-data" in the working folder.
    static std::filesystem::path DefaultFolder();

private:
    using Value = std::variant<std::string, int32_t, float>;

    void Load();
    /// Moves (or copies) the damaged file aside; false when that failed, in which case saving is
    /// refused so that the damaged file is not lost.
    bool KeepAside(bool copy, std::filesystem::path& aside);
    void DiscardTemporaryFile();
    void RemoveAbandonedTemporaryFiles();

    std::filesystem::path folder;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    /// Set when a damaged file could not be kept aside: saving would destroy it.
    bool saveRefused = false;
    /// The temporary file written and not yet renamed (open and locked), or -1.
    std::filesystem::path temporaryPath;
    int temporaryFd = -1;
};

}  // namespace engine
