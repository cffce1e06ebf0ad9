/*
 * Shows one message at a time in a text widget, driven by a bus event and a per-frame clock. The
 * handler stores the text, its fade length and the arrival time; Update derives the opacity from
 * the time passed since then. A new message overwrites the one showing and restarts the timing, so
 * nothing is queued.
 */
#include "ui/hud/StatusUpdates.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/Events.h"

namespace holms
{
void StatusUpdates::Awake()
{
    txt = GetComponent<engine::Text>();
    if (engine::Text* text = txt.Get())
        text->SetText("");
    Events::instance().AddListener<UpdateStatusEvent>(this, &StatusUpdates::UpdateStatus);
}

void StatusUpdates::OnDestroy()
{
    Events::instance().RemoveListener<UpdateStatusEvent>(this, &StatusUpdates::UpdateStatus);
}

void StatusUpdates::UpdateStatus(const UpdateStatusEvent& e)
{
    engine::Text* text = txt.Get();
    if (!text)
        return;
    text->SetText(e.text);
    text->color = engine::Color::White();
    displayTime = e.displayTime;
    lastTimeUpdate = engine::Time::GetTime();
    isDisplaying = true;
}

void StatusUpdates::Update()
{
    engine::Text* text = txt.Get();
    if (!isDisplaying || !text)
        return;
    const float age = engine::Time::GetTime() - lastTimeUpdate;
    // With a hold of 0.5 and a display time of 2, age 1.5 gives alpha 1 - 1.0 / 2 = 0.5, and the
    // text empties at 2.5.
    if (age >= displayTime + textHoldTime)
    {
        isDisplaying = false;
        text->SetText("");
        text->color = engine::Color::White();
    }
    else if (age >= textHoldTime)
    {
        // A zero display time ends at the hold time above, so this never divides by zero.
        const float alpha = std::clamp(1.0f - (age - textHoldTime) / displayTime, 0.0f, 1.0f);
        text->color = engine::Color(1.0f, 1.0f, 1.0f, alpha);
    }
}

}  // namespace holms
