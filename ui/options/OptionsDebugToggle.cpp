/*
 * A debug button that moves one setting a step per click and wraps at the end. `OnClick` advances
 * the stored value, applies it to the engine or the effects, then calls `UpdateLabels`, which
 * formats the setting's name and value from the stored fields.
 */
#include "ui/options/OptionsDebugToggle.h"

#include <algorithm>
#include <string>

#include "engine/render/QualitySettings.h"
#include "rendering/effects/PostProcessingEffect.h"

namespace holms
{
void OptionsDebugToggle::Start()
{
    if (CanvasGroupShowHideAnimator* panel = canvasParent.Get())
        panel->OnWillShow.Add(this, &OptionsDebugToggle::UpdateLabels);
    // Whatever the mask is, the ring starts after all effects on.
    postProcessing = holms::PostProcessingEnum::MAX_COUNT;
    if (engine::Button* widget = button.Get())
        widget->onClick.Add(this, &OptionsDebugToggle::OnClick);
    // Replaces the loaded value, so the first click steps on from the engine's real level.
    qualityLevel = engine::QualitySettings::GetQualityLevel();
    started = true;
}

void OptionsDebugToggle::OnDestroy()
{
    if (!started)
        return;
    if (CanvasGroupShowHideAnimator* panel = canvasParent.Get())
        panel->OnWillShow.Remove(this, &OptionsDebugToggle::UpdateLabels);
    if (engine::Button* widget = button.Get())
        widget->onClick.Remove(this, &OptionsDebugToggle::OnClick);
}

void OptionsDebugToggle::UpdateLabels()
{
    title.SetText(FormatParameters(std::string(engine::EnumToName(toggleWhichSetting))));
    if (toggleWhichSetting == ToggleWhat::QualitySettings)
    {
        const std::vector<std::string>& names = engine::QualitySettings::GetNames();
        // The clamp keeps a stale level inside the list: with three names, 5 reads the last one.
        // An empty list is handled apart because its upper bound would be -1.
        const std::string name =
            names.empty()
                ? std::string()
                : names[static_cast<size_t>(std::clamp(qualityLevel, 0, static_cast<int>(names.size()) - 1))];
        subtitle.SetText(FormatParameters(name));
    }
    else
    {
        subtitle.SetText(FormatParameters(std::string(engine::EnumToName(postProcessing))));
    }
}

void OptionsDebugToggle::OnClick()
{
    if (toggleWhichSetting == ToggleWhat::QualitySettings)
    {
        ++qualityLevel;
        // With three levels the ring runs 0, 1, 2, 0.
        if (qualityLevel >= static_cast<int>(engine::QualitySettings::GetNames().size()))
            qualityLevel = 0;
        engine::QualitySettings::SetQualityLevel(qualityLevel);
    }
    else
    {
        int next = static_cast<int>(postProcessing) + 1;
        // Mask values run from 0 to 15, so 14 steps to 15 and 15 to 0.
        if (next > 15)
            next = 0;
        postProcessing = static_cast<holms::PostProcessingEnum>(next);
        PostProcessingEffect::SetEffectsEnabledMask(postProcessing);
    }
    UpdateLabels();
}

}  // namespace holms
