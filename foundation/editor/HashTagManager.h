#pragma once

// The tag registry: which scene objects carry which tag, kept up to date by a `HashTag` on each tagged
// object. Keys are hash tags: spaces turned into underscores, upper case ("Light Glob" is LIGHT_GLOB).
// Nothing in the game asks it; the editor's tag tools read it through the level's `HashTagLevelData`.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace holms
{
class HashTagManager : public engine::Behaviour
{
public:
    struct TagConversion
    {
        std::string hashTag;
        std::string readableTag;

        template <class V>
        void Fields(V& v)
        {
            v("hashTag", hashTag);
            v("readableTag", readableTag);
        }
    };

    struct TaggedObjects
    {
        std::string tag;
        std::vector<engine::Ref<engine::GameObject>> objects;
    };

    void Awake() override;
    void Update() override;

    static HashTagManager* instance() { return _instance.Get(); }
    static std::string TagToHashTag(std::string_view tag);

    void AddSceneObjectWithTag(engine::GameObject* object, std::string_view tag);
    void RemoveSceneObjectWithTag(engine::GameObject* object, std::string_view tag);
    /// The first object registered under the tag's hash tag, or none.
    engine::GameObject* GetSceneObjectWithTag(std::string_view tag) const;
    /// The objects under the tag's hash tag in registration order (destroyed ones as none); an empty
    /// answer means no object carries the tag.
    std::vector<engine::GameObject*> GetSceneObjectsWithTag(std::string_view tag) const;
    std::string ConvertHashTagToReadable(std::string_view hashTag) const;
    void AddPersistentTags(const std::vector<std::string>& tags);

    template <class V>
    void Fields(V& v)
    {
        v("persistentTags", persistentTags);
        v("persistentTagConversions", persistentTagConversions);
    }

    std::vector<std::string> persistentTags;
    std::vector<TagConversion> persistentTagConversions;
    bool isDirty = false;
    /// Keys in the order they were first added; a key exists only while its list is not empty.
    std::vector<std::pair<std::string, std::vector<engine::Ref<engine::GameObject>>>> hashTags;

private:
    using Entry = std::pair<std::string, std::vector<engine::Ref<engine::GameObject>>>;
    Entry* FindEntry(std::string_view hashTag);
    const Entry* FindEntry(std::string_view hashTag) const;

    static inline engine::Ref<HashTagManager> _instance;
    /// A second manager logs once and stays inert.
    bool inert = false;
};

/// Keeps its object registered under the object's engine tag, checking every frame.
class HashTag : public engine::Behaviour
{
public:
    static constexpr std::string_view UNTAGGED = "Untagged";

    void Start() override;
    void Update() override;

    const std::string& registeredTag() const { return hashTag; }

private:
    void Refresh();

    std::string hashTag;
    bool registered = false;
};

/// The level's view of the registry, and the designer's switch to copy its tags into the manager's
/// persistent list (only in the editor outside play).
class HashTagLevelData : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("importTagsPersistently", importTagsPersistently);
    }

    std::vector<HashTagManager::TaggedObjects> taggedObjects;
    bool importTagsPersistently = false;
};

/// Editor tooling only; nothing in the game.
class HashTagCleaner : public engine::Behaviour
{
};

struct Tags
{
    static constexpr std::string_view Character = "Character";
};

}  // namespace holms
