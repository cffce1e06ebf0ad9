#pragma once

#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/GameEvent.h"

namespace holms
{
/// A one-line status text: a message raised on the game's event bus shows fully for `textHoldTime`
/// seconds and then fades out over the message's own display time.
class StatusUpdates : public engine::Behaviour
{
public:
    /// A message to show for `displayTime` seconds.
    class UpdateStatusEvent : public GameEvent
    {
    public:
        UpdateStatusEvent(std::string statusText, float seconds)
            : text(std::move(statusText)), displayTime(seconds)
        {
        }

        std::string text;
        float displayTime = 0.0f;
    };

    /// Takes the text widget on its object, empties it and listens on the bus.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// The bus handler; ignored without a text widget.
    void UpdateStatus(const UpdateStatusEvent& e);

    template <class V>
    void Fields(V& v)
    {
        v("textHoldTime", textHoldTime);
    }

    engine::Ref<engine::Text> txt;
    /// Seconds a message stays fully visible before it fades.
    float textHoldTime = 0.5f;
    /// Seconds of the fade of the message showing.
    float displayTime = 0.0f;
    /// Game time of the last message; -1 before any.
    float lastTimeUpdate = -1.0f;
    bool isDisplaying = false;
};

}  // namespace holms
