/*
 * Turns content files into parsed documents, and asset references into stored assets and back,
 * putting what goes wrong into words. FileProblems counts the problems of one file and passes the
 * first hundred on to ReportContentProblem. ReadJsonDocument builds on ReadFileText and reports
 * into a FileProblems, so a caller that gets false has nothing left to report. The reference
 * functions mirror each other: WriteAssetReference makes the "path" or "path#part" text that
 * ResolveAssetReference splits and looks up through Resources.
 */
#include "engine/content/internal/ContentFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/content/Asset.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/ContentProblem.h"
#include "engine/content/FieldContext.h"
#include "engine/content/FieldErrors.h"
#include "engine/content/Resources.h"

namespace engine::internal
{
namespace
{
// No content file comes near this; a larger one is refused rather than read into memory.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;
}  // namespace

FileProblems::FileProblems(std::string fileLabel, bool reportEnabled)
    : file(std::move(fileLabel)), enabled(reportEnabled)
{
}

FileProblems::~FileProblems()
{
    Finish();
}

void FileProblems::Report(std::string object, std::string field, std::string message)
{
    // Counted before the check, so a silent reporter still gives a true Count() and Finish knows
    // how many problems went past the limit.
    ++count;
    if (!enabled || count > kMaxReported)
        return;
    ReportContentProblem(ContentProblem{file, std::move(object), std::move(field), std::move(message)});
}

void FileProblems::ReportFieldErrors(const FieldErrors& errors, const std::string& object,
                                     const std::string& prefix)
{
    for (const FieldError& error : errors.Kept())
        Report(object, JoinFieldPath(prefix, error.path), error.message);
    // FieldErrors can count more errors than it keeps: with 25 counted and 20 kept, the line
    // speaks of 5 more. The line goes through Report and so counts as one problem of the file.
    if (errors.Count() > errors.Kept().size())
        Report(
            object, prefix,
            fmt::format("... and {} more problems in these fields", errors.Count() - errors.Kept().size()));
}

void FileProblems::ReportUnknownMembers(const Json& entry, std::initializer_list<std::string_view> known,
                                        const std::string& object, const std::string& prefix)
{
    // A value that is no object is passed over without a report; telling about the wrong kind is
    // left to the caller.
    if (!entry.is_object())
        return;
    for (const auto& [key, value] : entry.items())
    {
        bool found = false;
        for (std::string_view name : known)
            found = found || key == name;
        if (!found)
            Report(object, JoinFieldPath(prefix, key), "not a member of this entry");
    }
}

void FileProblems::Finish()
{
    if (finished)
        return;
    // Set before reporting, so that the destructor's call after an explicit Finish adds no second
    // line. With 130 problems counted, 100 were passed on and the line speaks of 30 more.
    finished = true;
    if (enabled && count > kMaxReported)
    {
        ReportContentProblem(ContentProblem{
            file, "", "", fmt::format("... and {} more problems in this file", count - kMaxReported)});
    }
}

std::string JoinFieldPath(const std::string& prefix, std::string_view path)
{
    if (path.empty())
        return prefix;
    if (prefix.empty())
        return std::string(path);
    // An index joins without a dot: "keys" and "[2]" give "keys[2]", while "components[1]" and
    // "type" give "components[1].type". The path is not empty here, so front() is valid.
    return path.front() == '[' ? prefix + std::string(path) : prefix + "." + std::string(path);
}

bool ReadFileText(const std::filesystem::path& file, std::string& text, std::string& error)
{
    std::error_code code;
    // The error_code overload makes a missing file a message instead of an exception.
    const std::uintmax_t size = std::filesystem::file_size(file, code);
    if (code)
    {
        error = "the file cannot be read: " + code.message();
        return false;
    }
    // A file of exactly 67,108,864 bytes still passes.
    if (size > kMaxFileBytes)
    {
        error = fmt::format("the file is {} bytes long, more than a content file may be ({})", size,
                            kMaxFileBytes);
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        error = "the file cannot be opened";
        return false;
    }
    std::ostringstream buffer;
    // An empty file gives an empty text and success; judging that text is left to the parser.
    buffer << stream.rdbuf();
    if (stream.bad())
    {
        error = "the file cannot be read";
        return false;
    }
    text = std::move(buffer).str();
    return true;
}

bool ReadJsonDocument(const std::filesystem::path& file, FileProblems& problems, Json& document)
{
    std::string text;
    std::string error;
    if (!ReadFileText(file, text, error))
    {
        problems.Report("", "", error);
        return false;
    }
    if (!ParseJson(text, document, &error))
    {
        problems.Report("", "", "not valid JSON: " + error);
        return false;
    }
    if (!document.is_object())
    {
        problems.Report("", "", fmt::format("expected a JSON object, found {}", JsonKindName(document)));
        return false;
    }
    return true;
}

Object* ResolveAssetReference(const std::string& path, FieldContext& context)
{
    // "<resource path>#<part>" names a part of the asset at the path.
    const size_t hash = path.find('#');
    // Without a '#', hash is npos and substr takes the whole path. Only the first '#' splits:
    // "doors/oak#hinge#2" asks the asset "doors/oak" for its part "hinge#2".
    const std::string assetPath = path.substr(0, hash);
    std::string refusal;
    Asset* asset = Resources::LoadForReference(assetPath, refusal);
    if (!asset)
    {
        context.Error(refusal.empty() ? fmt::format("no asset at the resource path \"{}\"", assetPath)
                                      : refusal);
        return nullptr;
    }
    if (hash == std::string::npos)
        return asset;
    const std::string partName = path.substr(hash + 1);
    Object* part = asset->FindPart(partName);
    if (!part)
        context.Error(fmt::format("the asset at \"{}\" has no part named \"{}\"", assetPath, partName));
    return part;
}

ResourceFileKind ClassifyResourceFile(const std::string& relative)
{
    for (const auto& [kind, extension] : {std::pair{Resources::kDataAsset, Resources::kDataAssetExtension},
                                          std::pair{Resources::kBlueprint, Resources::kBlueprintExtension}})
    {
        if (std::string_view(relative).ends_with(extension))
            return {kind, relative.substr(0, relative.size() - std::string_view(extension).size())};
    }
    const std::filesystem::path path(relative);
    // Other files lose only their last extension: "notes/intro.en.txt" becomes "notes/intro.en".
    // generic_string keeps forward slashes on every platform.
    return {Resources::kText, (path.parent_path() / path.stem()).generic_string()};
}

bool WriteAssetReference(const Object& target, Json& out)
{
    if (const auto* part = dynamic_cast<const AssetPart*>(&target))
    {
        // A part is named through its owner, so it can be written only while the owner has a
        // resource path. On false, `out` is left as it was.
        const Asset* owner = part->GetOwnerAsset();
        if (!owner || owner->GetResourcePath().empty())
            return false;
        out = owner->GetResourcePath() + "#" + target.GetName();
        return true;
    }
    const auto* asset = dynamic_cast<const Asset*>(&target);
    if (!asset || asset->GetResourcePath().empty())
        return false;
    out = asset->GetResourcePath();
    return true;
}

void WriteAssetReference(const Object& target, Json& out, FieldContext& context, std::string_view consequence)
{
    if (!WriteAssetReference(target, out))
        context.Error(
            fmt::format("'{}' is not an asset of the resource store{}", target.GetName(), consequence));
}

}  // namespace engine::internal
