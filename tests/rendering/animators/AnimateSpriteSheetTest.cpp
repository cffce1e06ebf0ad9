/*
 * Checks which cell of the texture a sprite sheet shows for a given frame, and how it copes with a
 * grid that has no cells. The result is read from the _MainTex_ST property, whose x and y are the
 * cell's size and whose z and w are its offset. A step must run before that, as the tests rely on
 * the properties being there afterwards.
 */
#include "rendering/animators/AnimateSpriteSheet.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::test::ExpectNear;
class AnimateSpriteSheetTest : public EngineTest
{
protected:
    AnimateSpriteSheet* MakeSheet()
    {
        engine::GameObject* object =
            engine::GameObject::Create("Sheet", engine::SceneManager::CreateScene("Level"));
        object->AddComponent<engine::MeshRenderer>();
        return object->AddComponent<AnimateSpriteSheet>();
    }

    static engine::Vector4 Shown(const AnimateSpriteSheet* sheet)
    {
        return static_cast<engine::Vector4>((*sheet->materialProps)["_MainTex_ST"]);
    }
};

TEST_F(AnimateSpriteSheetTest, CellsRunFromTheBottomRightAndBackwardsWithoutLooping)
{
    auto* sheet = MakeSheet();
    Step();
    ASSERT_TRUE(sheet->materialProps);
    struct Case
    {
        bool loop;
        int frame;
        engine::Vector4 shown;
    };
    // The grid is 5 by 5. Looping, frame 26 wraps to cell 1 and frame 7 is row 1, column 2 from
    // the right: 0.8 − 2 × 0.2 = 0.4. Not looping, frame 0 is cell 24 at the top left, and frame
    // 30 stops at cell 0 instead of wrapping.
    const Case cases[] = {
        {true, 0, {0.2f, 0.2f, 0.8f, 0.0f}},   {true, 26, {0.2f, 0.2f, 0.6f, 0.0f}},
        {true, 7, {0.2f, 0.2f, 0.4f, 0.2f}},   {false, 0, {0.2f, 0.2f, 0.0f, 0.8f}},
        {false, 30, {0.2f, 0.2f, 0.8f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frame);
        sheet->loop = c.loop;
        sheet->SetFrame(c.frame);
        const engine::Vector4 shown = Shown(sheet);
        ExpectNear(shown, c.shown, 1e-6f);
    }
}

TEST_F(AnimateSpriteSheetTest, AGridOfNoCellsIsReportedAndShownAsOneCell)
{
    auto* sheet = MakeSheet();
    sheet->Columns = 0;
    sheet->FrameCount = -3;
    engine::test::LogCapture log;
    // Two frames run but only two errors are expected, one for each bad field: the values are
    // corrected to 1, so the second frame finds nothing to report.
    Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sheet: Columns is 0; a sprite sheet needs at least 1"))
        << log.Describe();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(sheet->Columns, 1);
    EXPECT_EQ(sheet->FrameCount, 1);
    EXPECT_FLOAT_EQ(Shown(sheet).x, 1.0f);
}

}  // namespace
}  // namespace holms
