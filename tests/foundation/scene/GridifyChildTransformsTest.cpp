/*
 * Checks a component that fills its object with a grid of copies of one blueprint. The first frame
 * step builds the cells, raises OnUpdate and makes Children available; later steps put names and
 * positions back without rebuilding. Counts are corrected as well: a negative count loses its
 * sign, and a grid over the cell cap is cut down with an error. The last test nests such grids to
 * show that the number of objects made from content is bounded too.
 */
#include "foundation/scene/GridifyChildTransforms.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace holms;
using engine::test::LogCapture;

namespace
{
class GridifyChildTransformsTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The blueprint names these components by string, so they are registered before it is
        // loaded. Cell has an inactive child with its own sprite for the test of Hide.
        TypeRegistry::RegisterComponent<SpriteRenderer>("SpriteRenderer");
        TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
        WriteResource("Cell.blueprint.json", R"({"root": {
            "name": "Cell",
            "components": [{"type": "SpriteRenderer", "fields": {}}, {"type": "BoxCollider", "fields": {}}],
            "children": [{"name": "Off", "active": false,
                          "components": [{"type": "SpriteRenderer", "fields": {}}]}]
        }})");
    }

    GridifyChildTransforms* MakeGrid()
    {
        GameObject* object = GameObject::Create("Grid");
        auto* grid = object->AddComponent<GridifyChildTransforms>();
        grid->childBlueprint = Resources::Load<Blueprint>("Cell");
        grid->childPrefix = "Cell";
        return grid;
    }
};

TEST_F(GridifyChildTransformsTest, BuildsACentredGridOfNamedCells)
{
    GridifyChildTransforms* grid = MakeGrid();
    ASSERT_NE(grid->childBlueprint.Get(), nullptr);
    int rebuilds = 0;
    // OnUpdate counts full builds; the count stays at 1 when the hand edits are put right below.
    grid->OnUpdate.Add(grid, [&] { ++rebuilds; });
    EXPECT_EQ(grid->Children(), nullptr);
    Step();
    ASSERT_NE(grid->Children(), nullptr);
    ASSERT_EQ(grid->Children()->size(), 6u);
    EXPECT_EQ(rebuilds, 1);
    // The default grid has 3 columns and 2 rows, numbered row by row from the top: index 4 is
    // column 1, row 1, as 4 = 1 * 3 + 1. With cells 2.1 apart and centred on the parent, x runs
    // -2.1, 0, 2.1 and y is 1.05 or -1.05.
    const struct
    {
        int index;
        Vector3 position;
        const char* name;
    } cells[] = {{0, {-2.1f, 1.05f, 0}, "Cell (0,0)"},
                 {2, {2.1f, 1.05f, 0}, "Cell (2,0)"},
                 {4, {0, -1.05f, 0}, "Cell (1,1)"}};
    for (const auto& c : cells)
    {
        Transform* cell = (*grid->Children())[static_cast<size_t>(c.index)].Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_NEAR(cell->GetLocalPosition().x, c.position.x, 1e-5f);
        EXPECT_NEAR(cell->GetLocalPosition().y, c.position.y, 1e-5f);
        EXPECT_EQ(cell->GetName(), c.name);
    }

    // Hand edits are undone the next frame.
    Transform* first = (*grid->Children())[0].Get();
    first->GetGameObject()->SetName("renamed");
    first->SetLocalPosition({9, 9, 9});
    Step();
    EXPECT_EQ(first->GetName(), "Cell (0,0)");
    EXPECT_NEAR(first->GetLocalPosition().x, -2.1f, 1e-5f);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(GridifyChildTransformsTest, NegativeCountsAndEmptyGrids)
{
    GridifyChildTransforms* grid = MakeGrid();
    grid->numCols = -3;
    Step();
    EXPECT_EQ(grid->numCols, 3);

    GridifyChildTransforms* empty = MakeGrid();
    // Zero rows gives an empty list, not a null one, and counts as built: two frames raise
    // OnUpdate once, not twice.
    empty->numRows = 0;
    int rebuilds = 0;
    empty->OnUpdate.Add(empty, [&] { ++rebuilds; });
    Step(2);
    ASSERT_NE(empty->Children(), nullptr);
    EXPECT_TRUE(empty->Children()->empty());
    EXPECT_EQ(rebuilds, 1);

    // A child added by other code does not break the keeping step.
    GameObject::Create("stray", grid->GetTransform());
    Step();
    // The stray is a child of the transform but not a cell, so Children stays at 6.
    EXPECT_EQ(grid->Children()->size(), 6u);
    // The stray goes with the cells, and the grid then builds its 3 * 2 cells again; with the
    // stray left there would be 7 children.
    grid->DestroyAllChildren();
    Step(2);
    EXPECT_EQ(grid->GetTransform()->GetChildCount(), 6);
}

TEST_F(GridifyChildTransformsTest, HideAndShowSwitchSpritesAndColliders)
{
    GridifyChildTransforms* grid = MakeGrid();
    Step();
    Transform* cell = (*grid->Children())[1].Get();
    SpriteRenderer* sprite = cell->GetGameObject()->GetComponent<SpriteRenderer>();
    BoxCollider* collider = cell->GetGameObject()->GetComponent<BoxCollider>();
    SpriteRenderer* inactive = cell->GetChild(0)->GetGameObject()->GetComponent<SpriteRenderer>();
    grid->Hide();
    EXPECT_FALSE(sprite->GetEnabled());
    EXPECT_FALSE(collider->enabled);
    EXPECT_TRUE(inactive->GetEnabled()) << "inactive parts are not touched";
    grid->Show();
    EXPECT_TRUE(sprite->GetEnabled());
    EXPECT_TRUE(collider->enabled);
}

TEST_F(GridifyChildTransformsTest, CountsBeyondTheCapAreCutBackWithAnError)
{
    // Columns are limited to the cap first, then rows to the cap divided by the columns: 3000 x
    // 3000 keeps 3 rows, and 3 columns allow 3333 rows. 100 x 100 is accepted once -100 has lost
    // its sign. INT32_MIN has no positive int32_t counterpart, so it cannot simply be negated.
    const struct
    {
        int32_t rows;
        int32_t cols;
        int32_t rowsAfter;
        int32_t colsAfter;
        bool refused;
    } cases[] = {
        {INT32_MIN, 3, 3333, 3, true}, {2, INT32_MIN, 1, GridifyChildTransforms::kMaxCells, true},
        {3000, 3000, 3, 3000, true},   {INT32_MAX, INT32_MAX, 1, GridifyChildTransforms::kMaxCells, true},
        {-100, 100, 100, 100, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.rows << " x " << c.cols);
        GridifyChildTransforms* grid = MakeGrid();
        grid->numRows = c.rows;
        grid->numCols = c.cols;
        LogCapture log;
        Step();
        EXPECT_EQ(grid->numRows, c.rowsAfter);
        EXPECT_EQ(grid->numCols, c.colsAfter);
        ASSERT_NE(grid->Children(), nullptr);
        EXPECT_LE(grid->Children()->size(), static_cast<size_t>(GridifyChildTransforms::kMaxCells));
        EXPECT_EQ(grid->Children()->size(),
                  static_cast<size_t>(c.rowsAfter) * static_cast<size_t>(c.colsAfter));
        EXPECT_EQ(log.ContainsPart(LogLevel::Error, "cells; using"), c.refused) << log.Describe();
        Object::Destroy(grid->GetGameObject());
        Step();
    }
}

}  // namespace

// Blueprints that each make ten of the next (seven deep, no cycle) reached 1.1 million objects in 12
// frames and did not end. Content fills the world up to a bound and no further, and says so once.
TEST_F(GridifyChildTransformsTest, AFanOutOfBlueprintsStopsAtTheObjectBound)
{
    TypeRegistry::RegisterComponent<GridifyChildTransforms>("GridifyChildTransforms");
    for (int level = 1; level <= 7; ++level)
    {
        // The last level names no blueprint, which ends the chain.
        const std::string next =
            level < 7 ? "\"childBlueprint\": \"Fan" + std::to_string(level + 1) + "\", " : "";
        WriteResource(
            "Fan" + std::to_string(level) + ".blueprint.json",
            "{\"root\": {\"name\": \"Fan\", \"components\": [{\"type\": \"GridifyChildTransforms\", "
            "\"fields\": {" +
                next + "\"numRows\": 1, \"numCols\": 10}}]}}");
    }
    GridifyChildTransforms* grid = MakeGrid();
    grid->childBlueprint = Resources::Load<Blueprint>("Fan1");
    grid->numRows = 1;
    grid->numCols = 10;
    LogCapture log;
    Step(10);
    // Unbounded, the grids would make 10 of Fan1, 100 of Fan2 and so on up to 10^7 of Fan7. The
    // 100 leaves room for a few objects over the content bound, and the lower limit shows that the
    // grids really did grow towards it.
    EXPECT_LE(Object::GetLiveCount(), kMaxContentObjects + 100);
    EXPECT_GT(Object::GetLiveCount(), kMaxContentObjects / 2);
    int refusals = 0;
    for (const std::string& text : log.Texts(LogLevel::Error))
        refusals += text.find("the most that content may make") != std::string::npos ? 1 : 0;
    EXPECT_GE(refusals, 1) << log.Describe();
    // Far more grids than this can meet the bound, so the limit fails if each of them logs its own
    // refusal.
    EXPECT_LE(refusals, 10) << log.Describe();
}
