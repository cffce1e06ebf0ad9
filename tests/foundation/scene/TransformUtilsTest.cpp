/*
 * Drives the child-clearing and pose-copying helpers on small hierarchies built through
 * GameObject::Create. Destruction order is observed through a file-level list, which a recorder
 * behaviour fills from OnDestroy and the fixture empties before each test. The copying tests pose
 * the source, run the remap and compare local values on both sides. Null arguments are checked
 * through captured error logs.
 */
#include "foundation/scene/TransformUtils.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

using namespace engine;
using namespace holms;
using engine::test::ExpectSameRotation;
using engine::test::LogCapture;

namespace
{
// Names in the order their OnDestroy ran. The list outlives a single test, so leftovers would
// break the exact comparisons if SetUp did not empty it.
std::vector<std::string> destroyed;

class DestroyRecorder : public Behaviour
{
public:
    void OnDestroy() override { destroyed.push_back(GetName()); }
};

class TransformUtilsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        destroyed.clear();
    }

    static Transform* Make(const std::string& name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent)->GetTransform();
    }

    // Derives a whole local pose from one number: seed 3 gives position (3, 4, 5), a 30 degree
    // turn about y and a scale of 3.5.
    static void Place(Transform* transform, float seed)
    {
        transform->SetLocalPosition(Vector3(seed, seed + 1.0f, seed + 2.0f));
        transform->SetLocalEulerAngles(Vector3(0.0f, seed * 10.0f, 0.0f));
        transform->SetLocalScale(Vector3(seed + 0.5f));
    }

    static void ExpectSameLocal(const Transform* a, const Transform* b)
    {
        EXPECT_EQ(a->GetLocalPosition(), b->GetLocalPosition()) << a->GetName();
        // Rotations are normalised again when written, so the copy may differ in the last bit.
        ExpectSameRotation(a->GetLocalRotation(), b->GetLocalRotation(), 1e-6f) << a->GetName();
        EXPECT_EQ(a->GetLocalScale(), b->GetLocalScale()) << a->GetName();
    }
};
}  // namespace

TEST_F(TransformUtilsTest, DestroyAllChildrenDefersInTheGameFromTheLastChild)
{
    Transform* parent = Make("Parent");
    for (const char* name : {"A", "B", "C"})
        Make(name, parent)->GetGameObject()->AddComponent<DestroyRecorder>();

    TransformUtils::DestroyAllChildren(parent);
    // Outside the editor destruction is deferred, so all three children are still attached until
    // Step runs a frame.
    EXPECT_EQ(parent->GetChildCount(), 3);
    Step();

    EXPECT_EQ(parent->GetChildCount(), 0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(TransformUtilsTest, DestroyAllChildrenIsImmediateInsideTheEditor)
{
    Application::SetIsEditor(true);
    Transform* parent = Make("Parent");
    for (const char* name : {"A", "B"})
        Make(name, parent)->GetGameObject()->AddComponent<DestroyRecorder>();

    // Children leave the list at once here, so going from the last one keeps the lower indices
    // valid during the walk.
    TransformUtils::DestroyAllChildren(parent);

    EXPECT_EQ(parent->GetChildCount(), 0);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"B", "A"}));
}

TEST_F(TransformUtilsTest, RemapCopiesMatchingChildrenAndSkipsRenamedOnes)
{
    Transform* source = Make("Rig");
    Transform* sourceArm = Make("Arm", source);
    Transform* sourceHand = Make("Hand", sourceArm);
    Transform* sourceLeg = Make("Leg", source);
    Transform* sourceFoot = Make("Foot", sourceLeg);
    Transform* sourceExtra = Make("Extra", source);
    // Seeds are name lengths, so Rig, Arm and Leg share 3. They need not be unique, only different
    // from the zero position of an untouched transform.
    for (Transform* t : {source, sourceArm, sourceHand, sourceLeg, sourceFoot, sourceExtra})
        Place(t, static_cast<float>(t->GetName().size()));

    Transform* dest = Make("Copy");
    Transform* destArm = Make("Arm", dest);
    Transform* destHand = Make("Hand", destArm);
    // Sits at Leg's index under another name. Its child Foot has a matching name but is not
    // reached, because the walk stops at the mismatch above it.
    Transform* destLeg = Make("Knee", dest);
    Transform* destFoot = Make("Foot", destLeg);

    TransformUtils::RemapTransformHeirarchy(dest, source);

    ExpectSameLocal(dest, source);
    ExpectSameLocal(destArm, sourceArm);
    ExpectSameLocal(destHand, sourceHand);
    EXPECT_EQ(destLeg->GetLocalPosition(), Vector3(0.0f)) << "a renamed second child is skipped";
    EXPECT_EQ(destFoot->GetLocalPosition(), Vector3(0.0f)) << "and so is its subtree";
    EXPECT_EQ(dest->GetChildCount(), 2) << "nothing is created for the source's extra child";
}

TEST_F(TransformUtilsTest, RemapMatchesByIndexSoAMovedChildIsNotFound)
{
    Transform* source = Make("Source");
    Transform* sourceA = Make("A", source);
    Make("B", source);
    Place(sourceA, 3.0f);

    Transform* dest = Make("Dest");
    // B takes index 0 here, so B is compared with the source's A, and A with the source's B.
    // Neither pair matches, although both names exist on both sides.
    Make("B", dest);
    Transform* destA = Make("A", dest);

    TransformUtils::RemapTransformHeirarchy(dest, source);

    EXPECT_EQ(destA->GetLocalPosition(), Vector3(0.0f));
}

TEST_F(TransformUtilsTest, MissingTransformsAreLogged)
{
    Transform* t = Make("T");
    LogCapture log;

    TransformUtils::DestroyAllChildren(nullptr);
    // The two remap calls differ in which side is null, because each side has its own message.
    TransformUtils::RemapTransformHeirarchy(nullptr, t);
    TransformUtils::RemapTransformHeirarchy(t, nullptr);

    for (const char* text : {"TransformUtils.DestroyAllChildren: the transform is missing",
                             "TransformUtils.RemapTransformHeirarchy: the destination transform is missing",
                             "TransformUtils.RemapTransformHeirarchy: the source transform is missing"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, text)) << text << "\n" << log.Describe();
}
