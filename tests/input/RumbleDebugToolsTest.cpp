/*
 * Exercises three debugging and feedback helpers around rumble and input. The graph samples a
 * rumble file's channels and draws them under a holder object that it replaces as frames pass. The
 * input text prints the current scrub input. The zone rumble listens for interaction zones
 * becoming interactive and starts a one-shot on the rumble manager when the zone's target is of a
 * rumbling kind. The fixture writes small blueprints to the content folder so that the graph has
 * something to instantiate.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "flow/controls/InteractionZoneRumble.h"
#include "flow/controls/RumbleManager.h"
#include "input/LineGraphManager.h"
#include "input/RumbleFile.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/InteractiveChime.h"
#include "interaction/interactives/InteractiveGlitchPanel.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "interaction/interactives/StageTimeInteractiveObject.h"
#include "interaction/lantern/InteractiveLanternSafeHouse.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/tools/DebugInputTextGUI.h"
#include "tests/input/InputTestLevel.h"

using engine::GameObject;
using engine::Vector3;
using holms::LineGraphManager;

namespace
{
class RumbleDebugToolsTest : public inputtest::InputLevelTest
{
protected:
    // The blueprints must be on disk before a test loads them. Only the line carries a component,
    // since the tests read positions and widths from it; pointer and holder are bare objects.
    void SetUp() override
    {
        InputLevelTest::SetUp();
        holms::app::RegisterGameTypes();
        WriteResource("Graph/Line.blueprint.json",
                      R"({"root": {"name": "Line", "components": [{"type": "LineRenderer"}]}})");
        WriteResource("Graph/Pointer.blueprint.json", R"({"root": {"name": "Pointer"}})");
        WriteResource("Graph/Holder.blueprint.json", R"({"root": {"name": "Holder"}})");
    }
};
}  // namespace

TEST_F(RumbleDebugToolsTest, TheGraphPlotsTheShownChannelsOfTheWholeFile)
{
    auto* file = engine::Resources::CreateInstance<holms::RumbleFile>();
    file->id = "Thud";
    file->duration = 1.0f;
    file->ampCurve.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    GameObject* object = GameObject::Create("Graph");
    // The object stays inactive while the graph's fields are filled in, so its first active frame
    // already finds the file, blueprints and origin.
    object->SetActive(false);
    auto* graph = object->AddComponent<LineGraphManager>();
    graph->linerenderer = engine::Resources::Load<engine::Blueprint>("Graph/Line");
    graph->pointerBlueprint = engine::Resources::Load<engine::Blueprint>("Graph/Pointer");
    graph->holderBlueprint = engine::Resources::Load<engine::Blueprint>("Graph/Holder");
    graph->origin = GameObject::Create("Origin")->GetTransform();
    // An origin with three different coordinates shows up any axis that is mixed up or left out in
    // the plotted points.
    graph->origin->SetPosition(Vector3(1, 2, 3));
    // Four data points mean four intervals over the duration of 1 s, which gives five samples
    // because both ends count.
    graph->numDataPoints = 4;
    graph->rumbleFile = file;
    graph->idLabel = GameObject::Create("Label")->AddComponent<engine::Text>();
    graph->amp.show = true;
    // Hiding a channel stops its drawing, not its sampling: hiFreq still collects five values
    // below.
    graph->hiFreq.show = false;
    object->SetActive(true);
    Step();

    // Heads 0, 0.25, 0.5, 0.75 and 1 are all within the file.
    ASSERT_EQ(graph->amp.values.size(), 5u);
    // The amplitude curve runs straight from 0 to 1, so the sample at head 0.5 is 0.5.
    EXPECT_FLOAT_EQ(graph->amp.values[2], 0.5f);
    EXPECT_EQ(graph->hiFreq.values.size(), 5u);
    EXPECT_EQ(graph->idLabel->GetText(), "Thud");
    GameObject* holder = graph->holder.Get();
    ASSERT_NE(holder, nullptr);
    // A Ref reports null once its object is destroyed, which lets the end of the test ask about
    // the old holder without touching a dead pointer.
    const engine::Ref<GameObject> first(holder);
    EXPECT_EQ(holder->GetName(), "graphParent");
    // One line and one marker per amplitude sample; the hidden channels draw nothing.
    ASSERT_EQ(holder->GetTransform()->GetChildCount(), 10);
    // Children alternate between line and marker, so index 2 is the line of the second sample,
    // which is named by its index 1.
    auto* second = holder->GetTransform()->GetChild(2)->GetGameObject()->GetComponent<engine::LineRenderer>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject()->GetName(), "1");
    EXPECT_FLOAT_EQ(second->startWidth, 0.03f);
    // The width of 14 units is shared among the five samples, 2.8 each.
    const float step = 14.0f / 5.0f;
    // Sample i stands at (i + 1) steps from the origin with its value scaled by a height of 7. For
    // sample 1 that is x = 1 + 5.6 = 6.6 and y = 2 + 1.75 = 3.75.
    EXPECT_EQ(second->GetPosition(1), Vector3(1 + 2 * step, 2 + 0.25f * 7.0f, 3));
    // The line starts at the sample before it: sample 0 has value 0, so it lies at x = 3.8 on the
    // origin's own height.
    EXPECT_EQ(second->GetPosition(0), Vector3(1 + step, 2, 3));

    // Rebuilt every frame: the old graph goes.
    Step();
    Step();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_NE(graph->holder.Get(), nullptr);
}

TEST_F(RumbleDebugToolsTest, TheInputTextShowsTheScrubInputWithThreeDecimals)
{
    StartLevel();
    auto* text = GameObject::Create("Text")->AddComponent<engine::Text>();
    GameObject::Create("Debug")->AddComponent<holms::DebugInputTextGUI>()->text = text;
    Stick(0.5f);
    Step(2, 0.02);
    // The compared prefix is 17 characters long: 11 for the label with its space, 5 for the number
    // and 1 for the line break. Whatever follows in the text is left open.
    EXPECT_EQ(text->GetText().substr(0, 17), "Raw Speed: 0.500\n");
}

TEST_F(RumbleDebugToolsTest, OnlyTheZonesOfTheRumblingInteractablesRumble)
{
    StartLevel();
    auto* rumble = GameObject::Create("Rumble")->AddComponent<holms::RumbleManager>();
    // The manager needs a file for entering a zone, as this is the rumble the zone events are
    // expected to start.
    rumble->enterInteractionZone = engine::Resources::CreateInstance<holms::RumbleFile>();
    GameObject::Create("Zones")->AddComponent<holms::InteractionZoneRumble>();
    auto* zone = GameObject::Create("Zone")->AddComponent<holms::InteractionZone>();
    EXPECT_FALSE(holms::InteractionZoneRumble::Qualifies(zone));  // no target
    zone->targetObject = GameObject::Create("Door")->AddComponent<holms::SimpleInteractiveObject>();
    // A target alone is not enough; a plain interactive object does not belong to the rumbling
    // kinds.
    EXPECT_FALSE(holms::InteractionZoneRumble::Qualifies(zone));
    // Raising the event by hand stands for a zone becoming interactive, so no player or movement
    // is needed.
    holms::InteractionZoneBase::OnBecomeInteractive.Raise(zone, nullptr);
    EXPECT_TRUE(rumble->oneShotRumbles().empty());

    // Each case builds its own target through a lambda without captures, which converts to the
    // plain function pointer. A new kind of interactable needs only another row here.
    const struct
    {
        const char* name;
        holms::InteractiveObject* (*make)();
        bool rumbles;
    } cases[] = {
        {"safe house",
         []() -> holms::InteractiveObject*
         { return GameObject::Create("House")->AddComponent<holms::InteractiveLanternSafeHouse>(); },
         true},
        {"beacon",
         []() -> holms::InteractiveObject*
         { return GameObject::Create("Beacon")->AddComponent<holms::EndBeacon>(); },
         true},
        {"glitch panel",
         []() -> holms::InteractiveObject*
         { return GameObject::Create("Panel")->AddComponent<holms::InteractiveGlitchPanel>(); },
         true},
        {"light bridge",
         []() -> holms::InteractiveObject*
         { return GameObject::Create("Bridge")->AddComponent<holms::InteractiveLightBridge>(); },
         true},
        {"chime",
         []() -> holms::InteractiveObject*
         { return GameObject::Create("Chime")->AddComponent<holms::InteractiveChime>(); },
         true},
        {"proxy of a safe house",
         []() -> holms::InteractiveObject*
         {
             // A proxy is judged by the object it moves, not by its own type, so this one rumbles
             // and the same proxy around a door does not.
             auto* proxy = GameObject::Create("Lift")->AddComponent<holms::StageTimeInteractiveObject>();
             proxy->movingInteactable =
                 GameObject::Create("House")->AddComponent<holms::InteractiveLanternSafeHouse>();
             return proxy;
         },
         true},
        {"proxy of a door",
         []() -> holms::InteractiveObject*
         {
             auto* proxy = GameObject::Create("Lift")->AddComponent<holms::StageTimeInteractiveObject>();
             proxy->movingInteactable =
                 GameObject::Create("Door")->AddComponent<holms::SimpleInteractiveObject>();
             return proxy;
         },
         false},
        {"empty proxy",
         []() -> holms::InteractiveObject*
         { return GameObject::Create("Lift")->AddComponent<holms::StageTimeInteractiveObject>(); },
         false},
    };
    // No frame is stepped in the loop, so earlier one-shots are still there and the total grows by
    // one per rumbling case, up to 6.
    size_t expected = 0;
    for (const auto& c : cases)
    {
        zone->targetObject = c.make();
        EXPECT_EQ(holms::InteractionZoneRumble::Qualifies(zone), c.rumbles) << c.name;
        holms::InteractionZoneBase::OnBecomeInteractive.Raise(zone, nullptr);
        expected += c.rumbles ? 1 : 0;
        // Comparing the running total catches both a missing rumble and one started for a target
        // that should stay quiet.
        EXPECT_EQ(rumble->oneShotRumbles().size(), expected) << c.name;
    }
}
