#pragma once

// Shared by the content loaders: reading files, parsing documents and reporting problems with their
// place. Internal to engine/content.

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine
{
class FieldContext;
class FieldErrors;
class Object;

namespace internal
{
/// The problems of one file. After `kMaxReported` problems the rest are counted and reported as one
/// line when `Finish` runs (or the reporter is destroyed), so a hostile file cannot flood the log.
class FileProblems
{
public:
    static constexpr size_t kMaxReported = 100;

    /// With `enabled` false problems are only counted.
    explicit FileProblems(std::string file, bool enabled = true);
    FileProblems(const FileProblems&) = delete;
    FileProblems& operator=(const FileProblems&) = delete;
    ~FileProblems();

    void Report(std::string object, std::string field, std::string message);
    /// One problem per field error; the field reads `prefix.path` ("Door.openTime", "Door.keys[2]").
    void ReportFieldErrors(const FieldErrors& errors, const std::string& object, const std::string& prefix);
    /// Every member of `entry` (an object) that is not one of `known`.
    void ReportUnknownMembers(const Json& entry, std::initializer_list<std::string_view> known,
                              const std::string& object, const std::string& prefix);
    void Finish();

    size_t Count() const { return count; }
    const std::string& File() const { return file; }

private:
    std::string file;
    size_t count = 0;
    bool enabled = true;
    bool finished = false;
};

/// "prefix.path", or "prefix[2]" for a path that starts with an index; either part may be empty.
std::string JoinFieldPath(const std::string& prefix, std::string_view path);

/// Reads a whole file; false with `error` set when it cannot be read or is larger than content files
/// may be.
bool ReadFileText(const std::filesystem::path& file, std::string& text, std::string& error);

/// Reads and parses a content file, reporting why it cannot be (unreadable, not JSON, not an object).
bool ReadJsonDocument(const std::filesystem::path& file, FileProblems& problems, Json& document);

/// A file below resources/: its kind (`Resources::kDataAsset`, `kBlueprint` or `kText`) and the resource
/// path that names it (the path without the kind's extension).
struct ResourceFileKind
{
    unsigned kind = 0;
    std::string path;
};
ResourceFileKind ClassifyResourceFile(const std::string& relative);

/// Resolves a reference to an asset of the resource store for a field being read: checks the path,
/// loads the asset and reports (on the context) when it is unsafe or absent.
Object* ResolveAssetReference(const std::string& path, FieldContext& context);
/// Writes a reference to a stored asset as its path; false when the target is no stored asset.
bool WriteAssetReference(const Object& target, Json& out);
/// The same for a field being written: a target that is no stored asset is reported on the context as
/// "'<name>' is not an asset of the resource store" followed by `consequence`.
void WriteAssetReference(const Object& target, Json& out, FieldContext& context,
                         std::string_view consequence);

}  // namespace internal
}  // namespace engine
