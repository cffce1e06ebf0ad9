/*
 * Tests groups that paint several objects together, and the map that gives painted objects numeric
 * identifiers. A group keeps its colorers and a baked layer; applying it writes the baked colours
 * to the objects, by schedule or on request, while a blend does so over several frames as a
 * routine. Without a baked layer the group falls back on its layer stack. The map is saved as two
 * parallel arrays and rebuilt from them on load. Destroyed objects are checked after a frame step,
 * which lets the destruction finish.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "rendering/vertexpaint/VertexPaintGroup.h"
#include "rendering/vertexpaint/VertexPaintObjectMap.h"
#include "tests/rendering/vertexpaint/VertexPaintTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::Color;
using engine::test::LogCapture;
using holms::AutoApplySchedule;
using holms::VertexPaintGroup;
using holms::VertexPaintLayer;
using holms::VertexPaintObject;
using holms::VertexPaintObjectMap;
using vertex_paint_test::Filled;

namespace
{
class VertexPaintGroupTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        source = vertex_paint_test::SourceMesh("Rock", 3);
    }

    /// A group of `objects`, baked to one colour each, not yet awake.
    VertexPaintGroup* MakeGroup(AutoApplySchedule schedule, const std::vector<VertexPaintObject*>& objects,
                                const Color& colour)
    {
        engine::GameObject* object = engine::GameObject::Create("Group");
        // The object is inactive while the component is added, so the group does not wake until
        // the test calls SetActive(true). By then its schedule and paint are set; an OnAwake group
        // woken earlier would have nothing to apply.
        object->SetActive(false);
        auto* group = object->AddComponent<VertexPaintGroup>();
        group->autoApply = schedule;
        VertexPaintLayer baked;
        for (VertexPaintObject* painted : objects)
        {
            group->AddColorer(painted);
            holms::VertexPaintVertexData& data = baked.paintData.emplace_back();
            data.colorer = painted;
            data.colors = Filled(3, colour);
            // Transparency acts as coverage: 1 means fully painted. Like the colours, it needs one
            // entry for each of the mesh's three colours.
            data.transparency.assign(3, 1.0f);
        }
        group->paintLayer = baked;
        return group;
    }

    // The painted objects are given a raw pointer to this mesh, so the fixture owns it for the
    // whole test.
    std::unique_ptr<engine::Mesh> source;
};
}  // namespace

TEST_F(VertexPaintGroupTest, AppliesByItsScheduleOrOnRequest)
{
    struct Case
    {
        AutoApplySchedule schedule;
        bool afterWaking;
        bool afterFrame;
    };
    // OnAwake paints during SetActive, OnStart not until the first frame, and Never waits for the
    // explicit Apply that ends each round.
    const Case cases[] = {
        {AutoApplySchedule::OnAwake, true, true},
        {AutoApplySchedule::OnStart, false, true},
        {AutoApplySchedule::Never, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.schedule));
        // The rows share one fixture, so the world is emptied to keep the previous row's objects
        // out of this one.
        ResetWorld();
        VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
        VertexPaintGroup* group = MakeGroup(c.schedule, {rock}, Color::Red());
        group->GetGameObject()->SetActive(true);
        EXPECT_EQ(rock->GetDefaultColors() == Filled(3, Color::Red()), c.afterWaking);
        Step();
        EXPECT_EQ(rock->GetDefaultColors() == Filled(3, Color::Red()), c.afterFrame);
        group->Apply();
        EXPECT_EQ(rock->GetDefaultColors(), Filled(3, Color::Red()));
    }
}

TEST_F(VertexPaintGroupTest, ApplyingWithoutBakedPaintMakesAnEmptyStackAndSkipsGoneObjects)
{
    VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
    VertexPaintObject* gone = vertex_paint_test::PaintedObject("Gone", source.get());
    VertexPaintGroup* group = MakeGroup(AutoApplySchedule::Never, {rock, gone}, Color::Green());
    group->GetGameObject()->SetActive(true);
    engine::Object::Destroy(gone->GetGameObject());
    // The step completes the destruction. Apply then meets baked paint whose object no longer
    // exists and must pass over it while still painting rock.
    Step();
    group->Apply();
    EXPECT_EQ(rock->GetDefaultColors(), Filled(3, Color::Green()));
    EXPECT_EQ(group->GetVertexPaintObjects(), std::vector<VertexPaintObject*>{rock});

    // Without baked paint Apply turns to the layer stack and has to create one. Its single layer
    // is empty, so the paint baked from it has no entries.
    group->paintLayer.reset();
    LogCapture log;
    group->Apply();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Creating Fake VertexPaintGroup - Group"))
        << log.Describe();
    ASSERT_TRUE(group->paintLayer);
    EXPECT_TRUE(group->paintLayer->paintData.empty());
    ASSERT_TRUE(group->_layerStack) << "the stand-in stack the empty paint came from";
    EXPECT_EQ(group->_layerStack->layers.size(), 1u);
}

TEST_F(VertexPaintGroupTest, BlendToMovesSharedObjectsToTheTargetsColours)
{
    VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
    VertexPaintObject* alone = vertex_paint_test::PaintedObject("Alone", source.get());
    // day paints both objects black on waking. night never applies itself, so its white can reach
    // rock only through the blend.
    VertexPaintGroup* day = MakeGroup(AutoApplySchedule::OnAwake, {rock, alone}, Color::Black());
    VertexPaintGroup* night = MakeGroup(AutoApplySchedule::Never, {rock}, Color::White());
    day->GetGameObject()->SetActive(true);
    night->GetGameObject()->SetActive(true);

    // StartRoutine runs the routine up to its first wait, so the starting colours can be checked
    // before any frame has passed.
    engine::RoutineHandle blend = day->StartRoutine(day->BlendTo(night, 0.5f));
    EXPECT_EQ(rock->GetDefaultColors(), Filled(3, Color::Black())) << "the first step shows the start";
    // Being halfway through a blend of 0.5 after 15 steps means about 1/60 per step. One frame
    // more or less shifts the result by about 0.033, within the 0.05 tolerance; the next 20 steps
    // go past the end.
    Step(15);
    const Color halfway = rock->GetDefaultColors()[0];
    EXPECT_NEAR(halfway.r, 0.5f, 0.05f);
    Step(20);
    EXPECT_FALSE(blend.IsRunning());
    EXPECT_EQ(rock->GetDefaultColors(), Filled(3, Color::White()));
    EXPECT_EQ(alone->GetDefaultColors(), Filled(3, Color::Black())) << "not in the target";

    day->StartRoutine(day->BlendTo(night, 0.0f));
    day->Apply();
    // With a length of 0 there is no progress to measure, so the blend must write the target
    // colours and finish inside StartRoutine, with no Step.
    blend = day->StartRoutine(day->BlendTo(night, 0.0f));
    EXPECT_FALSE(blend.IsRunning()) << "a blend of no time ends in its first step";
    EXPECT_EQ(rock->GetDefaultColors(), Filled(3, Color::White()));
}

TEST_F(VertexPaintGroupTest, AddColorerNeedsAMesh)
{
    VertexPaintGroup* group = MakeGroup(AutoApplySchedule::Never, {}, Color::Red());
    VertexPaintObject* empty = vertex_paint_test::PaintedObject("Empty", nullptr);
    LogCapture log;
    group->AddColorer(empty);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VertexPaint Object is missing a mesh. Empty"));
    EXPECT_EQ(group->colorers.Count(), 0);
    VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
    group->AddColorer(rock);
    // Colorers and the vertex cache change together: adding rock again leaves one entry in each,
    // and removing it empties both.
    group->AddColorer(rock);
    EXPECT_EQ(group->colorers.Count(), 1);
    EXPECT_EQ(group->_vertexCache.size(), 1u);
    group->RemoveColorer(rock);
    EXPECT_EQ(group->colorers.Count(), 0);
    EXPECT_TRUE(group->_vertexCache.empty());
}

TEST_F(VertexPaintGroupTest, ApplyToTangentsReachesPaintedChildren)
{
    VertexPaintObject* parent = vertex_paint_test::PaintedObject("Parent", source.get());
    VertexPaintObject* child =
        vertex_paint_test::PaintedObject("Child", source.get(), parent->GetGameObject());
    VertexPaintGroup* group = MakeGroup(AutoApplySchedule::Never, {parent}, Color::Red());
    // child has paint in the layer but was not added as a colorer; only its parent was. Its
    // tangents must be written all the same.
    holms::VertexPaintVertexData& childData = group->paintLayer->paintData.emplace_back();
    childData.colorer = child;
    childData.colors = Filled(3, Color::Blue());
    // Each colour is stored channel by channel as a tangent, so blue (0, 0, 1, 1) becomes the
    // vector (0, 0, 1, 1).
    group->ApplyToTangents();
    EXPECT_EQ(child->GetMeshInstance()->tangents,
              std::vector<engine::Vector4>(3, engine::Vector4(0, 0, 1, 1)));
    EXPECT_EQ(parent->GetMeshInstance()->tangents,
              std::vector<engine::Vector4>(3, engine::Vector4(1, 0, 0, 1)));
}

TEST_F(VertexPaintGroupTest, ProgressiveApplicationMatchesTheMergedLayer)
{
    VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
    VertexPaintGroup* group = MakeGroup(AutoApplySchedule::Never, {rock}, Color::Red());
    group->paintLayer.reset();
    // A new stack already holds one layer, which is why layers[0] can be painted at once and
    // NewLayer creates index 1.
    group->_layerStack.emplace();
    holms::VertexPaintLayerStack& stack = *group->_layerStack;
    stack.layers[0].Flood(std::vector<VertexPaintObject*>{rock}, Color::Blue());
    stack.NewLayer();
    stack.layers[1].blendMode = holms::VertexPaintBlendMode::Additive;
    stack.layers[1].opacity = 0.5f;
    stack.layers[1].Flood(std::vector<VertexPaintObject*>{rock}, Color(0.5f, 0.0f, 0.0f, 0.0f));
    group->ApplyProgressive();
    const std::vector<Color> progressive = rock->GetDefaultColors();
    // Blue (0, 0, 1, 1) plus half of (0.5, 0, 0, 0) gives (0.25, 0, 1, 1).
    EXPECT_EQ(progressive, Filled(3, Color(0.25f, 0.0f, 1.0f, 1.0f)));
    // Merging the layers first and applying the result once must end in the same colours as
    // applying them one after another.
    stack.GetMergedLayer().Apply();
    EXPECT_EQ(rock->GetDefaultColors(), progressive);
}

class VertexPaintObjectMapTest : public EngineTest
{
};

TEST_F(VertexPaintObjectMapTest, IdentifiersStayUntilRemoved)
{
    auto source = vertex_paint_test::SourceMesh("Rock", 1);
    VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
    VertexPaintObjectMap map;
    // 0 is kept for "no object": a null or unknown object gives 0, so a real identifier must
    // differ from it.
    const std::uint64_t first = map.GetOrAdd(rock);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(map.GetOrAdd(rock), first);
    EXPECT_EQ(map[first], rock);
    EXPECT_FALSE(map.Add(rock));
    EXPECT_TRUE(map.Remove(rock));
    EXPECT_FALSE(map.Remove(rock));
    EXPECT_EQ(map[rock], 0u);
    // Adding rock again must not revive its old identifier, or a reference stored before the
    // removal would match the new entry.
    const std::uint64_t second = map.GetOrAdd(rock);
    EXPECT_NE(second, first);
    EXPECT_EQ(map.GetOrAdd(nullptr), 0u);
    // The null object above was not stored, so rock is the one entry counted here.
    EXPECT_EQ(map.RemoveAll([](VertexPaintObject*) { return true; }), 1);
    EXPECT_EQ(map.Count(), 0);
}

TEST_F(VertexPaintObjectMapTest, LoadRebuildsFromTheArraysDroppingWhatCannotBeTrusted)
{
    auto source = vertex_paint_test::SourceMesh("Rock", 1);
    VertexPaintObject* rock = vertex_paint_test::PaintedObject("Rock", source.get());
    VertexPaintObject* tree = vertex_paint_test::PaintedObject("Tree", source.get());
    VertexPaintObject* gone = vertex_paint_test::PaintedObject("Gone", source.get());
    VertexPaintObjectMap map;
    // Object and identifier are paired by index: rock with 7, the destroyed object with 8, tree
    // with the unusable 0, and rock again with 9. As the first entry wins, rock keeps 7.
    map.serializedObjects = {rock, gone, tree, rock};
    map.serializedIDs = {7, 8, 0, 9};
    engine::Object::Destroy(gone->GetGameObject());
    Step();
    LogCapture log;
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Count(), 2) << "the gone object and the repeat are left out";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "VertexPaintObjectMap: Rock is listed twice; the first entry is kept"))
        << log.Describe();
    EXPECT_EQ(map[rock], 7u);
    EXPECT_NE(map[tree], 0u) << "a stored 0 gets a new identifier";
    // The new identifier is also written back to tree's place in the array, so array and map
    // agree.
    EXPECT_EQ(map.serializedIDs[2], map[tree]);

    // Saving rebuilds both arrays from the map, so the four loaded entries shrink to the two that
    // were kept.
    map.OnBeforeSerialize();
    EXPECT_EQ(map.serializedObjects.size(), 2u);
    EXPECT_EQ(map.serializedIDs.size(), 2u);

    // Three identifiers cannot be paired with two objects, so none of them is used.
    map.serializedIDs.push_back(5);
    map.OnAfterDeserialize();
    EXPECT_EQ(map.Count(), 0) << "arrays of different lengths load empty";

    map.Add(rock);
    map.Add(tree);
    engine::Object::Destroy(tree->GetGameObject());
    Step();
    // GetCleanList also removes the destroyed tree from the map itself, which is why the count
    // drops to 1.
    EXPECT_EQ(map.GetCleanList(), std::vector<VertexPaintObject*>{rock});
    EXPECT_EQ(map.Count(), 1);
}
