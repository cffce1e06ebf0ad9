#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Blueprint.h"
#include "engine/content/DataAsset.h"
#include "engine/content/TextAsset.h"

namespace engine
{
class AsyncOperation;

/// The resource store: the assets under `resources/` of the content folder, loaded by resource path
/// (the file's path below `resources/` without its extension, "/"-separated):
///
/// | file                                   | asset       | path                |
/// |----------------------------------------|-------------|---------------------|
/// | resources/GlobalGameSettings.asset.json | a DataAsset | "GlobalGameSettings" |
/// | resources/SingletonResources/DebugCamera.blueprint.json | a Blueprint | "SingletonResources/DebugCamera"
/// | | resources/Tables/Credits.csv           | a TextAsset | "Tables/Credits"    |
///
/// A data asset is loaded "by the full name of its type": its file sits at the type's registered name
/// and names that type. A loaded asset stays loaded (and shared) until it is unloaded or destroyed;
/// loading it again gives the same object. The store owns every asset; callers keep handles.
///
/// Absence is an answer: a path with no file, or a file of another kind than asked, gives null and
/// logs nothing. A path that is not a plain relative path, or leads outside the content folder, is
/// logged as an error and treated as absent; so is a file that cannot be read (its problems are
/// reported once, naming the file). An absence is remembered, so asking again does not touch the disk:
/// a file added at run time is seen once the content folder is set again, the store is emptied
/// (`UnloadAll`, `Engine::Reset`) or `LoadAll` lists it. `Engine::Reset` unloads everything.
class Resources
{
public:
    /// The first asset at the path, trying a data asset, then a blueprint, then any other file.
    static Asset* Load(std::string_view path);
    /// The asset at the path that is a T (a data-asset type, Blueprint, TextAsset or any base), or null.
    template <class T>
    static T* Load(std::string_view path)
    {
        Asset* asset = LoadMatching(
            path, KindsFor<T>(), [](Asset* a) { return dynamic_cast<T*>(a) != nullptr; }, nullptr);
        return dynamic_cast<T*>(asset);
    }

    /// Every asset in the folder (below `resources/`, "" for all) and its sub-folders, by path.
    static std::vector<Asset*> LoadAll(std::string_view folder);
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder)
    {
        std::vector<T*> typed;
        for (Asset* asset : LoadAll(folder))
        {
            if (T* match = dynamic_cast<T*>(asset))
                typed.push_back(match);
        }
        return typed;
    }

    /// A new data asset of a registered type, from its defaults, owned by the store until it is
    /// destroyed (`Object::Destroy`) or the store is reset. Null (and a logged error) for a name that
    /// is not a registered data-asset type.
    static DataAsset* CreateInstance(std::string_view typeName);
    template <class T>
    static T* CreateInstance()
    {
        static_assert(std::is_base_of_v<DataAsset, T>, "CreateInstance makes data assets");
        auto owned = std::make_unique<T>();
        T* instance = owned.get();
        Adopt(std::move(owned));
        return instance;
    }

    /// Frees an asset of the store at once (its handles read none); a later load reads its file anew.
    static void UnloadAsset(Asset* asset);
    /// Frees every asset and run-time instance.
    static void UnloadAll();
    /// Completes at the end of the frame. The store cannot see who still holds a handle, so it keeps
    /// every asset: unloading is explicit (`UnloadAsset`).
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    /// Loaded assets and run-time instances.
    static size_t GetLoadedCount();
    /// How many times a path was looked for among the folder's files (for tests: an absence is
    /// remembered until the content folder is set again or the store is emptied).
    static size_t GetFileLookupCount();

    /// For content readers: as `Load`, but a path that is refused gives `refusal` instead of a logged
    /// error.
    static Asset* LoadForReference(std::string_view path, std::string& refusal);

    /// Called by `Asset` when it is destroyed: frees it when the store owns it.
    static void Release(Asset* asset);

    enum Kind : unsigned
    {
        kDataAsset = 1u << 0,
        kBlueprint = 1u << 1,
        kText = 1u << 2,
        kAnyKind = kDataAsset | kBlueprint | kText,
    };

    static constexpr const char* kDataAssetExtension = ".asset.json";
    static constexpr const char* kBlueprintExtension = ".blueprint.json";

private:
    template <class T>
    static constexpr unsigned KindsFor()
    {
        if constexpr (std::is_base_of_v<DataAsset, T>)
            return kDataAsset;
        else if constexpr (std::is_same_v<T, Blueprint>)
            return kBlueprint;
        else if constexpr (std::is_same_v<T, TextAsset>)
            return kText;
        else
            return kAnyKind;
    }

    /// The first asset of the kinds at the path that `accept` takes. A refused path is logged, or given
    /// in `refusal` when that is not null.
    static Asset* LoadMatching(std::string_view path, unsigned kinds, bool (*accept)(Asset*),
                               std::string* refusal);
    static void Adopt(std::unique_ptr<DataAsset> instance);
};

}  // namespace engine
