/*
 * Drives the tag registry through real scene objects: HashTag components register their objects
 * with the manager, the manager groups them by normalised tag, and HashTagLevelData receives the
 * groups or hands its tags back as persistent ones. Changes to tags show up after a Step, so the
 * tests alternate edits, steps and queries. One manager at a time is the active instance.
 */
#include "foundation/editor/HashTagManager.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace holms;
using engine::test::LogCapture;

namespace
{
class HashTagManagerTest : public EngineTest
{
protected:
    HashTagManager* MakeManager() { return GameObject::Create("tags")->AddComponent<HashTagManager>(); }

    // The tag is set before the HashTag component is added, so the component never sees the object
    // untagged.
    static GameObject* Tagged(const std::string& name, const std::string& tag)
    {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        object->AddComponent<HashTag>();
        return object;
    }
};

TEST_F(HashTagManagerTest, TagsNormaliseAndConvertBack)
{
    EXPECT_EQ(HashTagManager::TagToHashTag("Light Glob"), "LIGHT_GLOB");
    HashTagManager* manager = MakeManager();
    EXPECT_EQ(manager->ConvertHashTagToReadable("LIGHT_GLOB"), "Light Glob");
    EXPECT_EQ(manager->ConvertHashTagToReadable("light glob"), "Light Glob");
    // The trailing underscore has no word after it and stays, whereas the one inside LIGHT_GLOB
    // becomes a space.
    EXPECT_EQ(manager->ConvertHashTagToReadable("DOOR_"), "Door_");
    EXPECT_EQ(manager->ConvertHashTagToReadable(""), "");
    // An explicit conversion wins over the automatic wording. It is found for "Light Glob" too,
    // because the input is normalised to LIGHT_GLOB before the lookup.
    manager->persistentTagConversions.push_back({"LIGHT_GLOB", "Glob of light"});
    EXPECT_EQ(manager->ConvertHashTagToReadable("Light Glob"), "Glob of light");

    manager->persistentTags = {"b"};
    // Adding merges, sorts and drops duplicates: "b" was there already and appears once.
    manager->AddPersistentTags({"c", "a", "b"});
    EXPECT_EQ(manager->persistentTags, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(HashTagManagerTest, ObjectsRegisterAndMoveWithTheirTag)
{
    HashTagManager* manager = MakeManager();
    HashTagLevelData* level = GameObject::Create("level")->AddComponent<HashTagLevelData>();
    GameObject* a = Tagged("a", "Light Glob");
    GameObject* b = Tagged("b", "LIGHT_GLOB");
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<HashTag>();
    Step();
    // Both spellings fall into one group, and the query is normalised as well, so its case and
    // spaces do not matter.
    EXPECT_EQ(manager->GetSceneObjectsWithTag("light glob"), (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(manager->GetSceneObjectWithTag("Light_Glob"), a);
    EXPECT_EQ(manager->hashTags.size(), 1u);  // "Untagged" is never registered
    // The level data is checked after a further Step, by which time the manager's groups have been
    // copied to it and the dirty flag is cleared.
    Step();
    ASSERT_EQ(level->taggedObjects.size(), 1u);
    EXPECT_EQ(level->taggedObjects[0].tag, "LIGHT_GLOB");
    EXPECT_FALSE(manager->isDirty);

    a->SetTag("Door");
    Step();
    EXPECT_EQ(manager->GetSceneObjectsWithTag("Light Glob"), std::vector<GameObject*>{b});
    EXPECT_EQ(manager->GetSceneObjectWithTag("Door"), a);
    // The last object leaves the group, and the group itself goes too: only DOOR remains, so the
    // size is 1 and not 2.
    b->SetTag("Door");
    Step();
    EXPECT_TRUE(manager->GetSceneObjectsWithTag("Light Glob").empty());
    EXPECT_EQ(manager->GetSceneObjectWithTag("Light Glob"), nullptr);
    EXPECT_EQ(manager->hashTags.size(), 1u);

    // Adding a held object or removing one that is not held must leave the group of two as it is.
    manager->AddSceneObjectWithTag(a, "Door");  // already held
    EXPECT_EQ(manager->GetSceneObjectsWithTag("Door").size(), 2u);
    manager->RemoveSceneObjectWithTag(plain, "Door");  // not held
    EXPECT_EQ(manager->GetSceneObjectsWithTag("Door").size(), 2u);
}

TEST_F(HashTagManagerTest, SecondManagerLogsAndStaysInert)
{
    HashTagManager* first = MakeManager();
    LogCapture log;
    HashTagManager* second = MakeManager();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HashTag singleton's instance has already been assigned"));
    EXPECT_EQ(HashTagManager::instance(), first);
    // The rejected manager ignores additions, so its dirty flag stays down.
    second->AddSceneObjectWithTag(GameObject::Create("x"), "Door");
    EXPECT_FALSE(second->isDirty);

    // A destroyed manager counts as missing: the next one takes over.
    Object::Destroy(first->GetGameObject());
    Step();
    HashTagManager* third = MakeManager();
    EXPECT_EQ(HashTagManager::instance(), third);
}

TEST_F(HashTagManagerTest, ImportHappensOnlyInTheEditorOutsidePlay)
{
    HashTagManager* manager = MakeManager();
    HashTagLevelData* level = GameObject::Create("level")->AddComponent<HashTagLevelData>();
    // DOOR is listed twice to show that the import yields it once.
    level->taggedObjects = {{"DOOR", {}}, {"LAMP", {}}, {"DOOR", {}}};
    level->importTagsPersistently = true;
    Step();
    // The request flag is cleared even when nothing may be imported, so a request made during play
    // is not carried over to a later step.
    EXPECT_FALSE(level->importTagsPersistently);
    EXPECT_TRUE(manager->persistentTags.empty());

    // Both conditions are needed: in the editor and not playing. The flag has to be raised again
    // because the first step consumed it.
    Application::SetIsEditor(true);
    Application::SetIsPlaying(false);
    level->importTagsPersistently = true;
    Step();
    EXPECT_EQ(manager->persistentTags, (std::vector<std::string>{"DOOR", "LAMP"}));
}

}  // namespace
