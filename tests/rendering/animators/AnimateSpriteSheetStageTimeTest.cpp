/*
 * Checks that a sprite sheet driven by stage time takes its frame from the clock's distance to its
 * start time, and so shows the same cell whether the clock got there forwards or backwards. The
 * test sets the clock and then steps, since the sheet follows the clock when a frame runs. The
 * shown cell is read back from the sheet's material properties.
 */
#include "rendering/animators/AnimateSpriteSheetStageTime.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "stagetime/StageTimeManager.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::test::ExpectNear;
class AnimateSpriteSheetStageTimeTest : public EngineTest
{
protected:
    template <class T>
    T* MakeSheet(engine::Scene scene)
    {
        engine::GameObject* object = engine::GameObject::Create("Sheet", scene);
        object->AddComponent<engine::MeshRenderer>();
        return object->AddComponent<T>();
    }

    static engine::Vector4 Shown(const AnimateSpriteSheet* sheet)
    {
        return static_cast<engine::Vector4>((*sheet->materialProps)["_MainTex_ST"]);
    }
};

TEST_F(AnimateSpriteSheetStageTimeTest, TheStageTimeSheetShowsTheFrameOfTheClockSinceItsStartEitherWay)
{
    stagetimetest::StageTimeTestLevel level(false);
    auto* sheet = MakeSheet<AnimateSpriteSheetStageTime>(level.scene);
    sheet->timeType = TimeType::StageTime;
    sheet->startTime = 2.0f;
    // The sheet uses only the half of the texture from v = 0.5 up, so a cell is 0.2 wide but 0.1
    // high, and row 3 starts at 0.5 + 3 × 0.1 = 0.8.
    sheet->textureRange = engine::Rect(0.0f, 0.5f, 1.0f, 0.5f);
    Step();
    // 12 frames a second: 3.25 s is 1.25 s after the start, frame 15, cell 15 (row 3, column 0 from the
    // right); the same moment reached from later shows the same cell.
    for (const float clock : {3.25f, 4.9f, 3.25f})
    {
        SCOPED_TRACE(clock);
        StageTimeManager::SetTime(TimeType::StageTime, clock);
        Step();
        if (clock == 3.25f)
        {
            EXPECT_EQ(sheet->currentFrame, 15);
            const engine::Vector4 shown = Shown(sheet);
            ExpectNear(shown, engine::Vector4(0.2f, 0.1f, 0.8f, 0.5f + 3.0f * 0.1f), 1e-6f);
        }
    }
}

}  // namespace
}  // namespace holms
