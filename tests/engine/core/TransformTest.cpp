/*
 * Pins down the conventions of Transform: axis directions, Euler order, conversion between local
 * and world space, and the parent and sibling structure. The placement tests write through one
 * space and read back through the other, so a slip in composing or inverting the hierarchy shows
 * up as a mismatch. Rotations are compared as rotations, and other values within small tolerances.
 * The structural tests also cover refused requests, which log an error and leave the hierarchy as
 * it was.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

using namespace engine;
using engine::test::ExpectNear;
using engine::test::ExpectSameRotation;

namespace
{
class TransformTest : public EngineTest
{
};

constexpr float kTolerance = 1e-4f;

// Without a parent the new transform is a root of the active scene.
Transform* Make(const char* name, Transform* parent = nullptr)
{
    return GameObject::Create(name, parent)->GetTransform();
}
}  // namespace

TEST_F(TransformTest, RotationsFollowTheLeftHandedFrame)
{
    // Gives the world directions in which the three local axes must point after the rotation.
    struct Case
    {
        Vector3 euler;
        Vector3 right;
        Vector3 up;
        Vector3 forward;
    };
    const Case cases[] = {
        // +Z turns +X towards +Y.
        {{0, 0, 90}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        // +Y turns +Z towards +X.
        {{0, 90, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
        // +X turns +Y towards +Z (and forward down).
        {{90, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    };
    // One transform serves all the cases, so a write must replace the earlier rotation rather than
    // add to it.
    Transform* t = Make("T");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        t->SetEulerAngles(c.euler);
        ExpectNear(t->GetRight(), c.right);
        ExpectNear(t->GetUp(), c.up);
        ExpectNear(t->GetForward(), c.forward);
        ExpectNear(t->TransformDirection(Vector3(1, 0, 0)), c.right);
    }
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenYAndReadBackInRange)
{
    struct Case
    {
        Vector3 written;
        Vector3 readBack;
    };
    // Angles read back lie from 0 up to 360: -30 becomes 330, 370 becomes 10 and 720 becomes 0.
    // The X angles stay within 90 degrees of level (350 counts as -10), since beyond that another
    // triple would describe the same rotation.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{0, 0, 0}, {0, 0, 0}},           {{-30, -60, -90}, {330, 300, 270}},
        {{45, 370, 720}, {45, 10, 0}}, {{80, 200, 300}, {80, 200, 300}}, {{350, 45, 5}, {350, 45, 5}},
    };
    Transform* t = Make("T");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "euler " << c.written.x << "," << c.written.y << "," << c.written.z);
        t->SetLocalEulerAngles(c.written);
        // The tolerance is wider here because the angles are recovered from a quaternion and
        // expressed in degrees, which magnifies rounding.
        ExpectNear(t->GetLocalEulerAngles(), c.readBack, 2e-3f);
        // The order: roll about Z first, then pitch about X, then yaw about Y.
        const auto angle = [](float degrees, Vector3 axis)
        { return glm::angleAxis(glm::radians(degrees), axis); };
        // In a quaternion product the rightmost factor acts first, so this reads Z, X, Y from
        // right to left.
        const Quaternion expected =
            angle(c.written.y, {0, 1, 0}) * angle(c.written.x, {1, 0, 0}) * angle(c.written.z, {0, 0, 1});
        ExpectSameRotation(t->GetLocalRotation(), expected);
        // Writing back what was read gives the same rotation.
        const Quaternion before = t->GetRotation();
        t->SetEulerAngles(t->GetEulerAngles());
        ExpectSameRotation(t->GetRotation(), before);
    }
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement)
{
    Transform* parent = Make("Parent");
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});

    Transform* keepsWorld = Make("World");
    keepsWorld->SetPosition({5, 0, 0});
    keepsWorld->SetEulerAngles({0, 0, 30});
    keepsWorld->SetParent(parent, true);
    ExpectNear(keepsWorld->GetPosition(), {5, 0, 0});
    ExpectSameRotation(keepsWorld->GetRotation(), QuaternionFromEuler({0, 0, 30}));
    ExpectNear(keepsWorld->GetLossyScale(), {1, 1, 1});
    // To keep a world scale of 1 under a parent scaled by 2, the local scale has to become 0.5.
    ExpectNear(keepsWorld->GetLocalScale(), {0.5f, 0.5f, 0.5f});

    Transform* keepsLocal = Make("Local");
    keepsLocal->SetLocalPosition({1, 0, 0});
    keepsLocal->SetLocalEulerAngles({0, 0, 30});
    // The local values stay and the world placement changes: (1,0,0) doubles to (2,0,0), the yaw
    // turns it to (0,0,-2), and adding the parent's (1,2,3) gives (1,2,1).
    keepsLocal->SetParent(parent, false);
    ExpectNear(keepsLocal->GetLocalPosition(), {1, 0, 0});
    // Local +X, doubled by the scale, turned by the parent's yaw towards -Z.
    ExpectNear(keepsLocal->GetPosition(), {1, 2, 1});
    ExpectSameRotation(keepsLocal->GetRotation(),
                       QuaternionFromEuler({0, 90, 0}) * QuaternionFromEuler({0, 0, 30}));

    // Back to the root keeping the world placement.
    keepsLocal->SetParent(nullptr, true);
    ExpectNear(keepsLocal->GetPosition(), {1, 2, 1});
    // The world scale was 2 under the parent; with no parent left, the local scale must carry it.
    ExpectNear(keepsLocal->GetLocalScale(), {2, 2, 2});
    EXPECT_EQ(keepsLocal->GetParent(), nullptr);
}

TEST_F(TransformTest, PointsAndDirectionsRoundTripThroughAHierarchy)
{
    Transform* root = Make("Root");
    root->SetPositionAndRotation({3, -1, 2}, QuaternionFromEuler({15, 40, -20}));
    // Unequal scales above rotated children produce shear, so the round trips below need a true
    // inverse, not one rebuilt from a single position, rotation and scale.
    root->SetLocalScale({2, 0.5f, 3});
    Transform* middle = Make("Middle", root);
    middle->SetLocalPosition({-1, 4, 0.5f});
    middle->SetLocalEulerAngles({70, 10, 5});
    middle->SetLocalScale({1.5f, 1.5f, 1.5f});
    Transform* leaf = Make("Leaf", middle);
    leaf->SetLocalPosition({0.25f, 0, -2});
    leaf->SetLocalEulerAngles({0, 180, 45});

    const Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-5, 0.5f, 10}, {100, -100, 0.001f}};
    for (const Vector3& p : points)
    {
        SCOPED_TRACE(testing::Message() << "point " << p.x << "," << p.y << "," << p.z);
        ExpectNear(leaf->InverseTransformPoint(leaf->TransformPoint(p)), p, 1e-3f);
        ExpectNear(leaf->TransformPoint(leaf->InverseTransformPoint(p)), p, 1e-3f);
        const Vector3 direction = leaf->TransformDirection(p);
        // Directions are rotated only: their length survives although the hierarchy scales points.
        EXPECT_NEAR(glm::length(direction), glm::length(p), 1e-3f);
        ExpectNear(leaf->InverseTransformDirection(direction), p, 1e-3f);
    }
    const Matrix4x4 product = leaf->GetLocalToWorldMatrix() * leaf->GetWorldToLocalMatrix();
    for (int c = 0; c < 4; ++c)
    {
        // The matrix is indexed by column and then row; the product must be the identity, with
        // ones where the two agree.
        for (int r = 0; r < 4; ++r)
            EXPECT_NEAR(product[c][r], c == r ? 1.0f : 0.0f, 1e-4f);
    }
    ExpectNear(leaf->GetPosition(), leaf->GetParent()->TransformPoint(leaf->GetLocalPosition()));
}

TEST_F(TransformTest, ZeroScaleParentMapsToFiniteLocalValues)
{
    Transform* flat = Make("Flat");
    // A zero on Y cannot be inverted, and a plain division by it would put infinities or NaN into
    // the child's local position.
    flat->SetLocalScale({1, 0, 1});
    Transform* child = Make("Child", flat);
    child->SetPosition({2, 5, 2});
    const Vector3 local = child->GetLocalPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    // Only X is checked against the written value, because the flattened parent cannot reproduce a
    // height of 5.
    EXPECT_NEAR(child->GetPosition().x, 2.0f, kTolerance);
}

TEST_F(TransformTest, RotationWritesAreNormalised)
{
    Transform* t = Make("T");
    // The constructor takes w first, so this is the identity at twice its length.
    t->SetRotation(Quaternion(2, 0, 0, 0));
    ExpectSameRotation(t->GetRotation(), QuaternionIdentity());
    EXPECT_NEAR(glm::length(t->GetLocalRotation()), 1.0f, 1e-6f);

    // A quaternion with zeroed components, as a look-at with axis locks writes it.
    t->SetLocalRotation(Quaternion(0.3f, 0, 0.3f, 0));
    EXPECT_NEAR(glm::length(t->GetLocalRotation()), 1.0f, 1e-6f);
    // With w and y equal, normalising makes both about 0.7071, the cosine and sine of 45 degrees.
    // That is half the turn, hence a yaw of 90.
    ExpectNear(t->GetEulerAngles(), {0, 90, 0}, 1e-3f);

    // A quaternion of zero length has no direction to normalise, so the identity is stored
    // instead.
    t->SetRotation(Quaternion(0, 0, 0, 0));
    ExpectSameRotation(t->GetRotation(), QuaternionIdentity());
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget)
{
    Transform* t = Make("Eye");
    t->SetPosition({1, 1, 1});
    t->LookAt(Vector3(4, 1, 1));
    ExpectNear(t->GetForward(), {1, 0, 0});
    ExpectNear(t->GetUp(), {0, 1, 0});

    const Quaternion before = t->GetRotation();
    // The target coincides with the eye and gives no direction, so the rotation is kept.
    t->LookAt(Vector3(1, 1, 1));
    ExpectSameRotation(t->GetRotation(), before);

    // The target is straight above, parallel to the usual up vector, so only forward is determined
    // and checked.
    t->LookAt(Vector3(1, 9, 1));
    ExpectNear(t->GetForward(), {0, 1, 0});

    Transform* target = Make("Target");
    target->SetPosition({1, 1, -5});
    t->LookAt(target, Vector3(0, 1, 0));
    ExpectNear(t->GetForward(), {0, 0, -1});
    ExpectNear(t->GetUp(), {0, 1, 0});
}

TEST_F(TransformTest, ChildrenAndSiblingOrder)
{
    Transform* parent = Make("P");
    Transform* a = Make("a", parent);
    Transform* b = Make("b", parent);
    Transform* c = Make("c", parent);
    ASSERT_EQ(parent->GetChildCount(), 3);
    EXPECT_EQ(parent->GetChild(1), b);
    EXPECT_EQ(c->GetSiblingIndex(), 2);

    // The order runs from a, b, c to c, a, b; sending a to the end gives c, b, a.
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(parent->GetChild(1), a);
    a->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), a);
    // An index past the end is clamped to the last place, here 2, giving c, a, b.
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->GetSiblingIndex(), 2);

    Transform* r1 = Make("R1");
    Transform* r2 = Make("R2");
    // Roots have sibling positions too, counted within their scene.
    EXPECT_EQ(r2->GetSiblingIndex(), r1->GetSiblingIndex() + 1);
    r2->SetAsFirstSibling();
    EXPECT_EQ(r2->GetSiblingIndex(), 0);

    engine::test::LogCapture log;
    // Three children occupy indices 0 to 2, so 3 yields null and an error, with no clamping as in
    // SetSiblingIndex.
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(TransformTest, FindLooksAmongDirectChildrenByExactName)
{
    Transform* root = Make("Root");
    Transform* door = Make("Door", root);
    // A child with an empty name is legal, and it makes empty path levels meaningful in the
    // lookups below.
    Transform* empty = Make("", door);
    Transform* handle = Make("Handle", empty);
    Make("Handle", root);

    EXPECT_EQ(root->Find("Door"), door);
    EXPECT_EQ(root->Find("door"), nullptr);
    EXPECT_EQ(root->Find("Door/"), nullptr) << "a name is not split";
    EXPECT_EQ(root->FindPath("Door//Handle"), handle) << "empty levels are kept";
    // This path skips the unnamed level, and Handle is not a direct child of Door.
    EXPECT_EQ(root->FindPath("Door/Handle"), nullptr);
    // An empty path still has one level, the empty name, so it finds the unnamed child rather than
    // Door itself.
    EXPECT_EQ(door->FindPath(""), empty);

    const std::vector<std::string> levels = Transform::SplitPath("a//b/");
    // Three separators give four levels, including the empty one after the trailing slash.
    EXPECT_EQ(levels, (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Transform::SplitPath(""), (std::vector<std::string>{""}));
}

TEST_F(TransformTest, ParentingUnderItsOwnDescendantIsRefused)
{
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    engine::test::LogCapture log;
    // Either call would close a loop in the hierarchy, which walks towards the root could not
    // leave. Both are refused before any link changes.
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(b->GetParent(), a);
    EXPECT_TRUE(b->IsChildOf(a));
    // A transform counts as a child of itself.
    EXPECT_TRUE(b->IsChildOf(b));
    EXPECT_FALSE(a->IsChildOf(b));
    EXPECT_EQ(b->GetRoot(), a);
}

TEST_F(TransformTest, LossyScaleMultipliesAlongTheHierarchy)
{
    Transform* a = Make("A");
    a->SetLocalScale({2, 3, 4});
    Transform* b = Make("B", a);
    b->SetLocalScale({0.5f, 2, -1});
    // With no rotation involved, the scales multiply axis by axis: 2 × 0.5 = 1, 3 × 2 = 6 and 4 ×
    // -1 = -4, so a mirrored axis keeps its sign.
    ExpectNear(b->GetLossyScale(), {1, 6, -4});
}
