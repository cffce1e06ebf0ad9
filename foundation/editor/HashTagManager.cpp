/*
 * Keeps a live index from normalised tags to scene objects. HashTag components compare their
 * object's tag with the last one reported and, on a change, move the object between lists in the
 * single HashTagManager. A change marks the manager dirty, and its next Update copies the index
 * into a HashTagLevelData, which in the editor can feed tag names back as persistent tags. The
 * manager's Awake must run before anything can register; until then HashTag keeps retrying.
 */
#include "foundation/editor/HashTagManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneQueries.h"
#include "engine/log/Log.h"
#include "engine/text/TextUtils.h"

namespace holms
{
void HashTagManager::Awake()
{
    if (_instance)
    {
        engine::LogError("HashTag singleton's instance has already been assigned", this);
        // Adding and removing return early from now on, so this manager's index stays empty and
        // they never mark it dirty.
        inert = true;
        return;
    }
    _instance = this;
    hashTags.clear();
}

std::string HashTagManager::TagToHashTag(std::string_view tag)
{
    std::string hashTag(tag);
    std::replace(hashTag.begin(), hashTag.end(), ' ', '_');
    return engine::ToUpperInvariant(hashTag);
}

HashTagManager::Entry* HashTagManager::FindEntry(std::string_view hashTag)
{
    for (Entry& entry : hashTags)
        if (entry.first == hashTag)
            return &entry;
    return nullptr;
}

const HashTagManager::Entry* HashTagManager::FindEntry(std::string_view hashTag) const
{
    for (const Entry& entry : hashTags)
        if (entry.first == hashTag)
            return &entry;
    return nullptr;
}

void HashTagManager::AddSceneObjectWithTag(engine::GameObject* object, std::string_view tag)
{
    // The comparison below uses capitals because the key is already normalised: "Untagged" becomes
    // "UNTAGGED".
    const std::string key = TagToHashTag(tag);
    if (inert || key == "UNTAGGED")
        return;
    Entry* entry = FindEntry(key);
    // Growing the vector can move its entries, so the pointer is taken from emplace_back, not kept
    // from before.
    if (!entry)
        entry = &hashTags.emplace_back(key, std::vector<engine::Ref<engine::GameObject>>{});
    for (const engine::Ref<engine::GameObject>& held : entry->second)
        if (held.Get() == object)
            return;
    entry->second.emplace_back(object);
    isDirty = true;
}

void HashTagManager::RemoveSceneObjectWithTag(engine::GameObject* object, std::string_view tag)
{
    const std::string key = TagToHashTag(tag);
    if (inert || key == "UNTAGGED")
        return;
    Entry* entry = FindEntry(key);
    if (!entry)
        return;
    auto& list = entry->second;
    const auto held =
        std::find_if(list.begin(), list.end(),
                     [object](const engine::Ref<engine::GameObject>& r) { return r.Get() == object; });
    if (held == list.end())
        return;
    list.erase(held);
    // Dropping the key shifts or destroys the entry, so neither `entry` nor `list` may be used
    // after this.
    if (list.empty())
        std::erase_if(hashTags, [&key](const Entry& e) { return e.first == key; });
    isDirty = true;
}

engine::GameObject* HashTagManager::GetSceneObjectWithTag(std::string_view tag) const
{
    const Entry* entry = FindEntry(TagToHashTag(tag));
    return entry && !entry->second.empty() ? entry->second.front().Get() : nullptr;
}

std::vector<engine::GameObject*> HashTagManager::GetSceneObjectsWithTag(std::string_view tag) const
{
    std::vector<engine::GameObject*> objects;
    if (const Entry* entry = FindEntry(TagToHashTag(tag)))
        for (const engine::Ref<engine::GameObject>& held : entry->second)
            objects.push_back(held.Get());
    return objects;
}

std::string HashTagManager::ConvertHashTagToReadable(std::string_view hashTag) const
{
    const std::string key = TagToHashTag(hashTag);
    for (const TagConversion& conversion : persistentTagConversions)
        if (conversion.hashTag == key)
            return conversion.readableTag;
    std::string text = engine::ToLowerInvariant(key);
    if (text.empty())
        return text;
    text[0] = engine::ToUpperInvariant(text[0]);
    // "LIGHT_GLOB" arrives as "Light_glob"; at index 5 the underscore becomes a space and the g a
    // capital, giving "Light Glob". Stopping one short keeps i + 1 in range, so a trailing
    // underscore stays.
    for (size_t i = 0; i + 1 < text.size(); ++i)
    {
        if (text[i] == '_')
        {
            text[i] = ' ';
            text[i + 1] = engine::ToUpperInvariant(text[i + 1]);
        }
    }
    return text;
}

void HashTagManager::AddPersistentTags(const std::vector<std::string>& tags)
{
    for (const std::string& tag : tags)
        if (std::find(persistentTags.begin(), persistentTags.end(), tag) == persistentTags.end())
            persistentTags.push_back(tag);
    // Sorting discards insertion order, so callers must not rely on positions.
    std::sort(persistentTags.begin(), persistentTags.end());
}

void HashTagManager::Update()
{
    if (!isDirty)
        return;
    std::vector<TaggedObjects> view;
    for (const Entry& entry : hashTags)
        view.push_back(TaggedObjects{entry.first, entry.second});
    const std::vector<HashTagLevelData*> levels = engine::FindComponentsInLoadedScenes<HashTagLevelData>();
    // Just the first one found receives the view.
    if (!levels.empty())
        levels.front()->taggedObjects = std::move(view);
    isDirty = false;
}

void HashTag::Start()
{
    Refresh();
}

void HashTag::Update()
{
    Refresh();
}

void HashTag::Refresh()
{
    const std::string& tag = GetGameObject()->GetTag();
    const std::string engineTag = tag.empty() ? std::string(UNTAGGED) : tag;
    HashTagManager* manager = HashTagManager::instance();
    // Returning before any state changes lets the next frame try again.
    if (!manager)
        return;
    if (registered && hashTag == engineTag)
        return;
    // Must come before hashTag is overwritten, since the old tag finds the old list.
    if (registered)
        manager->RemoveSceneObjectWithTag(GetGameObject(), hashTag);
    manager->AddSceneObjectWithTag(GetGameObject(), engineTag);
    hashTag = engineTag;
    // Set for untagged objects too, although the manager ignores them; this avoids a new attempt
    // each frame.
    registered = true;
}

void HashTagLevelData::Update()
{
    if (importTagsPersistently && engine::Application::IsEditor() && !engine::Application::IsPlaying())
    {
        HashTagManager* manager = HashTagManager::instance();
        // Leaves the switch on, so the import waits for a manager.
        if (!manager)
            return;
        std::vector<std::string> tags;
        for (const HashTagManager::TaggedObjects& tagged : taggedObjects)
            if (std::find(tags.begin(), tags.end(), tagged.tag) == tags.end())
                tags.push_back(tagged.tag);
        manager->AddPersistentTags(tags);
    }
    importTagsPersistently = false;
}

}  // namespace holms
