// The tool grid of floats that shows the sampled waves.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Blueprint.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "rendering/buoyancy/BouyancyTest.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using engine::Vector3;

// Each test gets a grid in the real content folder, with the blueprint for its floats loaded from
// there. The sea is added by FlatSea only where a test needs one.
class BouyancyTestTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The folder has to be in place before the blueprint is loaded by its path below.
        content.emplace(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        grid = engine::GameObject::Create("Grid")->AddComponent<BouyancyTest>();
        grid->blueprint = engine::Resources::Load<engine::Blueprint>("Playground/FloatMarker");
        ASSERT_NE(grid->blueprint.Get(), nullptr);
    }
    void TearDown() override
    {
        // The grid goes before the content folder its blueprint came from. The material and the
        // map are fixture members, freed only after TearDown, so they outlast the grid that points
        // to them.
        engine::Object::DestroyImmediate(grid->GetGameObject());
        content.reset();
        EngineTest::TearDown();
    }

    // An ocean material whose wave map's green channel is one value everywhere.
    void FlatSea(float green)
    {
        material = std::make_unique<engine::Material>("Ocean");
        material->SetFloat(engine::Shader::PropertyToID("_WaveScale"), 1.0f);
        material->SetFloat(engine::Shader::PropertyToID("_WaveAlt"), 2.0f);
        map = std::make_unique<engine::Texture>("Waves");
        // Every texel is the same, so the sampled height does not depend on where a float stands.
        map->SetPixels(4, 4, std::vector<engine::Color>(16, engine::Color(0.5f, green, 1.0f, 1.0f)));
        material->SetTexture(engine::Shader::PropertyToID("_BumpMap"), map.get());
        grid->worldBouyancy.oceanMaterial = material.get();
        // The material is handed over only once its values and map are set, and UpdateMaterial
        // then takes them up.
        grid->worldBouyancy.UpdateMaterial();
    }

    std::optional<engine::ContentFolder::Scope> content;
    BouyancyTest* grid = nullptr;
    std::unique_ptr<engine::Material> material;
    std::unique_ptr<engine::Texture> map;
};

TEST_F(BouyancyTestTest, TheLayoutNamesAndPlacesRowsTimesColumnsFloatsCentredOnTheGrid)
{
    grid->rows = 2;
    grid->cols = 3;
    grid->spacing = engine::Vector2(1.0f, 2.0f);
    grid->UpdateLayout();
    ASSERT_EQ(grid->tx.size(), 6u);
    ASSERT_EQ(grid->GetTransform()->GetChildCount(), 6);
    EXPECT_EQ(grid->tx[0]->GetName(), "Float_000.000");
    EXPECT_EQ(grid->tx[5]->GetName(), "Float_001.002");
    EXPECT_EQ(grid->tx[0]->GetLocalPosition(), Vector3(-1.0f, 0.0f, -3.0f));
    // Index 5 is row 1, column 2, as 1 × 3 + 2 = 5. Rows run along x and columns along z: x = 1 ×
    // 1 − 2 × 1 / 2 = 0 and z = 2 × 2 − 3 × 2 / 2 = 1.
    EXPECT_EQ(grid->tx[5]->GetLocalPosition(), Vector3(0.0f, 0.0f, 1.0f));

    // The same layout again leaves the floats alone; another one builds them afresh.
    engine::Transform* first = grid->tx[0].Get();
    grid->UpdateLayout();
    EXPECT_EQ(grid->tx[0].Get(), first);
    grid->cols = 1;
    grid->UpdateLayout();
    EXPECT_EQ(grid->tx.size(), 2u);
    // The old floats must be gone as soon as UpdateLayout returns, with no frame in between, or
    // the children would outnumber the list.
    EXPECT_EQ(grid->GetTransform()->GetChildCount(), 2);

    // Rows and columns are capped at a hundred each.
    grid->rows = 5000;
    grid->UpdateLayout();
    // The cap is written back to the field, so it shows the number of rows really built.
    EXPECT_EQ(grid->rows, 100);
    EXPECT_EQ(grid->tx.size(), 100u);
}

TEST_F(BouyancyTestTest, EveryFrameEachFloatTakesTheWaterHeightUnderItTimesItsPowerLevelOnAFlatSea)
{
    grid->rows = 2;
    grid->cols = 2;
    grid->UpdateLayout();
    // Without an ocean material nothing moves.
    grid->tx[0]->SetLocalPosition(Vector3(-1.0f, 3.0f, -1.0f));
    Step(1);
    EXPECT_FLOAT_EQ(grid->tx[0]->GetLocalPosition().y, 3.0f);

    FlatSea(0.75f);
    grid->translatePower = 2.0f;
    // This component is put on one float only to see the grid remove it, which the end of the test
    // checks.
    auto* properties = grid->tx[1]->GetGameObject()->AddComponent<RendererMaterialProperties>();
    (void)properties;
    Step(1);
    // Green 0.75 through its 8-bit copy is 191/255: an offset of 2 × (2 × 191/255 − 1) above the query's 0.
    const float offset = 2.0f * (2.0f * 191.0f / 255.0f - 1.0f);
    for (const engine::Ref<engine::Transform>& marker : grid->tx)
    {
        SCOPED_TRACE(marker->GetName());
        // With the offset at about 0.996, the power of 2 puts each float at about 1.992, including
        // the first one, which stood at 3: the height is set, not added.
        EXPECT_NEAR(marker->GetLocalPosition().y, 2.0f * offset, 1e-5f);
        // A quaternion and its negative are the same rotation, so the absolute value is compared.
        EXPECT_NEAR(std::abs(marker->GetLocalRotation().w), 1.0f, 1e-6f) << "level on a flat sea";
    }
    // Only the height follows the water. The float keeps its place in the grid.
    EXPECT_EQ(grid->tx[0]->GetLocalPosition().x, -1.0f);
    Step(1);
    EXPECT_EQ(grid->tx[1]->GetGameObject()->GetComponent<RendererMaterialProperties>(), nullptr)
        << "its own properties give way to an empty block";
}

}  // namespace
}  // namespace holms
