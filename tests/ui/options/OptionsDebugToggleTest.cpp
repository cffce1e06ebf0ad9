/*
 * Checks that each press of a debug options button moves its setting on to the next value, wraps
 * round at the end and rewrites the labels. The settings are global, so a test first puts its
 * setting into a known state, then builds the button through Make and presses it.
 */
#include "ui/options/OptionsDebugToggle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "rendering/effects/PostProcessingEffect.h"
#include "tests/support/EngineTest.h"

using holms::OptionsDebugToggle;
using holms::PostProcessingEnum;

namespace
{
class OptionsDebugToggleTest : public EngineTest
{
protected:
    OptionsDebugToggle* Make(OptionsDebugToggle::ToggleWhat what)
    {
        engine::GameObject* object = engine::GameObject::Create("Debug");
        // Inactive while the fields are filled, so the toggle first becomes active with its
        // button, setting and labels in place.
        object->SetActive(false);
        auto* toggle = object->AddComponent<OptionsDebugToggle>();
        toggle->button.Reset(object->AddComponent<engine::Button>());
        toggle->toggleWhichSetting = what;
        // A bare placeholder in both formats makes the label equal the inserted value, so the
        // tests can compare exact text.
        toggle->title.formatString = "{0}";
        toggle->title.label.Reset(engine::GameObject::Create("Title")->AddComponent<engine::Text>());
        toggle->subtitle.formatString = "{0}";
        toggle->subtitle.label.Reset(engine::GameObject::Create("Sub")->AddComponent<engine::Text>());
        object->SetActive(true);
        Step();
        return toggle;
    }
};

TEST_F(OptionsDebugToggleTest, TheEffectsButtonStartsItsRingAfterAllOn)
{
    // STENCIL is followed by NONE and NONE by HIGHLIGHTING, so two presses cross the wrap.
    holms::PostProcessingEffect::SetEffectsEnabledMask(PostProcessingEnum::STENCIL);
    OptionsDebugToggle* toggle = Make(OptionsDebugToggle::ToggleWhat::PostProcessingEnum);
    toggle->button->Press();
    EXPECT_EQ(holms::PostProcessingEffect::GetEffectsEnabledMask(), PostProcessingEnum::NONE);
    toggle->button->Press();
    EXPECT_EQ(holms::PostProcessingEffect::GetEffectsEnabledMask(), PostProcessingEnum::HIGHLIGHTING);
    EXPECT_EQ(toggle->title.label->GetText(), "PostProcessingEnum");
    EXPECT_EQ(toggle->subtitle.label->GetText(), "HIGHLIGHTING");
}

TEST_F(OptionsDebugToggleTest, TheQualityButtonWrapsToTheFirstLevel)
{
    engine::QualitySettings::SetNames({"Low", "Medium", "High"});
    // Level 2 is the last of three: one press gives 0 rather than 3, the next gives 1.
    engine::QualitySettings::SetQualityLevel(2);
    OptionsDebugToggle* toggle = Make(OptionsDebugToggle::ToggleWhat::QualitySettings);
    toggle->button->Press();
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(toggle->subtitle.label->GetText(), "Low");
    toggle->button->Press();
    EXPECT_EQ(toggle->subtitle.label->GetText(), "Medium");
}

}  // namespace
