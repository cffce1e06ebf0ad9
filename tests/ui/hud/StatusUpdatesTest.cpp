/*
 * Raises status messages through the shared Events hub and checks who hears them and how a status
 * line shows, fades and clears them. The first test listens with plain functions that write to
 * file-level variables; the others let a StatusUpdates component listen and read its text widget
 * after a given number of frames. The hub is shared, so listeners have to be gone once their test
 * or object ends.
 */
#include "ui/hud/StatusUpdates.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/behaviours/Events.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
// The listeners are plain functions and cannot capture, so they record here. The values outlive a
// test, which is why they are cleared before use.
std::vector<std::pair<std::string, float>> received;
int baseReceived = 0;

void OnStatus(const StatusUpdates::UpdateStatusEvent& e)
{
    received.emplace_back(e.text, e.displayTime);
}
void OnAnyEvent(const GameEvent&)
{
    ++baseReceived;
}

class StatusUpdatesTest : public EngineTest
{
};

TEST_F(StatusUpdatesTest, TheStatusEventReachesItsListenersByItsOwnTypeWithItsTextAndTime)
{
    received.clear();
    baseReceived = 0;
    Events::instance().AddListener<StatusUpdates::UpdateStatusEvent>(&OnStatus);
    Events::instance().AddListener<GameEvent>(&OnAnyEvent);
    Events::instance().Raise(StatusUpdates::UpdateStatusEvent("Saved", 2.0f));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].first, "Saved");
    EXPECT_FLOAT_EQ(received[0].second, 2.0f);
    // Dispatch goes by the exact event type: a listener for the base GameEvent hears nothing when
    // a derived event is raised.
    EXPECT_EQ(baseReceived, 0);
    // A listener left behind could make the later HasListeners check true, although the status
    // line itself had stopped listening.
    Events::instance().RemoveListener<StatusUpdates::UpdateStatusEvent>(&OnStatus);
    Events::instance().RemoveListener<GameEvent>(&OnAnyEvent);
}

TEST_F(StatusUpdatesTest, AMessageShowsFullyForTheHoldTimeThenFadesOverItsDisplayTime)
{
    auto* object = engine::GameObject::Create("Status");
    auto* text = object->AddComponent<engine::Text>();
    text->SetText("placeholder");
    // Creation is held back until the object is activated, so the placeholder is certainly there
    // to be emptied.
    object->SetActive(false);
    auto* status = object->AddComponent<StatusUpdates>();
    object->SetActive(true);
    EXPECT_EQ(text->GetText(), "") << "emptied at creation";
    Step();

    Events::instance().Raise(StatusUpdates::UpdateStatusEvent("Saved", 2.0f));
    EXPECT_EQ(text->GetText(), "Saved");
    struct Sample
    {
        int frames;  // frames after the message, at 1/60 s each
        bool shown;
        float alpha;
    };
    // The text holds for 30 frames, then fades over 2 s, or 120 frames. At frame 90 the alpha is
    // (150 - 90) / 120 = 0.5 and at 149 it is 1 / 120. At 150 the text is emptied and the alpha is
    // back to 1, ready for the next message. Frames count from the message, so the samples must
    // stay in rising order.
    const Sample samples[] = {
        {29, true, 1.0f}, {90, true, 0.5f}, {149, true, 1.0f / 120.0f}, {150, false, 1.0f}};
    int stepped = 0;
    for (const Sample& sample : samples)
    {
        SCOPED_TRACE(sample.frames);
        Step(sample.frames - stepped);
        stepped = sample.frames;
        EXPECT_EQ(text->GetText(), sample.shown ? "Saved" : "");
        EXPECT_NEAR(text->color.a, sample.alpha, 1e-3f);
    }
    EXPECT_FALSE(status->isDisplaying);

    engine::GameObject::Destroy(object);
    Step();
    Events::instance().Raise(StatusUpdates::UpdateStatusEvent("Gone", 1.0f));
    EXPECT_FALSE(Events::instance().HasListeners(typeid(StatusUpdates::UpdateStatusEvent)))
        << "a destroyed status line has stopped listening";
}

TEST_F(StatusUpdatesTest, WithoutATextWidgetMessagesAreIgnored)
{
    auto* status = engine::GameObject::Create("Bare")->AddComponent<StatusUpdates>();
    Events::instance().Raise(StatusUpdates::UpdateStatusEvent("Saved", 2.0f));
    EXPECT_FALSE(status->isDisplaying);
    // No widget exists to fade, so these frames only have to run without touching one.
    Step(10);
}

}  // namespace
}  // namespace holms
