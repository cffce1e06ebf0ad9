#include "engine/prefs/PreferenceStore.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/text/Hex.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextUtils.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

// File form: {"version": 1, "entries": [{"key": k, "type": "string" | "int" | "float", "value": v}]}.
// Floats are written as their shortest round-trip text ("0.1", "NaN", "Infinity"), so every float,
// the special ones included, reads back bit for bit. Keys and texts that are not valid UTF-8 (JSON
// can only hold UTF-8) are written as hexadecimal bytes under "keyHex" / "valueHex" instead.

namespace engine
{
namespace
{
// The engine's document, parsed and written by the engine's own functions: instantiating the JSON
// library's parser and writer here again made this file one of the slowest to build.
using json = Json;

constexpr int kFileVersion = 1;
// A temporary file's name is the store's with this, the process id and a number after it: each save
// writes a file of its own, so two runs saving into one folder never write into each other's file.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::string_view kAsideSuffix = ".corrupt-";
constexpr int kMaxAsideFiles = 1000;

std::string Quoted(const std::filesystem::path& path)
{
    return "\"" + path.string() + "\"";
}

std::string ToHex(std::string_view bytes)
{
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (char c : bytes)
        AppendHexByte(hex, static_cast<uint8_t>(c), HexCase::Lower);
    return hex;
}

void PutText(json& entry, const char* plainName, const char* hexName, const std::string& text)
{
    if (IsValidUtf8(text))
        entry[plainName] = text;
    else
        entry[hexName] = ToHex(text);
}

bool GetText(const json& entry, const char* plainName, const char* hexName, std::string& text)
{
    const auto plain = entry.find(plainName);
    if (plain != entry.end())
    {
        if (!plain->is_string())
            return false;
        text = plain->get<std::string>();
        return true;
    }
    const auto hex = entry.find(hexName);
    return hex != entry.end() && hex->is_string() && DecodeHex(hex->get<std::string>(), text);
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

/// Writes all of `text` to `fd` and flushes it to the disk: empty, or why it could not.
std::string WriteAllDurably(int fd, const std::string& text)
{
    size_t written = 0;
    while (written < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return ErrorText(errno);
        }
        written += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0 ? std::string() : ErrorText(errno);
}

/// Moves `from` to `to` unless `to` exists; false with errno set otherwise. Two runs keeping a damaged
/// file aside at once must not both take the same free name, one replacing the other's copy.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

/// Makes a rename in the folder durable; failure here only weakens durability, so it is not reported.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path storeFolder) : folder(std::move(storeFolder))
{
    Load();
    RemoveAbandonedTemporaryFiles();
}

std::filesystem::path PreferenceStore::DefaultFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "holms";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "holms";
    return std::filesystem::path("holms-data");
}

PreferenceStore::~PreferenceStore()
{
    DiscardTemporaryFile();
}

std::filesystem::path PreferenceStore::GetTemporaryFilePath() const
{
    return temporaryPath;
}

void PreferenceStore::DiscardTemporaryFile()
{
    if (temporaryFd < 0)
        return;
    ::unlink(temporaryPath.c_str());
    ::close(temporaryFd);
    temporaryFd = -1;
}

void PreferenceStore::RemoveAbandonedTemporaryFiles()
{
    // A run that died between writing its temporary file and renaming it left the file behind. A writer
    // holds a lock on its file from creating it until the rename, so a file whose lock can be taken has
    // no writer any more (the kernel drops a dead process's locks).
    const std::string prefix = std::string(kFileName) + std::string(kTemporarySuffix);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        const std::filesystem::path path = entry.path();
        if (!path.filename().string().starts_with(prefix))
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat opened = {};
        struct stat named = {};
        // Still under that name (not renamed into place meanwhile) and the same file.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
            opened.st_dev == named.st_dev && S_ISREG(named.st_mode))
            ::unlink(path.c_str());
        ::close(fd);
    }
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto found = values.find(key);
    if (found != values.end())
    {
        if (const auto* text = std::get_if<std::string>(&found->second))
            return *text;
    }
    return std::string(defaultValue);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const
{
    const auto found = values.find(key);
    if (found != values.end())
    {
        if (const auto* number = std::get_if<int32_t>(&found->second))
            return *number;
    }
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
    const auto found = values.find(key);
    if (found != values.end())
    {
        if (const auto* number = std::get_if<float>(&found->second))
            return *number;
    }
    return defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    values.insert_or_assign(std::string(key), Value(std::string(value)));
    dirty = true;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value)
{
    values.insert_or_assign(std::string(key), Value(value));
    dirty = true;
}

void PreferenceStore::SetFloat(std::string_view key, float value)
{
    values.insert_or_assign(std::string(key), Value(value));
    dirty = true;
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    return values.find(key) != values.end();
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    const auto found = values.find(key);
    if (found != values.end())
    {
        values.erase(found);
        dirty = true;
    }
}

void PreferenceStore::DeleteAll()
{
    if (!values.empty())
        dirty = true;
    values.clear();
}

bool PreferenceStore::Save()
{
    return WriteTemporaryFile() && ReplaceFileWithTemporary();
}

bool PreferenceStore::WriteTemporaryFile()
{
    if (saveRefused)
    {
        LogError("Preferences not saved: the damaged file " + Quoted(GetFilePath()) +
                 " could not be kept aside, and saving would overwrite it");
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        LogError("Preferences not saved: the folder " + Quoted(folder) + " could not be created (" +
                 error.message() + ")");
        return false;
    }

    json entries = json::array();
    for (const auto& [key, value] : values)
    {
        json entry = json::object();
        PutText(entry, "key", "keyHex", key);
        if (const auto* text = std::get_if<std::string>(&value))
        {
            entry["type"] = "string";
            PutText(entry, "value", "valueHex", *text);
        }
        else if (const auto* whole = std::get_if<int32_t>(&value))
        {
            entry["type"] = "int";
            entry["value"] = *whole;
        }
        else
        {
            entry["type"] = "float";
            entry["value"] = ToString(std::get<float>(value));
        }
        entries.push_back(std::move(entry));
    }
    const json document = {{"version", kFileVersion}, {"entries", std::move(entries)}};
    const std::string text = DumpJson(document, true) + "\n";

    DiscardTemporaryFile();
    static std::atomic<unsigned> counter{0};
    const std::string prefix =
        std::string(kFileName) + std::string(kTemporarySuffix) + std::to_string(::getpid());
    int openError = 0;
    for (int attempt = 0; attempt < 100 && temporaryFd < 0; ++attempt)
    {
        temporaryPath = folder / (prefix + "-" + std::to_string(counter.fetch_add(1)));
        temporaryFd =
            ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (temporaryFd < 0)
        {
            openError = errno;
            if (openError != EEXIST)
                break;
            continue;
        }
        // Locked at once, but another run opening the folder may have taken the file for abandoned in
        // the moment before: then it is gone from the folder, and the next name is tried.
        struct stat opened = {};
        if (::flock(temporaryFd, LOCK_EX) != 0 || ::fstat(temporaryFd, &opened) != 0)
        {
            openError = errno;
            DiscardTemporaryFile();
            break;
        }
        if (opened.st_nlink == 0)
        {
            ::close(temporaryFd);
            temporaryFd = -1;
            openError = EEXIST;
        }
    }
    const std::string failure = temporaryFd < 0 ? ErrorText(openError) : WriteAllDurably(temporaryFd, text);
    if (!failure.empty())
    {
        LogError("Preferences not saved: " + Quoted(temporaryPath) + " could not be written (" + failure +
                 ")");
        DiscardTemporaryFile();
        return false;
    }
    return true;
}

bool PreferenceStore::ReplaceFileWithTemporary()
{
    if (temporaryFd < 0)
    {
        LogError("Preferences not saved: no temporary file was written to replace " + Quoted(GetFilePath()));
        return false;
    }
    // The rename is the one moment the new file takes the old one's place; the temporary file stays
    // locked until then, so that no other run takes it for abandoned.
    if (::rename(temporaryPath.c_str(), GetFilePath().c_str()) != 0)
    {
        LogError("Preferences not saved: " + Quoted(temporaryPath) + " could not replace " +
                 Quoted(GetFilePath()) + " (" + ErrorText(errno) + ")");
        DiscardTemporaryFile();
        return false;
    }
    ::close(temporaryFd);
    temporaryFd = -1;
    SyncFolder(folder);
    dirty = false;
    return true;
}

bool PreferenceStore::KeepAside(bool copy, std::filesystem::path& aside)
{
    std::error_code error;
    for (int n = 1; n <= kMaxAsideFiles; ++n)
    {
        aside = folder / (std::string(kFileName) + std::string(kAsideSuffix) + std::to_string(n));
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error)))
            continue;
        if (copy)
        {
            // Fails on an existing name: another run took this one first.
            std::filesystem::copy_file(GetFilePath(), aside, std::filesystem::copy_options::none, error);
            if (error == std::errc::file_exists)
                continue;
            return !error;
        }
        if (RenameNoReplace(GetFilePath(), aside))
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void PreferenceStore::Load()
{
    const std::filesystem::path path = GetFilePath();
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return;

    std::string problem;
    std::string text;
    if (status.type() != std::filesystem::file_type::regular)
    {
        problem = error ? error.message() : "it is not a regular file";
    }
    else if (const std::uintmax_t size = std::filesystem::file_size(path, error);
             !error && size > kMaxJsonTextBytes)
    {
        problem = "it is " + std::to_string(size) + " bytes long, more than a preference file may be (" +
                  std::to_string(kMaxJsonTextBytes >> 20) + " MiB)";
    }
    else
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream contents;
        if (in)
            contents << in.rdbuf();
        if (!in || in.bad())
            problem = "it could not be read";
        else
            text = std::move(contents).str();
    }

    json document;
    if (problem.empty())
    {
        if (!ParseJson(text, document))
            problem = "it is not valid JSON";
        else if (!document.is_object() || !document.contains("entries") || !document["entries"].is_array())
            problem = "it has no list of entries";
        else if (!document.contains("version") || document["version"] != kFileVersion)
            problem = "its version is not " + std::to_string(kFileVersion);
    }

    std::filesystem::path aside;
    if (!problem.empty())
    {
        if (KeepAside(false, aside))
        {
            LogError("Preference file " + Quoted(path) + " was unusable (" + problem + "); it was moved to " +
                     Quoted(aside) + " and the preferences start empty");
        }
        else
        {
            saveRefused = true;
            LogError("Preference file " + Quoted(path) + " was unusable (" + problem +
                     ") and could not be moved aside; the preferences start empty and will not be saved");
        }
        return;
    }

    int damaged = 0;
    for (const json& entry : document["entries"])
    {
        std::string key;
        if (!entry.is_object() || !GetText(entry, "key", "keyHex", key) || values.count(key) > 0)
        {
            ++damaged;
            continue;
        }
        const auto type = entry.find("type");
        const auto value = entry.find("value");
        if (type == entry.end() || !type->is_string())
        {
            ++damaged;
            continue;
        }
        if (*type == "string")
        {
            std::string textValue;
            if (GetText(entry, "value", "valueHex", textValue))
                values.emplace(std::move(key), Value(std::move(textValue)));
            else
                ++damaged;
        }
        else if (*type == "int")
        {
            if (value != entry.end() && value->is_number_integer() && *value >= INT32_MIN &&
                *value <= INT32_MAX)
                values.emplace(std::move(key), Value(value->get<int32_t>()));
            else
                ++damaged;
        }
        else if (*type == "float")
        {
            float number = 0.0f;
            if (value != entry.end() && value->is_string() &&
                TryParseFloat(value->get<std::string>(), number))
                values.emplace(std::move(key), Value(number));
            else
                ++damaged;
        }
        else
        {
            ++damaged;
        }
    }
    if (damaged > 0)
    {
        if (KeepAside(true, aside))
        {
            LogError("Preference file " + Quoted(path) + " has " + std::to_string(damaged) +
                     " damaged entries, which were skipped; a copy of the file was kept as " + Quoted(aside));
            // Written back without the damaged entries at once: left as it was, the file would be copied
            // aside again on every launch until no copy can be kept and nothing is saved any more.
            Save();
        }
        else
        {
            saveRefused = true;
            LogError("Preference file " + Quoted(path) + " has " + std::to_string(damaged) +
                     " damaged entries, which were skipped; no copy of the file could be kept, so the "
                     "preferences will not be saved");
        }
    }
}

}  // namespace engine
