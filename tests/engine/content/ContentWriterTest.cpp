/*
 * Writes scenes, blueprints and data assets built in code to JSON text, reads that text back
 * through SceneLoader or Resources, and compares the two sides. BuildScene makes the shared sample
 * and loads the two resource files that SetUp puts in place, so SetUp has to run first. The round
 * trips finish by writing the copy again and comparing the texts, which also covers fields that
 * have no check of their own. ContentProblemCollector is not handed to the code under test: it
 * picks up what is reported while it exists, so the place where it is declared decides which steps
 * it covers.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentProblem.h"
#include "engine/content/ContentWriter.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "tests/engine/content/ContentTestTypes.h"

using namespace engine;
using namespace contenttest;

namespace
{
class ContentWriterTest : public ContentTest
{
protected:
    // BuildScene loads both files by bare name: "Piece" stands for resources/Piece.blueprint.json,
    // without the folder and the double ending. Renaming a file here means changing the Load calls
    // below.
    void SetUp() override
    {
        ContentTest::SetUp();
        Write("resources/TestSettings.asset.json", R"({"type": "TestSettings", "fields": {"count": 4}})");
        Write("resources/Piece.blueprint.json", R"({"root": {"name": "Piece"}})");
    }

    // A scene of every kind of thing a file holds, built in code.
    static Scene BuildScene()
    {
        const Scene scene = SceneManager::CreateScene("Built");
        GameObject* root = GameObject::Create("Root", scene);
        root->SetTag("Player");
        root->SetLayer(4);
        root->GetTransform()->SetLocalPosition(Vector3(1.5f, -2.0f, 0.1f));
        root->GetTransform()->SetLocalEulerAngles(Vector3(10.0f, 20.0f, 30.0f));
        root->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 0.5f));
        // Created under Root's transform, so it is not a root of the scene. Root and Plain are the
        // two roots, at index 0 and 1, and the tests rely on that order.
        GameObject* child = GameObject::Create("Child", root->GetTransform());
        child->SetActive(false);
        GameObject* plain = GameObject::Create("Plain", scene);

        auto* mover = root->AddComponent<Mover>();
        auto* childMover = child->AddComponent<Mover>();
        auto* marker = child->AddComponent<Marker>();
        mover->speed = 0.1f;
        mover->direction = Vector3(0.0f, 1.0f, -1.0f);
        // The references run forward, backward and in a circle: Root's Mover names Child's Mover,
        // which names Root's Mover in turn, and the list below reaches Plain, a later root. A
        // reader that resolved references before all the objects existed would fail on these.
        mover->target = child;
        mover->partner = childMover;
        mover->anchor = root->GetTransform();
        // The empty middle entry has to keep its place: dropping it would shorten the list to two
        // and move Plain's transform from index 2 to 1.
        mover->watched = {Ref<Component>(marker), Ref<Component>(), Ref<Component>(plain->GetTransform())};
        // These two point at loaded files rather than at objects in the scene, so they are the
        // case where a reference leaves the scene file and still resolves.
        mover->settings = Resources::Load<TestSettings>("TestSettings");
        mover->spawn = Resources::Load<Blueprint>("Piece");
        childMover->partner = mover;
        childMover->SetEnabled(false);
        marker->value = -7;
        marker->colour = Color32(10, 20, 30, 40);
        marker->area = Rect(1.0f, 2.0f, 3.0f, 4.0f);
        marker->box = Bounds(Vector3(1.0f, 1.0f, 1.0f), Vector3(2.0f, 4.0f, 6.0f));
        // A key pairs a value with its time: red at 0 and blue at 1, then alpha 1 at 0 and 0.25 at
        // 0.75. The two lists use different times, so mixing them up would show.
        marker->gradient.SetKeys({{Color(1.0f, 0.0f, 0.0f), 0.0f}, {Color(0.0f, 0.0f, 1.0f), 1.0f}},
                                 {{1.0f, 0.0f}, {0.25f, 0.75f}});
        marker->gradient.mode = GradientMode::Fixed;
        marker->rotation = QuaternionFromEuler(Vector3(0.0f, 90.0f, 0.0f));
        marker->pace = Pace::Run;
        plain->AddComponent<Marker>()->value = 1;
        return scene;
    }
};

GameObject* Root(Scene scene, int index)
{
    // An index past the end throws from at() instead of reading out of bounds. A negative index
    // becomes a huge size_t and throws as well.
    return scene.GetRootGameObjects().at(static_cast<size_t>(index));
}
}  // namespace

TEST_F(ContentWriterTest, ASceneBuiltInCodeReadsBackEqual)
{
    ContentProblemCollector problems;
    const Scene built = BuildScene();
    const std::string text = ContentWriter::ToText(ContentWriter::WriteScene(built));
    // Saved under another name than "Built", so that GetSceneByName("Copy") finds the scene that
    // was read and not the source.
    Write("scenes/Copy.scene.json", text);
    // Additive because the built scene is still needed: the checks below compare against its live
    // objects.
    ASSERT_TRUE(SceneLoader::LoadScene("Copy", LoadSceneMode::Additive));
    ASSERT_TRUE(problems.Problems().empty()) << problems.Describe() << text;
    const Scene copy = SceneManager::GetSceneByName("Copy");
    ASSERT_EQ(copy.GetRootCount(), 2);

    GameObject* root = Root(copy, 0);
    GameObject* original = Root(built, 0);
    EXPECT_EQ(root->GetName(), "Root");
    EXPECT_EQ(root->GetTag(), "Player");
    EXPECT_EQ(root->GetLayer(), 4);
    EXPECT_EQ(root->GetTransform()->GetLocalPosition(), original->GetTransform()->GetLocalPosition());
    EXPECT_EQ(root->GetTransform()->GetLocalRotation(), original->GetTransform()->GetLocalRotation());
    EXPECT_EQ(root->GetTransform()->GetLocalScale(), original->GetTransform()->GetLocalScale());
    GameObject* child = root->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_FALSE(child->GetActiveSelf());
    GameObject* plain = Root(copy, 1);

    auto* mover = root->GetComponent<Mover>();
    auto* childMover = child->GetComponent<Mover>();
    auto* marker = child->GetComponent<Marker>();
    // Stops the test here if a component was not read back, since the pointers are dereferenced
    // from here on.
    ASSERT_TRUE(mover && childMover && marker);
    EXPECT_EQ(mover->speed, 0.1f);
    EXPECT_EQ(mover->direction, Vector3(0.0f, 1.0f, -1.0f));
    // The child here is the copy's own. A reference that still led to the child in the built scene
    // would have equal contents but fail this pointer comparison.
    EXPECT_EQ(mover->target.Get(), child) << "references point into the scene read back";
    EXPECT_EQ(mover->partner.Get(), childMover);
    EXPECT_EQ(childMover->partner.Get(), mover);
    EXPECT_EQ(mover->anchor.Get(), root->GetTransform());
    ASSERT_EQ(mover->watched.size(), 3u);
    EXPECT_EQ(mover->watched[0].Get(), marker);
    EXPECT_FALSE(mover->watched[1]);
    EXPECT_EQ(mover->watched[2].Get(), plain->GetTransform());
    // Compares pointers, so it depends on Resources giving the same object for the same name, both
    // to the scene loader and to this call.
    EXPECT_EQ(mover->settings.Get(), Resources::Load<TestSettings>("TestSettings"));
    EXPECT_EQ(mover->spawn.Get(), Resources::Load<Blueprint>("Piece"));
    EXPECT_FALSE(childMover->GetEnabled());
    // Looks at the source, not the copy: writing has to have run the hook that counts here. The
    // lower bound leaves open how many times one write calls it.
    EXPECT_GE(Root(built, 0)->GetComponent<Mover>()->beforeStoreCount, 1);

    const Marker* from = Root(built, 0)->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Marker>();
    EXPECT_EQ(marker->value, from->value);
    EXPECT_EQ(marker->colour, from->colour);
    EXPECT_EQ(marker->area, from->area);
    EXPECT_EQ(marker->box, from->box);
    EXPECT_EQ(marker->gradient.GetColorKeys(), from->gradient.GetColorKeys());
    EXPECT_EQ(marker->gradient.GetAlphaKeys(), from->gradient.GetAlphaKeys());
    EXPECT_EQ(marker->gradient.mode, GradientMode::Fixed);
    EXPECT_EQ(marker->rotation, from->rotation);
    EXPECT_EQ(marker->pace, Pace::Run);
    EXPECT_EQ(plain->GetComponent<Marker>()->value, 1);

    // The scenes are called "Built" and "Copy", so the texts can match only if the scene's own
    // name is not part of them. Any ids written must also come out the same for both.
    EXPECT_EQ(ContentWriter::ToText(ContentWriter::WriteScene(copy)), text)
        << "writing it again gives the same text";
}

TEST_F(ContentWriterTest, WrittenFilesKeepOnlyTheIdsThatAreReferredTo)
{
    const Scene scene = SceneManager::CreateScene("Small");
    GameObject* a = GameObject::Create("A", scene);
    GameObject* b = GameObject::Create("B", scene);
    // The one reference in this scene. It makes B the only object that needs an id; A and its
    // Mover are referred to by nothing and go without.
    a->AddComponent<Mover>()->target = b;
    const Json document = ContentWriter::WriteScene(scene);
    const Json& objects = document["objects"];
    EXPECT_FALSE(objects[0].contains("id"));
    EXPECT_FALSE(objects[0].contains("transform")) << "a default placement is left out";
    EXPECT_FALSE(objects[0]["components"][0].contains("id"));
    // Asserted, not just expected, because the next line reads this member.
    ASSERT_TRUE(objects[1].contains("id"));
    EXPECT_EQ(objects[0]["components"][0]["fields"]["target"], objects[1]["id"]);
}

TEST_F(ContentWriterTest, WhatAFileCannotHoldIsReportedAndLeftOut)
{
    // Declared inside the test, so it is not among the component types that content knows, and the
    // writer cannot name it in a file.
    class Unlisted : public Behaviour
    {
    };
    const Scene scene = SceneManager::CreateScene("Written");
    // Lives in a second scene, so an id within the written file cannot stand for it.
    GameObject* elsewhere = GameObject::Create("Elsewhere", SceneManager::CreateScene("Other"));
    GameObject* object = GameObject::Create("Holder", scene);
    object->AddComponent<Unlisted>();
    auto* mover = object->AddComponent<Mover>();
    mover->target = elsewhere;
    // Made in memory rather than loaded, so there is no resource name to write for it.
    mover->settings = Resources::CreateInstance<TestSettings>();

    ContentProblemCollector problems;
    // The second argument changes nothing on disk here; it is the file name that reported problems
    // carry, as checked below.
    const Json document = ContentWriter::WriteScene(scene, "scenes/Written.scene.json");
    ASSERT_EQ(problems.Problems().size(), 3u) << problems.Describe();
    // A component that cannot be written is named by its position. Unlisted is at 0 although the
    // object also has a transform, so the transform is not counted. Problems inside a component
    // use its type and field name instead.
    EXPECT_EQ(problems.Problems()[0].field, "components[0]");
    EXPECT_EQ(problems.Problems()[1].field, "Mover.target");
    EXPECT_EQ(problems.Problems()[2].field, "Mover.settings");
    EXPECT_EQ(problems.Problems()[1].file, "scenes/Written.scene.json");
    const Json& components = document["objects"][0]["components"];
    // Unlisted is gone from the output, so Mover moves up to index 0. Its two bad references stay
    // as members holding null, and the rest of the component is still written.
    ASSERT_EQ(components.size(), 1u);
    EXPECT_TRUE(components[0]["fields"]["target"].is_null());
    EXPECT_TRUE(components[0]["fields"]["settings"].is_null());
}

TEST_F(ContentWriterTest, BlueprintsAndDataAssetsReadBackEqual)
{
    const Scene scene = BuildScene();
    // Only the tree below Root is written. Root's Mover also watches Plain's transform, which lies
    // outside that tree, and the collector is declared after this write, so whatever is reported
    // for that reference does not count in the final check.
    const std::string blueprintText = ContentWriter::ToText(ContentWriter::WriteBlueprint(*Root(scene, 0)));
    Write("resources/Written.blueprint.json", blueprintText);
    ContentProblemCollector problems;
    GameObject* copy = Instantiate(Resources::Load<Blueprint>("Written"));
    ASSERT_NE(copy, nullptr);
    // The partner has to be the Mover in the new copy's own child, not the one in the scene the
    // blueprint was taken from.
    EXPECT_EQ(copy->GetComponent<Mover>()->partner.Get(),
              copy->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Mover>());
    EXPECT_EQ(ContentWriter::ToText(ContentWriter::WriteBlueprint(*copy)), blueprintText);

    auto* settings = Resources::CreateInstance<TestSettings>();
    settings->speed = 3.25f;
    settings->label = "written";
    settings->curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f);
    settings->curve.postWrapMode = WrapMode::PingPong;
    settings->other = Resources::Load<TestSettings>("TestSettings");
    settings->blueprint = Resources::Load<Blueprint>("Piece");
    settings->numbers = {5, 6};
    const std::string assetText = ContentWriter::ToText(ContentWriter::WriteDataAsset(*settings));
    // The file has to exist before the Load below, which finds it as "Tuned".
    Write("resources/Tuned.asset.json", assetText);
    auto* read = Resources::Load<TestSettings>("Tuned");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->speed, 3.25f);
    EXPECT_EQ(read->label, "written");
    EXPECT_EQ(read->curve.GetKeys(), settings->curve.GetKeys());
    EXPECT_EQ(read->curve.postWrapMode, WrapMode::PingPong);
    EXPECT_EQ(read->other.Get(), settings->other.Get());
    EXPECT_EQ(read->blueprint.Get(), settings->blueprint.Get());
    EXPECT_EQ(read->numbers, settings->numbers);
    EXPECT_EQ(ContentWriter::ToText(ContentWriter::WriteDataAsset(*read)), assetText);
    // Checked last so that it covers the loads, the instantiation and the second writes since the
    // collector was declared.
    EXPECT_TRUE(problems.Problems().empty()) << problems.Describe();
}
