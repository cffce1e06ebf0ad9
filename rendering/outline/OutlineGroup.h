#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "rendering/outline/ObjectOutliner.h"
#include "rendering/outline/OutlineSettings.h"

namespace holms
{
/// One outline animated through its phases (turning on then looping, turning off, popping) by its
/// settings; every update writes the displayed colour into its outliners. A new group starts on.
class OutlineGroup
{
public:
    OutlineGroup(OutlineSettings* outlineSettings, const std::vector<ObjectOutliner*>& outlinerList);
    /// Takes the first outliner on each given component or its active descendants.
    OutlineGroup(OutlineSettings* outlineSettings, const std::vector<engine::Component*>& parents);
    virtual ~OutlineGroup() = default;

    bool IsOn() const { return isON; }
    /// Popping, and still within the pop curve.
    bool IsPressed() const;
    float GetTimeInCurrentState() const { return timer; }
    bool IsFinished() const;
    /// When finished, clears and returns true.
    bool ClearIfFinished();
    void ClearOutline();
    void Show();
    /// Turns off; an outline already too faint to see is cleared at once.
    void Hide();
    void Pop();
    void EndPop();
    void Update(float deltaTime);

    bool Matches(const OutlineGroup& other) const;
    bool Matches(const ObjectOutliner* outliner) const;
    bool Matches(const engine::Component* component) const;
    std::string ToString() const;

    const std::vector<engine::Ref<ObjectOutliner>>& GetOutliners() const { return outliners; }
    const OutlineSettings& GetSettings() const;

    float outlineValue = 0.0f;
    engine::Color outlineColour{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineFillValue = 0.0f;
    bool isON = true;
    bool showPop = false;
    float timer = 0.0f;

protected:
    void AddFromParent(const engine::Component* parent);

    engine::Ref<OutlineSettings> settings;
    std::vector<engine::Ref<ObjectOutliner>> outliners;
};

}  // namespace holms
