#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rendering/quality/FixedResScaling.h"
#include "rendering/quality/ScreenResolution.h"
#include "ui/options/AddOptionsDropdown.h"
#include "ui/options/AddOptionsToggle.h"

namespace holms
{
/// The display resolutions: the current size, the display's modes and the designer's sizes that fit
/// within a mode, lowest first. Re-shows the display's size every frame.
class AddResolutionDropDown : public AddOptionsDropdown
{
public:
    void OnEnable() override;
    void Update() override { ForceSelectionToCurrentResolution(); }

    void PopulateDropdown() override;
    /// Asks the display for the entry's size, keeping full screen as it is.
    void HandleOnValueChanged(int selection) override;
    /// Shows the first entry of the display's size; nothing when none matches.
    void ForceSelectionToCurrentResolution();

    template <class V>
    void Fields(V& v)
    {
        AddOptionsDropdown::Fields(v);
        v("alwaysAvailableResolutions", alwaysAvailableResolutions);
    }

    std::vector<ScreenResolution> screenResolutions;
    std::vector<std::string> resolutionNames;
    std::vector<ScreenResolution> alwaysAvailableResolutions;
};

/// The render resolution steps the display supports, written to the graphics-quality manager.
class AddResolutionScaleDropDown : public AddOptionsDropdown
{
public:
    void OnEnable() override;
    void OnDisable() override;

    void PopulateDropdown() override;
    void HandleOnValueChanged(int selection) override;
    /// Shows the manager's step; no entry when it is not listed.
    void ForceSelectionToCurrentResolution();
    /// The step's percentage of the native size and the pixel size it gives.
    std::string ToString(FixedResScaling step) const;

    template <class V>
    void Fields(V& v)
    {
        AddOptionsDropdown::Fields(v);
        v("ScreenResolutions", ScreenResolutions);
        v("formatString", formatString);
    }

    /// The candidate steps, in the order they are listed.
    std::vector<FixedResScaling> ScreenResolutions = {
        FixedResScaling::_1440p, FixedResScaling::_1152p, FixedResScaling::_1080p, FixedResScaling::_960p,
        FixedResScaling::_720p,  FixedResScaling::_540p,  FixedResScaling::_480p,  FixedResScaling::_360p};
    std::vector<std::string> resolutionNames;
    /// The steps listed, in entry order.
    std::vector<FixedResScaling> resolutionOptions;
    std::string formatString = "{0}%  [{1}\u2022{2}]";
};

/// Full screen or windowed, at the current size. Re-shows the display's state every frame.
class AddOptionsFullscreenToggle : public AddOptionsToggle
{
public:
    void OnEnable() override;
    void OnDisable() override { StopListeningToToggle(); }
    void Update() override;

    bool IsFullscreen() const;
    /// A new value asks the display for its current size with it; the same value does nothing.
    void IsFullscreen(bool value);

    template <class V>
    void Fields(V& v)
    {
        AddOptionsToggle::Fields(v);
        v("Enabled", Enabled);
        v("Disabled", Disabled);
    }

    int32_t Enabled = 0;
    int32_t Disabled = 1;

protected:
    void OnToggleChanged(int index) override { IsFullscreen(index != Disabled); }

private:
    int ShownOption() const;
};

}  // namespace holms
