/*
 * Passes each call on to the labels in list order.
 */
#include "ui/localisation/UIMultiLocalisedLabel.h"

#include "engine/core/GameObject.h"

namespace holms
{
void UIMultiLocalisedLabel::SetText(const FormatParameters& parameters)
{
    for (UILocalisedLabel& label : formatlabels)
        label.SetText(parameters);
}

// Empties the texts but leaves the scene objects active, so a later SetActive(true) alone does not
// bring the words back; SetText has to run again.
void UIMultiLocalisedLabel::Hide()
{
    for (UILocalisedLabel& label : formatlabels)
        label.Hide();
}

void UIMultiLocalisedLabel::SetActive(bool active)
{
    for (const UILocalisedLabel& label : formatlabels)
    {
        if (const engine::Text* widget = label.label.Get())
        {
            if (engine::GameObject* object = widget->GetGameObject())
                object->SetActive(active);
        }
    }
}

}  // namespace holms
