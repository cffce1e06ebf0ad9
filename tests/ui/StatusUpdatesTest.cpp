/*
 * Raises one status event with two listeners registered, one for its own type and one for the base
 * type, and checks that only the first hears it.
 */
#include "ui/StatusUpdates.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Events.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
// At namespace scope because the listeners are plain functions with no fixture to reach; the test
// resets both before it registers them.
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
    // Events are delivered by exact type, so a listener for the base type hears nothing of a
    // derived event.
    EXPECT_EQ(baseReceived, 0);
    // The listeners sit on the shared event instance, so they are taken off again by the same
    // function pointers.
    Events::instance().RemoveListener<StatusUpdates::UpdateStatusEvent>(&OnStatus);
    Events::instance().RemoveListener<GameEvent>(&OnAnyEvent);
}

}  // namespace
}  // namespace holms
