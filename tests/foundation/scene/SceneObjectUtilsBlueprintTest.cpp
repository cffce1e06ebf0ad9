/*
 * Creates copies from a blueprint stored as JSON and from live objects used as templates, then
 * checks their name, scene, parent, placement and fields. SetUp registers the component types,
 * writes the blueprint file, points the content root at a temporary folder and opens a scene;
 * after that CrateBlueprint can load the file by name. The failure tests check that a null result
 * comes with a logged error and leaves no object behind.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Blueprint.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using namespace holms;
using engine::test::LogCapture;

namespace
{
class Crate : public Behaviour
{
public:
    // Pairs the member with the key used under "fields" in the JSON, which is how the 7 in the
    // blueprint reaches weight.
    template <class V>
    void Fields(V& v)
    {
        v("weight", weight);
    }

    // Differs from the blueprint's 7, so a copy that holds 7 must have had its field read.
    int weight = 0;
};

// Registered as a type but not a component of the blueprint, where "Lid" is just the name of a
// child object. Asking for it is therefore the failing case.
class Lid : public Behaviour
{
};

// The position differs on each axis, so a mixed-up axis would show, and the one child lets a test
// see that the hierarchy is copied too.
const char* kCrateBlueprint = R"({"root": {
    "name": "Crate",
    "transform": {"position": [1, 2, 3]},
    "components": [{"type": "Crate", "fields": {"weight": 7}}],
    "children": [{"name": "Lid"}]
}})";

// A content folder of its own under the system's temporary folder, with one blueprint.
class SceneObjectUtilsBlueprintTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        REGISTER_COMPONENT(Crate);
        REGISTER_COMPONENT(Lid);
        // The file name carries the resources folder and the .blueprint.json ending; loading uses
        // the bare name "Crate".
        root.Write("resources/Crate.blueprint.json", kCrateBlueprint);
        ContentFolder::SetRoot(root.Path());
        SceneManager::CreateScene("Level");
    }

    static Blueprint* CrateBlueprint() { return Resources::Load<Blueprint>("Crate"); }

    // A parent moved and doubled in size, so a child's local and world positions differ: world =
    // (10, 0, 0) + 2 * local.
    static Transform* MakeParent()
    {
        Transform* parent = GameObject::Create("Parent")->GetTransform();
        parent->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        parent->SetLocalScale(Vector3(2.0f));
        return parent;
    }

    // Being a member, the folder is made before SetUp runs and writes into it.
    const engine::test::TempFolder root{"holms-blueprint"};
};
}  // namespace

TEST_F(SceneObjectUtilsBlueprintTest, CopiesAStoredBlueprintAsARootObject)
{
    // Stops here if loading fails, so that the checks below speak about the copying alone.
    ASSERT_NE(CrateBlueprint(), nullptr);
    GameObject* copy = SceneObjectUtils::CreateFromBlueprint(CrateBlueprint());

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Crate");
    EXPECT_EQ(copy->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(copy->GetScene().GetName(), "Level");
    // Without a parent the stored position is the world position as well.
    EXPECT_EQ(copy->GetTransform()->GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy->GetComponent<Crate>()->weight, 7);
}

TEST_F(SceneObjectUtilsBlueprintTest, UnderAParentTheBlueprintsPlacementBecomesLocal)
{
    Transform* parent = MakeParent();
    Crate* crate = SceneObjectUtils::CreateFromBlueprint<Crate>(CrateBlueprint(), parent);

    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->weight, 7);
    EXPECT_EQ(crate->GetTransform()->GetParent(), parent);
    EXPECT_EQ(crate->GetTransform()->GetLocalPosition(), Vector3(1.0f, 2.0f, 3.0f));
    // Scaled by 2 and then moved by 10 in x: 1 * 2 + 10 = 12, 2 * 2 = 4, 3 * 2 = 6.
    EXPECT_EQ(crate->GetTransform()->GetPosition(), Vector3(12.0f, 4.0f, 6.0f));
}

TEST_F(SceneObjectUtilsBlueprintTest, ABlueprintWithoutTheWantedComponentGivesNone)
{
    LogCapture log;
    EXPECT_EQ(SceneObjectUtils::CreateFromBlueprint<Lid>(CrateBlueprint()), nullptr);
    // Ends the frame, so that a deferred destruction has happened before the roots are counted.
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 0) << "the copy is destroyed again";
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
}

TEST_F(SceneObjectUtilsBlueprintTest, CopiesALiveTemplateKeepingItsLocalPlacementUnderAParent)
{
    GameObject* original = SceneObjectUtils::CreateFromBlueprint(CrateBlueprint());
    ASSERT_NE(original, nullptr);
    // Set on the live object only, so a 3 in the copy shows that it came from this object and not
    // from the stored blueprint's 7.
    original->GetComponent<Crate>()->weight = 3;
    Transform* parent = MakeParent();

    Crate* copy = SceneObjectUtils::CreateFromBlueprint(original->GetComponent<Crate>(), parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original->GetComponent<Crate>());
    EXPECT_EQ(copy->weight, 3);
    EXPECT_EQ(copy->GetTransform()->GetParent(), parent);
    EXPECT_EQ(copy->GetTransform()->GetLocalPosition(), Vector3(1.0f, 2.0f, 3.0f));

    // Given an object instead of a component, the call returns the new object.
    GameObject* objectCopy = SceneObjectUtils::CreateFromBlueprint(original, parent);
    ASSERT_NE(objectCopy, nullptr);
    EXPECT_EQ(objectCopy->GetTransform()->GetParent(), parent);
    // The Lid child has been copied along.
    EXPECT_EQ(objectCopy->GetTransform()->GetChildCount(), 1);
    EXPECT_EQ(SceneObjectUtils::CreateFromBlueprint(original)->GetTransform()->GetParent(), nullptr);
}

TEST_F(SceneObjectUtilsBlueprintTest, AMissingBlueprintLogsAndCreatesNothing)
{
    Transform* parent = MakeParent();
    // Refers to nothing, so Get gives the null blueprint these calls need.
    const Ref<Blueprint> gone;
    LogCapture log;

    EXPECT_EQ(SceneObjectUtils::CreateFromBlueprint(gone.Get()), nullptr);
    EXPECT_EQ(SceneObjectUtils::CreateFromBlueprint<Crate>(gone.Get(), parent), nullptr);
    // The casts choose the overload, as a bare nullptr has no type to choose by.
    EXPECT_EQ(SceneObjectUtils::CreateFromBlueprint(static_cast<const Crate*>(nullptr), parent), nullptr);
    EXPECT_EQ(SceneObjectUtils::CreateFromBlueprint(static_cast<const GameObject*>(nullptr), parent),
              nullptr);

    // One error for each of the four calls, all with the same text.
    EXPECT_EQ(log.Count(LogLevel::Error), 4) << log.Describe();
    for (const LogCapture::Entry& entry : log.Entries())
        EXPECT_EQ(entry.text, "Can't create NULL blueprint");
    EXPECT_EQ(parent->GetChildCount(), 0);
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 1) << "only the parent";
}
