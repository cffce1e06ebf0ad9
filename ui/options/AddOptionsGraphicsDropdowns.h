#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/localisation/LocalisedString.h"
#include "ui/options/AddOptionsDropdown.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace holms
{
/// A dropdown of one graphics setting: the entry index is the manager's value (the designer orders the
/// entries by it). Refreshed by its panel's will-show and, for most settings, by every change the
/// manager announces while the row is enabled.
class AddOptionsGraphicsSettingDropdown : public AddOptionsDropdown
{
public:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleOnValueChanged(int selection) override;
    /// Shows the manager's value without writing it back.
    void ShowSetting();

    template <class V>
    void Fields(V& v)
    {
        AddOptionsDropdown::Fields(v);
        v("canvasParent", canvasParent);
    }

    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;

protected:
    /// The manager's value; 0 without a manager.
    virtual int ReadSetting() const = 0;
    virtual void WriteSetting(int value) = 0;
    /// Whether the manager's change event refreshes the row.
    virtual bool FollowsManager() const { return true; }

private:
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

/// The quality level; shows a change made elsewhere only at its panel's next will-show.
class AddOptionsQualityDropdown : public AddOptionsGraphicsSettingDropdown
{
protected:
    int ReadSetting() const override;
    void WriteSetting(int value) override;
    bool FollowsManager() const override { return false; }
};

class AddOptionsShadowQualityDropdown : public AddOptionsGraphicsSettingDropdown
{
protected:
    int ReadSetting() const override;
    void WriteSetting(int value) override;
};

class AddOptionsAntiAliasingDropdown : public AddOptionsGraphicsSettingDropdown
{
protected:
    int ReadSetting() const override;
    void WriteSetting(int value) override;
};

class AddOptionsAnisotropicFilteringDropdown : public AddOptionsGraphicsSettingDropdown
{
protected:
    int ReadSetting() const override;
    void WriteSetting(int value) override;
};

class AddOptionsFrameLimitDropdown : public AddOptionsGraphicsSettingDropdown
{
protected:
    int ReadSetting() const override;
    void WriteSetting(int value) override;
};

/// Vertical sync; this platform reports `DontSync` and ignores writes.
class AddOptionVsyncDropdown : public AddOptionsGraphicsSettingDropdown
{
protected:
    int ReadSetting() const override;
    void WriteSetting(int value) override;
};

/// The device preset: one entry per tier in the manager's list, the recommended tier's text formatted
/// with `reccommendedFormatStr`, and while overrides exist a first `custom` entry, so that an entry's
/// index and its tier differ by one exactly while that entry shows.
class AddOptionsAndroidQualityDropdown : public AddOptionsDropdown
{
public:
    void Awake() override;
    void OnDestroy() override;

    void PopulateDropdown() override;
    void HandleOnValueChanged(int selection) override;
    /// Shows the custom entry while overrides exist, else the saved (or automatic) tier; refills first
    /// when the custom entry's presence is out of date.
    void ForceUpdateSelection();
    /// The entry count differs from the tier count.
    bool IsShowingCustomOption() const;
    void SetShowingCustomOption(bool showing);

    template <class V>
    void Fields(V& v)
    {
        AddOptionsDropdown::Fields(v);
        v("canvasParent", canvasParent);
        v("reccommendedFormatStr", reccommendedFormatStr);
        v("custom", custom);
    }

    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;
    std::vector<std::string> resolutionNames;
    /// Its "{0}" takes the tier's name.
    LocalisedString reccommendedFormatStr;
    LocalisedString custom;

private:
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
    bool listening = false;
};

}  // namespace holms
