/*
 * Finds assets by resource path, loads them from the content folder and owns them, together with
 * data assets made at run time. `LoadMatching` does the work for the single-asset loads and for
 * `LoadAll`: it checks the path, then asks for each kind the loaded map, the set of missing files
 * and finally the disk. Callers get plain pointers, which end with `Release` or `UnloadAll`.
 * Reading a data asset's fields can run hooks and load further assets, so the store may change in
 * the middle of a load.
 */
#include "engine/content/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/content/ContentFolder.h"
#include "engine/content/ReferenceCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/internal/ContentFiles.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"

namespace engine
{
namespace fs = std::filesystem;

namespace
{
// An entry blocks a second load of its key even when it holds no asset: `LoadMatching` then moves
// on to the next kind without going to the disk.
struct Entry
{
    std::unique_ptr<Asset> asset;
    // The file exists but could not be loaded; its problems were reported once.
    bool failed = false;
};

using Key = std::pair<std::string, unsigned>;

// The key is path and kind together, so a data asset and a text file may share the path
// "Settings/Camera". `instances` holds assets without a key, which a load by path does not find.
struct Store
{
    std::map<Key, Entry> loaded;
    std::vector<std::unique_ptr<DataAsset>> instances;
    // Paths found to have no file of a kind, so that asking again (the game asks for settings it does
    // not ship every frame) does not go to the disk again. Only what makes a file appear makes this
    // stale: another content folder (`rootVersion` is the folder's version it holds for), the store
    // being emptied, or a listing of the folder that finds the file.
    std::set<Key> missing;
    uint64_t rootVersion = 0;
    // Counts searches for a file, successful or not; answers from `loaded` or `missing` leave it
    // unchanged.
    size_t fileLookups = 0;
};

// Made at first use and never deleted, so it can be used while other static objects are being
// constructed or destroyed.
Store& TheStore()
{
    static auto* store = new Store;
    return *store;
}

// The variable exists for its initialiser, which registers the hook during static initialisation.
const int resetHook = Engine::AddResetHook([] { Resources::UnloadAll(); });

// References held by a data asset: to other assets only (a data asset holds no objects).
class DataAssetReferences final : public ContentReferences
{
public:
    Object* ResolveId(int64_t id, FieldContext& context) override
    {
        context.Error(fmt::format("a data asset holds no objects, so the id {} refers to nothing", id));
        return nullptr;
    }
    Object* ResolvePath(const std::string& path, FieldContext& context) override
    {
        return internal::ResolveAssetReference(path, context);
    }
    void WriteTarget(const Object& target, Json& out, FieldContext& context) override
    {
        internal::WriteAssetReference(target, out, context, "; a data asset can only refer to stored assets");
    }
};

// "Settings/Camera" gives "Camera"; a path without a slash is returned whole.
std::string LeafName(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The file of one kind at a resource path, if there can be one (not yet checked against the folder).
std::optional<fs::path> FindFile(const std::string& path, unsigned kind)
{
    const fs::path base = ContentFolder::GetResourcesFolder();
    // The extension is appended to the text, not swapped in, so a name with a dot such as
    // "Level.1" keeps its last part.
    if (kind == Resources::kDataAsset)
        return base / (path + Resources::kDataAssetExtension);
    if (kind == Resources::kBlueprint)
        return base / (path + Resources::kBlueprintExtension);
    // Any other file whose name without its last extension is the leaf name, the first by name.
    const fs::path full = base / path;
    const fs::path folder = full.parent_path();
    const std::string leaf = full.filename().string();
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return std::nullopt;
    // For "Docs/readme" both "readme.md" and "readme.txt" match. `stem` drops only the last
    // extension, so "readme.en.txt" belongs to "Docs/readme.en". The kind check keeps files of
    // data assets and blueprints from being read as text.
    std::vector<fs::path> matches;
    // The `error_code` overloads keep a folder that cannot be read from throwing; the listing just
    // ends there.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (it->path().stem().string() != leaf ||
            internal::ClassifyResourceFile(name).kind != Resources::kText)
            continue;
        std::error_code entryError;
        if (!it->is_directory(entryError))
            matches.push_back(it->path());
    }
    if (matches.empty())
        return std::nullopt;
    // Directory order is unspecified, so sorting makes the choice repeatable: "readme.md" wins
    // over "readme.txt".
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

}  // namespace

Asset* Resources::Load(std::string_view path)
{
    return LoadMatching(
        path, kAnyKind, [](Asset*) { return true; }, nullptr);
}

// The caller gets the reason for a refused path as text and nothing is logged for it. Null with an
// empty `refusal` means that the path was not refused but gave no asset.
Asset* Resources::LoadForReference(std::string_view path, std::string& refusal)
{
    refusal.clear();
    return LoadMatching(
        path, kAnyKind, [](Asset*) { return true; }, &refusal);
}

// Tries the kinds set in the `kinds` bit mask in a fixed order: data asset, blueprint, text. The
// first asset that `accept` takes is returned. One it turns down stays loaded, and the next kind
// is tried.
Asset* Resources::LoadMatching(std::string_view pathText, unsigned kinds, bool (*accept)(Asset*),
                               std::string* refusal)
{
    auto refuse = [&](std::string why) -> Asset*
    {
        if (refusal)
            *refusal = std::move(why);
        else
            LogError(why);
        return nullptr;
    };
    std::string why;
    if (!ContentFolder::IsSafeRelativePath(pathText, &why))
        return refuse(fmt::format("\"{}\" is not a resource path: {}", pathText, why));
    // Without a content folder the answer is a silent null, and nothing is remembered as missing.
    if (!ContentFolder::HasRoot())
        return nullptr;

    Store& store = TheStore();
    if (store.rootVersion != ContentFolder::GetRootVersion())
    {
        store.missing.clear();
        store.rootVersion = ContentFolder::GetRootVersion();
    }
    const std::string path(pathText);
    for (unsigned kind : {kDataAsset, kBlueprint, kText})
    {
        if ((kinds & kind) == 0)
            continue;
        const Key key{path, kind};
        if (auto found = store.loaded.find(key); found != store.loaded.end())
        {
            // No asset here means an earlier load failed or is still under way; neither is started
            // again.
            if (found->second.asset && accept(found->second.asset.get()))
                return found->second.asset.get();
            continue;
        }
        if (store.missing.count(key) != 0)
            continue;
        ++store.fileLookups;
        const std::optional<fs::path> candidate = FindFile(path, kind);
        // Only the text kind can come back empty here. For the other two a path is always
        // composed, and `ResolveInside` below tells whether it leads to a file.
        if (!candidate)
        {
            store.missing.insert(key);
            continue;
        }
        // Separates a path that leads out of the content folder from one that leads nowhere. The
        // first ends the whole call, the second only this kind.
        bool escaped = false;
        const std::optional<fs::path> file = ContentFolder::ResolveInside(*candidate, &escaped);
        // Not remembered: the refusal is logged at every ask.
        if (escaped)
            return refuse(
                fmt::format("The resource \"{}\" leads outside the content folder and is not loaded", path));
        if (!file)
        {
            store.missing.insert(key);
            continue;
        }

        internal::FileProblems problems(ContentFolder::Label(*candidate));
        // Entered before anything is read, so a failure is remembered too. References to
        // `std::map` elements stay valid while nested loads insert others.
        Entry& entry = store.loaded[key];
        std::unique_ptr<Asset> asset;
        if (kind == kText)
        {
            std::string text;
            if (internal::ReadFileText(*file, text, why))
            {
                auto textAsset = std::make_unique<TextAsset>();
                textAsset->text = std::move(text);
                asset = std::move(textAsset);
            }
            else
            {
                problems.Report("", "", why);
            }
        }
        else
        {
            Json document;
            // When the document cannot be read, `asset` stays empty and the entry is marked as
            // failed at the end of the loop.
            if (internal::ReadJsonDocument(*file, problems, document))
            {
                if (kind == kBlueprint)
                {
                    problems.ReportUnknownMembers(document, {"root"}, "", "");
                    const auto root = document.find("root");
                    if (root == document.end() || !root->is_object())
                    {
                        problems.Report("", "root",
                                        "a blueprint needs its root object as the member \"root\"");
                    }
                    else
                    {
                        // A blueprint keeps its root entry as JSON; objects are built from it at
                        // each `Instantiate`, which uses the file label for its messages.
                        auto blueprint = std::make_unique<Blueprint>();
                        *blueprint->root = std::move(*root);
                        blueprint->fileLabel = problems.File();
                        asset = std::move(blueprint);
                    }
                }
                else
                {
                    problems.ReportUnknownMembers(document, {"type", "fields"}, "", "");
                    const auto type = document.find("type");
                    // Stays null when the type is absent, not a string or unknown. One problem is
                    // then reported and the load counts as failed.
                    const TypeInfo* info = nullptr;
                    if (type == document.end() || !type->is_string())
                        problems.Report("", "type", "a data asset names its type in the member \"type\"");
                    else if (!(info = TypeRegistry::FindDataAsset(type->get_ref<const std::string&>())))
                        problems.Report(
                            "", "type",
                            fmt::format("'{}' is not a data-asset type", type->get<std::string>()));
                    // Data assets finish inside this branch and skip the common end of the loop,
                    // because their entry is filled before their fields are read.
                    if (info)
                    {
                        std::unique_ptr<DataAsset> dataAsset = info->createDataAsset();
                        dataAsset->SetName(LeafName(path));
                        dataAsset->resourcePath = path;
                        // Id and raw pointer are taken before ownership moves into the entry. The
                        // id can be tested later even if the object behind `raw` is gone.
                        const ObjectId id = dataAsset->GetObjectId();
                        DataAsset* raw = dataAsset.get();
                        // In the store before its fields are read, so that assets referring back to it
                        // (directly or round a cycle) find this one instead of loading it again.
                        entry.asset = std::move(dataAsset);
                        const auto fields = document.find("fields");
                        if (fields != document.end())
                        {
                            FieldErrors errors;
                            FieldContext context(errors);
                            DataAssetReferences references;
                            context.reportUnknownMembers = true;
                            context.services = &references;
                            info->readFields(*raw, *fields, context);
                            // Field errors are reported together and do not fail the load: the
                            // asset stays in the store with whatever could be read.
                            problems.ReportFieldErrors(errors, info->name, info->name);
                        }
                        // Its after-load hook may have destroyed it.
                        auto again = store.loaded.find(key);
                        // `entry` may refer to an erased element by now, so only the id and a
                        // fresh lookup are consulted before `raw` is used again.
                        if (!Object::IsAlive(id) || again == store.loaded.end())
                            continue;
                        if (accept(raw))
                            return raw;
                        continue;
                    }
                }
            }
        }
        // Text assets and blueprints arrive here complete; name and path are set before `accept`
        // sees them.
        if (asset)
        {
            asset->SetName(LeafName(path));
            asset->resourcePath = path;
            entry.asset = std::move(asset);
            if (accept(entry.asset.get()))
                return entry.asset.get();
        }
        else
        {
            // Later asks find this entry and neither read the file nor report its problems again,
            // until `UnloadAll` forgets it.
            entry.failed = true;
        }
    }
    return nullptr;
}

// Loads every asset beneath a folder, subfolders included, and returns them ordered by path and
// then kind. Files that fail to load are left out of the result.
std::vector<Asset*> Resources::LoadAll(std::string_view folder)
{
    std::vector<Asset*> assets;
    std::string why;
    if (!ContentFolder::IsSafeRelativePath(folder, &why, true))
    {
        LogError(fmt::format("\"{}\" is not a resource folder: {}", folder, why));
        return assets;
    }
    if (!ContentFolder::HasRoot())
        return assets;
    const fs::path base = ContentFolder::GetResourcesFolder();
    // An empty folder name stands for the whole resources folder.
    const fs::path start = folder.empty() ? base : base / fs::path(std::string(folder));
    bool escaped = false;
    // A folder that does not exist gives an empty list without a message; only one that leads
    // outside is logged.
    if (!ContentFolder::ResolveInside(start, &escaped))
    {
        if (escaped)
            LogError(fmt::format("The resource folder \"{}\" leads outside the content folder", folder));
        return assets;
    }
    std::error_code error;
    if (!fs::is_directory(start, error))
        return assets;
    // The listing is completed before the first load, so hooks run by loading cannot disturb the
    // directory iterator.
    std::vector<std::pair<std::string, unsigned>> found;
    for (fs::recursive_directory_iterator it(start, error), end; !error && it != end; it.increment(error))
    {
        std::error_code entryError;
        if (it->is_directory(entryError))
            continue;
        // Taken relative to the resources folder, not to `start`: a file found while listing
        // "Settings" must get the key "Settings/Camera", the same one `Load` uses.
        const std::string relative = it->path().lexically_relative(base).generic_string();
        const auto [kind, path] = internal::ClassifyResourceFile(relative);
        found.emplace_back(path, kind);
    }
    std::sort(found.begin(), found.end());
    // Text files that differ only in their extension share one path and kind, so "readme.md" and
    // "readme.txt" give a single asset.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    Store& store = TheStore();
    for (const auto& [path, kind] : found)
    {
        // A file whose name no content path can spell (a backslash, say) is not an asset.
        if (!ContentFolder::IsSafeRelativePath(path))
            continue;
        // The file is there now, whatever an earlier ask found.
        store.missing.erase(Key{path, kind});
        // Asking for one kind at a time lets a data asset and a blueprint at the same path both
        // appear in the result.
        if (Asset* asset = LoadMatching(
                path, kind, [](Asset*) { return true; }, nullptr))
            assets.push_back(asset);
    }
    return assets;
}

// Makes a data asset with no file behind it. The store owns it and the caller gets a plain
// pointer, taken before ownership moves.
DataAsset* Resources::CreateInstance(std::string_view typeName)
{
    const TypeInfo* info = TypeRegistry::FindDataAsset(typeName);
    if (!info)
    {
        LogError(fmt::format("No data asset of type '{}' can be made: no data-asset type has that name",
                             typeName));
        return nullptr;
    }
    std::unique_ptr<DataAsset> instance = info->createDataAsset();
    DataAsset* raw = instance.get();
    Adopt(std::move(instance));
    return raw;
}

void Resources::Adopt(std::unique_ptr<DataAsset> instance)
{
    TheStore().instances.push_back(std::move(instance));
}

// Does not touch the store itself; `Release` is what takes an asset out of it.
void Resources::UnloadAsset(Asset* asset)
{
    Object::DestroyImmediate(asset);
}

// Frees all assets and forgets failed and missing files, so the next ask goes to the disk again.
// The lookup count is kept.
void Resources::UnloadAll()
{
    Store& store = TheStore();
    // Moved out first: an asset's destructor must not find itself half-removed from the store.
    std::map<Key, Entry> loaded;
    // Swapping leaves the store empty before the first destructor runs, so code called from a
    // destructor finds no half-cleared map.
    loaded.swap(store.loaded);
    std::vector<std::unique_ptr<DataAsset>> instances;
    instances.swap(store.instances);
    store.missing.clear();
    loaded.clear();
    instances.clear();
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets()
{
    auto operation = std::make_shared<StepOperation>([] { return true; });
    SceneManager::QueueOperation(operation);
    return operation;
}

// Failed entries do not count: three loaded assets, one failed file and two instances give 5.
size_t Resources::GetLoadedCount()
{
    const Store& store = TheStore();
    size_t count = store.instances.size();
    for (const auto& [key, entry] : store.loaded)
        count += entry.asset ? 1 : 0;
    return count;
}

size_t Resources::GetFileLookupCount()
{
    return TheStore().fileLookups;
}

// Searches by pointer, first among the loaded assets and then among the instances. An asset the
// store does not own is ignored.
void Resources::Release(Asset* asset)
{
    Store& store = TheStore();
    for (auto it = store.loaded.begin(); it != store.loaded.end(); ++it)
    {
        if (it->second.asset.get() == asset)
        {
            // Taken out of the map before it is freed.
            std::unique_ptr<Asset> owned = std::move(it->second.asset);
            store.loaded.erase(it);
            return;
        }
    }
    auto found = std::find_if(store.instances.begin(), store.instances.end(),
                              [asset](const auto& owned) { return owned.get() == asset; });
    if (found != store.instances.end())
    {
        // The local frees the instance at the end of this block, after the erase, so a destructor
        // that calls into the store finds the vector in order.
        std::unique_ptr<DataAsset> owned = std::move(*found);
        store.instances.erase(found);
    }
}

}  // namespace engine
