#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "ui/options/AddOptionsToggle.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"

namespace holms
{
/// The common part of the graphics switch rows: each shows one property of the graphics-quality manager
/// and shows it again after every change the manager announces, made by this row or any other.
class AddOptionsGraphicsToggle : public AddOptionsToggle
{
public:
    /// Shows the property, listens to the widget and to the manager's change event.
    void OnEnable() override;
    void OnDisable() override;

    /// Reads the manager's property and shows it without writing it back.
    virtual void UpdateToggle() = 0;

protected:
    /// The panel's will-show refresh, for the rows that have a panel: subscribed when created, removed
    /// when destroyed.
    void ListenToPanel(CanvasGroupShowHideAnimator* panel);
    void StopListeningToPanel();
    /// Whether the row shows its property when it is enabled (rows refreshed by their panel do not).
    virtual bool ShowsWhenEnabled() const { return true; }

private:
    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

/// The quality level as three options.
class AddOptionsQualityToggle : public AddOptionsGraphicsToggle
{
public:
    /// `Low` for every level but `Medium` and `High`.
    int CurrentQuality() const;
    /// Nothing for the option shown now or an index that is none of the three.
    void CurrentQuality(int option);
    void UpdateToggle() override { ShowOption(CurrentQuality()); }

    template <class V>
    void Fields(V& v)
    {
        AddOptionsToggle::Fields(v);
        v("Low", Low);
        v("Medium", Medium);
        v("High", High);
    }

    int32_t Low = 0;
    int32_t Medium = 1;
    int32_t High = 2;

protected:
    void OnToggleChanged(int index) override { CurrentQuality(index); }
};

/// Recommended (the automatic tier, no overrides) or custom.
class AddOptionsRecommendedToggle : public AddOptionsGraphicsToggle
{
public:
    bool IsRecommended() const;
    /// True clears every override; false changes nothing, so `Custom` lasts until the next show.
    void IsRecommended(bool value);
    void UpdateToggle() override { ShowOption(IsRecommended() ? Recommended : Custom); }

    template <class V>
    void Fields(V& v)
    {
        AddOptionsToggle::Fields(v);
        v("Custom", Custom);
        v("Recommended", Recommended);
    }

    int32_t Custom = 0;
    int32_t Recommended = 1;

protected:
    void OnToggleChanged(int index) override { IsRecommended(index == Recommended); }
};

/// A switch row refreshed by its panel's will-show as well: off is option `DISABLED`, on `ENABLED`.
class AddOptionsGraphicsSwitchToggle : public AddOptionsGraphicsToggle
{
public:
    void Awake() override { ListenToPanel(canvasParent.Get()); }
    void OnDestroy() override { StopListeningToPanel(); }

    virtual bool GetSwitch() const = 0;
    virtual void SetSwitch(bool on) = 0;
    void UpdateToggle() override { ShowOption(GetSwitch() ? ENABLED : DISABLED); }

    template <class V>
    void Fields(V& v)
    {
        AddOptionsToggle::Fields(v);
        v("DISABLED", DISABLED);
        v("ENABLED", ENABLED);
        v("canvasParent", canvasParent);
    }

    int32_t DISABLED = 0;
    int32_t ENABLED = 1;
    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;

protected:
    bool ShowsWhenEnabled() const override { return false; }
    void OnToggleChanged(int index) override
    {
        SetSwitch(index == ENABLED);
        UpdateToggle();
    }
};

/// Shadows on or off (on gives the level the manager chooses).
class AddOptionsShadowsToggle : public AddOptionsGraphicsSwitchToggle
{
public:
    bool GetSwitch() const override;
    void SetSwitch(bool on) override;
};

/// Reflections on or off.
class AddOptionsReflectionsToggle : public AddOptionsGraphicsSwitchToggle
{
public:
    bool ReflectionsEnabled() const;
    void ReflectionsEnabled(bool value);
    bool GetSwitch() const override { return ReflectionsEnabled(); }
    void SetSwitch(bool on) override { ReflectionsEnabled(on); }
};

/// 30 or 60 frames a second: the frame limit with the vertical sync that goes with it.
class AddOptionsFPSToggle : public AddOptionsGraphicsToggle
{
public:
    /// The frame limit is `FPS60`.
    bool SixtyFPSEnabled() const;
    void SixtyFPSEnabled(bool value);
    void UpdateToggle() override { ShowOption(SixtyFPSEnabled() ? SixtyFPS : ThirtyFPS); }

    template <class V>
    void Fields(V& v)
    {
        AddOptionsToggle::Fields(v);
        v("ThirtyFPS", ThirtyFPS);
        v("SixtyFPS", SixtyFPS);
    }

    int32_t ThirtyFPS = 0;
    int32_t SixtyFPS = 1;

protected:
    void OnToggleChanged(int index) override { SixtyFPSEnabled(index == SixtyFPS); }
};

}  // namespace holms
