/*
 * Checks that a painted object gives itself a mesh of its own to paint on, and that this copy and
 * the collider made over it last no longer than the object. The tests build a source mesh and an
 * object drawing it through the vertex_paint_test helpers, then work on the component alone.
 * Destruction is queued and takes effect in Step(), so what has gone is checked through a Ref
 * after a Step, not through a raw pointer.
 */
#include <gtest/gtest.h>

#include "rendering/vertexpaint/VertexDataCache.h"
#include "rendering/vertexpaint/VertexPaintObject.h"
#include "tests/rendering/vertexpaint/VertexPaintTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using engine::test::LogCapture;
using holms::VertexPaintObject;
using vertex_paint_test::Filled;

class VertexPaintObjectTest : public EngineTest
{
};

TEST_F(VertexPaintObjectTest, MeshInstanceIsAnOwnNamedCopyWithRoomForColours)
{
    auto source = vertex_paint_test::SourceMesh("Rock", 4);
    VertexPaintObject* painted = vertex_paint_test::PaintedObject("Rock", source.get());
    engine::Mesh* instance = painted->GetMeshInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, source.get());
    EXPECT_EQ(instance->GetName(), "zzz_Rock(VertexPaint)");
    EXPECT_EQ(painted->meshFilter()->GetSharedMesh(), instance);
    // The source has four vertices and no colours, yet the copy starts with four entries, all zero
    // including alpha, so its colour array matches the vertex count before anything is painted.
    EXPECT_EQ(instance->colors, Filled(4, Color(0.0f, 0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(instance->uv2, source->uv) << "the second set is copied from the first";
    // SourceMesh puts vertex i at x = i, so four vertices end at x = 3. The copy must have these
    // bounds without being asked to recompute them.
    EXPECT_EQ(instance->GetBounds().GetMax(), engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(painted->GetMeshInstance(), instance) << "made once";
    EXPECT_EQ(painted->generatedSerializedMesh.Get(), instance);

    painted->SetColors(Filled(4, Color::Red()));
    EXPECT_EQ(instance->colors, Filled(4, Color::Red()));
    EXPECT_TRUE(source->colors.empty()) << "the source mesh is untouched";

    // The Ref reads as null once the mesh is destroyed, whereas the raw instance pointer would
    // dangle after the Step.
    engine::Ref<engine::Mesh> handle = instance;
    engine::Object::Destroy(painted->GetGameObject());
    Step();
    EXPECT_EQ(handle.Get(), nullptr) << "the copy goes with its object";
}

TEST_F(VertexPaintObjectTest, ColoursOrTangentsOfTheWrongCountAreRefused)
{
    auto source = vertex_paint_test::SourceMesh("Rock", 12);
    VertexPaintObject* painted = vertex_paint_test::PaintedObject("Rock", source.get());
    painted->SetColors(Filled(12, Color::Blue()));
    LogCapture log;
    // Ten values for twelve vertices. Both setters must keep what was there before: the colours
    // stay blue and the tangents stay empty.
    painted->SetColors(Filled(10, Color::Red()));
    painted->SetTangents(Filled(10, Color::Red()));
    // The whole list of warnings is compared, so each refused call logs exactly one, in call
    // order.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "Invalid vertex colors assigned to Rock. Check the Maintenance window for your "
                  "VertexPaint Group for more info.",
                  "Colors length of Rock is different than vertices length"}));
    EXPECT_EQ(painted->GetDefaultColors(), Filled(12, Color::Blue()));
    EXPECT_TRUE(painted->GetMeshInstance()->tangents.empty());

    // Tangents are passed as colours and stored as vectors, with r, g, b, a becoming x, y, z, w.
    // Index 11 is the last of the twelve.
    painted->SetTangents(Filled(12, Color(0.1f, 0.2f, 0.3f, 0.4f)));
    EXPECT_EQ(painted->GetMeshInstance()->tangents[11], engine::Vector4(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST_F(VertexPaintObjectTest, WithoutFilterOrMeshThereIsNoInstance)
{
    // Bare has no mesh filter at all, while Empty below has a filter with a null mesh. Both give a
    // null instance, and setting colours without one must simply return.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<VertexPaintObject>();
    EXPECT_EQ(bare->GetMeshInstance(), nullptr);
    bare->SetColors({});
    VertexPaintObject* empty = vertex_paint_test::PaintedObject("Empty", nullptr);
    EXPECT_EQ(empty->GetMeshInstance(), nullptr);
}

TEST_F(VertexPaintObjectTest, DataCacheBuildsTheInstanceAndNeedsAFilterToFill)
{
    auto source = vertex_paint_test::SourceMesh("Rock", 3);
    VertexPaintObject* painted = vertex_paint_test::PaintedObject("Rock", source.get());
    auto* cache = painted->GetGameObject()->AddComponent<holms::VertexDataCache>();
    cache->Cache();
    // Emptying the source after Cache() but before asking for the instance tells the two origins
    // apart.
    source->vertices.clear();
    engine::Mesh* instance = painted->GetMeshInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->vertices.size(), 3u) << "built from the cache, not the (now empty) source";

    auto* lonely = engine::GameObject::Create("Lonely")->AddComponent<holms::VertexDataCache>();
    LogCapture log;
    lonely->Cache();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "This method requires a mesh filter!"));
}

// A dynamic object collides through its own mesh: switching it on makes the collider's object, off
// removes it, and the collider goes with the painted object.
TEST_F(VertexPaintObjectTest, ADynamicObjectHasAMeshColliderOverItsInstance)
{
    auto source = vertex_paint_test::SourceMesh("Rock", 4);
    VertexPaintObject* painted = vertex_paint_test::PaintedObject("Rock", source.get());
    EXPECT_EQ(painted->editorCollider.Get(), nullptr);
    painted->isDynamic(true);
    engine::MeshCollider* collider = painted->editorCollider.Get();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->GetGameObject()->GetName(), "Rock Collider");
    EXPECT_EQ(collider->sharedMesh.Get(), painted->GetMeshInstance());
    painted->isDynamic(true);
    EXPECT_EQ(painted->editorCollider.Get(), collider) << "already dynamic: made once";

    // Taken before switching off, while the collider still exists. It follows the object that
    // carries the collider, so a null shows that the whole object went and not just its component.
    engine::Ref<engine::GameObject> holder(collider->GetGameObject());
    painted->isDynamic(false);
    Step();
    EXPECT_EQ(holder.Get(), nullptr);
    EXPECT_FALSE(painted->isDynamic());

    // Switched on again after an off, a new collider has to be made. This time the painted object
    // is destroyed while still dynamic.
    painted->isDynamic(true);
    engine::Ref<engine::GameObject> again(painted->editorCollider->GetGameObject());
    engine::Object::Destroy(painted->GetGameObject());
    Step();
    EXPECT_EQ(again.Get(), nullptr) << "the collider goes with its object";
}
