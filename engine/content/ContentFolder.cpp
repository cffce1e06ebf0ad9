/*
 * Holds the one content folder of the process and decides which paths belong to it. Every change
 * of the root passes through `ChangeRoot`, which also raises the version. Path checks come in two
 * stages: `IsSafeRelativePath` judges the text alone, while `ResolveInside` follows links on disk
 * and compares the result with the root.
 */
#include "engine/content/ContentFolder.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Engine.h"

namespace engine
{
namespace fs = std::filesystem;

namespace
{
// Made on first use and never destroyed, so it is usable while other statics are being set up or
// torn down.
fs::path& Root()
{
    static auto* root = new fs::path;
    return *root;
}

uint64_t rootVersion = 0;

void ChangeRoot(fs::path root)
{
    Root() = std::move(root);
    ++rootVersion;
}

// Exists for its initialiser, which registers the hook at program start.
const int resetHook = Engine::AddResetHook([] { ChangeRoot({}); });

// `weakly_canonical` resolves the part of the path that exists and keeps the rest. When the file
// system reports an error, the path is only tidied as text and its links stay unresolved.
fs::path Canonical(const fs::path& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error)
        return path.lexically_normal();
    fs::path canonical = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : canonical;
}
}  // namespace

void ContentFolder::SetRoot(const fs::path& root)
{
    fs::path canonical = root.empty() ? fs::path() : Canonical(root);
    // A trailing slash leaves an empty last name: "/game/content/" becomes "/game/content".
    if (!canonical.empty() && canonical.filename().empty())
        canonical = canonical.parent_path();
    ChangeRoot(std::move(canonical));
}

const fs::path& ContentFolder::GetRoot()
{
    return Root();
}

uint64_t ContentFolder::GetRootVersion()
{
    return rootVersion;
}

fs::path ContentFolder::GetScenesFolder()
{
    return HasRoot() ? GetRoot() / kScenesFolder : fs::path();
}

fs::path ContentFolder::GetResourcesFolder()
{
    return HasRoot() ? GetRoot() / kResourcesFolder : fs::path();
}

bool ContentFolder::IsSafeRelativePath(std::string_view path, std::string* why, bool allowEmpty)
{
    auto fail = [why](std::string text)
    {
        if (why)
            *why = std::move(text);
        return false;
    };
    if (path.empty())
        return allowEmpty || fail("the path is empty");
    if (path.find('\0') != std::string_view::npos)
        return fail("the path holds a NUL character");
    if (path.find('\\') != std::string_view::npos)
        return fail("the path holds a backslash; content paths are separated by \"/\"");
    if (path.front() == '/' || (path.size() > 1 && path[1] == ':'))
        return fail("the path is absolute; content paths are relative to the content folder");
    size_t start = 0;
    // `<=` gives a trailing slash one more round: for "ui/" `start` becomes 3, the size, and the
    // empty name found there is refused.
    while (start <= path.size())
    {
        const size_t slash = path.find('/', start);
        const std::string_view name =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (name.empty())
            return fail("the path has an empty name between two \"/\"");
        if (name == "..")
            return fail("the path leads outside the content folder (\"..\")");
        if (name == ".")
            return fail("the path has a \".\" name");
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

bool ContentFolder::IsWithin(const fs::path& path, const fs::path& root)
{
    fs::path base = root;
    // "dir/" iterates with a last, empty name.
    if (!base.empty() && base.filename().empty())
        base = base.parent_path();
    if (base.empty())
        return false;
    // Compares whole names, so "/a/content2" is not within "/a/content", as it would be by string
    // prefix. A path shorter than the base stops the comparison early and gives false.
    return std::mismatch(base.begin(), base.end(), path.begin(), path.end()).first == base.end();
}

std::optional<fs::path> ContentFolder::ResolveInside(const fs::path& file, bool* escaped)
{
    if (escaped)
        *escaped = false;
    if (!HasRoot())
        return std::nullopt;
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(fs::absolute(file, error), error);
    // The first `error` is from resolving, the last from `exists`. Resolving accepts missing
    // files, so existence needs its own test.
    if (error || !fs::exists(canonical, error) || error)
        return std::nullopt;
    if (!IsWithin(canonical, GetRoot()))
    {
        if (escaped)
            *escaped = true;
        return std::nullopt;
    }
    return canonical;
}

std::string ContentFolder::Label(const fs::path& file)
{
    if (HasRoot())
    {
        // Tidied as text only, so a link is labelled by its own name and not by its target's.
        const fs::path normal = file.lexically_normal();
        if (IsWithin(normal, GetRoot()))
            return normal.lexically_relative(GetRoot()).generic_string();
    }
    return file.generic_string();
}

ContentFolder::Scope::Scope(const fs::path& root) : previous(GetRoot())
{
    SetRoot(root);
}

ContentFolder::Scope::~Scope()
{
    // The saved root is already in canonical form, so it is put back without being resolved again.
    ChangeRoot(std::move(previous));
}

}  // namespace engine
