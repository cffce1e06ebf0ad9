/*
 * Calls the PointerEvents functions directly on an object, without input or an event system, and
 * checks which handlers run, in what order, and the count returned. The handlers append to one
 * shared list, which the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "tests/support/EngineTest.h"

using engine::PointerEventData;
using engine::PointerEvents;

namespace
{
std::vector<std::string> received;

class DownAndDrag : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IDragHandler
{
public:
    void OnPointerDown(const PointerEventData& data) override
    {
        received.push_back(GetName() + " down " + std::to_string(data.pointerId));
        // Switches another behaviour off in the middle of a dispatch, after this handler has noted
        // its own event.
        if (next)
            next->SetEnabled(false);
    }
    void OnDrag(PointerEventData&) override { received.push_back(GetName() + " drag"); }

    engine::Behaviour* next = nullptr;
};

class DownOnly : public engine::Behaviour, public engine::IPointerDownHandler
{
public:
    void OnPointerDown(const PointerEventData&) override { received.push_back("down only"); }
};

class PointerEventsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        received.clear();
    }
};
}  // namespace

TEST_F(PointerEventsTest, EveryActiveHandlerOfTheObjectGetsTheEventInComponentOrder)
{
    engine::GameObject* object = engine::GameObject::Create("Region");
    object->AddComponent<DownAndDrag>();
    object->AddComponent<DownOnly>();
    PointerEventData data;
    data.pointerId = 3;
    // The result is the number of handlers reached: two take the down, one takes the drag, and
    // neither has a handler for the up.
    EXPECT_EQ(PointerEvents::PointerDown(object, data), 2);
    EXPECT_EQ(PointerEvents::Drag(object, data), 1);
    EXPECT_EQ(PointerEvents::PointerUp(object, data), 0);
    EXPECT_EQ(received, (std::vector<std::string>{"Region down 3", "down only", "Region drag"}));
}

TEST_F(PointerEventsTest, DisabledHandlersInactiveObjectsAndNoObjectGetNothing)
{
    engine::GameObject* object = engine::GameObject::Create("Region");
    auto* first = object->AddComponent<DownAndDrag>();
    auto* second = object->AddComponent<DownOnly>();
    // A handler that switches a later one off before its turn: the later one is skipped.
    first->next = second;
    EXPECT_EQ(PointerEvents::PointerDown(object, {}), 1);
    first->SetEnabled(false);
    // With the first handler off, nothing disables the second one again, so it alone answers.
    second->SetEnabled(true);
    EXPECT_EQ(PointerEvents::PointerDown(object, {}), 1);
    object->SetActive(false);
    EXPECT_EQ(PointerEvents::PointerDown(object, {}), 0);
    EXPECT_EQ(PointerEvents::PointerDown(nullptr, {}), 0);
    // The -1 is the pointer id of a default-made PointerEventData. The calls on the inactive
    // object and on null leave no entry.
    EXPECT_EQ(received, (std::vector<std::string>{"Region down -1", "down only"}));
}
