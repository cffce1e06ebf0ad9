/*
 * Checks how an object on a spline decides whether it is active for a given controller, and how it
 * announces a change of state. The answer combines the object's own activated flag, a white list
 * of characters and, if enabled, the light carried by the controller's spline object. The
 * recording subclass writes virtual calls and event callbacks into one shared list, so the tests
 * can compare their order as well as their number. The fixture subscribes before each test body
 * runs, and the object starts out activated with an empty white list.
 */
#include "stagetime/objects/ControllerActivatedSplineObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
using test::TestLanternHolder;

// Records the calls of the two virtuals and of the two events, in order.
class RecordingObject : public ControllerActivatedSplineObject
{
public:
    void Activated() override { calls.push_back("Activated"); }
    void Deactivated() override { calls.push_back("Deactivated"); }

    // Has to be called before the change under test, otherwise only the virtuals appear in the
    // list.
    void Listen()
    {
        onActivated = OnActivated.Subscribe([this] { calls.push_back("OnActivated"); });
        onDeactivated = OnDeactivated.Subscribe([this] { calls.push_back("OnDeactivated"); });
    }
    // Writes the flag directly, so neither the event nor the virtual runs. SetIsActivated(false)
    // would leave entries in the list.
    void StartDeactivated() { _isActivated = false; }

    std::vector<std::string> calls;
    engine::Subscription onActivated;
    engine::Subscription onDeactivated;
};

class ControllerActivatedSplineObjectTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        line = MakeLine("Line", 10.0f);
        object = MakeOnSpline<RecordingObject>("Gate", line, 5.0f);
        object->Listen();
    }

    engine::Spline* line = nullptr;
    RecordingObject* object = nullptr;
};

TEST_F(ControllerActivatedSplineObjectTest, EmptyWhiteListActsOnEveryController)
{
    StageTimeObjectController* none = MakeController("Prop", line, 0.0f);
    StageTimeObjectController* odile = MakeController("Odile", line, 0.0f, CharacterIdentifier::Odile);
    EXPECT_TRUE(object->PassesWhiteListCheck(none));
    EXPECT_TRUE(object->IsActiveForController(none));
    EXPECT_TRUE(object->IsActiveForController(odile));
    // With an empty list there is no character to look up, so even a null controller passes. Once
    // the list has an entry, null is refused, as the next test shows.
    EXPECT_TRUE(object->IsActiveForController(nullptr));
    object->SetIsActivated(false);
    EXPECT_FALSE(object->IsActiveForController(none));
}

TEST_F(ControllerActivatedSplineObjectTest, WhiteListAdmitsOnlyListedCharacters)
{
    object->whiteList = {CharacterIdentifier::Cassor};
    struct Case
    {
        std::string name;
        // No value builds a controller without any character, which is a different case from a
        // character whose identifier is Unknown.
        std::optional<CharacterIdentifier> character;
        bool admitted;
    };
    const Case cases[] = {{"Prop", std::nullopt, false},
                          {"Odile", CharacterIdentifier::Odile, false},
                          {"Cassor", CharacterIdentifier::Cassor, true},
                          {"Nobody", CharacterIdentifier::Unknown, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StageTimeObjectController* controller = MakeController(c.name, line, 0.0f, c.character);
        EXPECT_EQ(object->PassesWhiteListCheck(controller), c.admitted);
        EXPECT_EQ(object->IsActiveForController(controller), c.admitted);
    }
    EXPECT_FALSE(object->PassesWhiteListCheck(nullptr));

    // A listed Unknown admits only a character whose identifier is Unknown, not a missing character.
    object->whiteList = {CharacterIdentifier::Unknown};
    EXPECT_TRUE(object->PassesWhiteListCheck(MakeController("U", line, 0.0f, CharacterIdentifier::Unknown)));
    EXPECT_FALSE(object->PassesWhiteListCheck(MakeController("P", line, 0.0f)));
}

TEST_F(ControllerActivatedSplineObjectTest, LightInvertsTheStateForAHolderWithLight)
{
    object->isToggledByLight = true;
    StageTimeObjectController* lit = MakeController("Lit", line, 0.0f, CharacterIdentifier::Odile);
    StageTimeObjectController* dark = MakeController("Dark", line, 0.0f, CharacterIdentifier::Cassor);
    StageTimeObjectController* plain = MakeController("Plain", line, 0.0f);
    // The holder sits on the controller's spline object, not on the controller's own game object.
    auto* litHolder = lit->splineObject()->GetGameObject()->AddComponent<TestLanternHolder>();
    litHolder->lit = true;
    // This holder stays unlit, so it shows that having a holder is not enough: only a lit one
    // inverts the state.
    dark->splineObject()->GetGameObject()->AddComponent<TestLanternHolder>();

    EXPECT_FALSE(object->IsActiveForController(lit));
    EXPECT_TRUE(object->IsActiveForController(dark));
    EXPECT_TRUE(object->IsActiveForController(plain));
    object->SetIsActivated(false);
    // The inversion works both ways: an activated object is inactive for the lit holder, and a
    // deactivated one is active for it.
    EXPECT_TRUE(object->IsActiveForController(lit));
    EXPECT_FALSE(object->IsActiveForController(dark));
    EXPECT_FALSE(object->IsActiveForController(plain));

    // Evaluated on every call: the light going out flips the answer with no event.
    object->calls.clear();
    litHolder->lit = false;
    EXPECT_FALSE(object->IsActiveForController(lit));
    EXPECT_TRUE(object->calls.empty());

    object->isToggledByLight = false;
    litHolder->lit = true;
    // With the toggle off the light no longer counts, so the plain deactivated state shows
    // through. With it on, this lit holder would get true.
    EXPECT_FALSE(object->IsActiveForController(lit));
}

TEST_F(ControllerActivatedSplineObjectTest, ARealChangeRaisesTheEventThenCallsTheVirtual)
{
    // The object is already activated, so setting the same state again is no change and records
    // nothing.
    object->SetIsActivated(true);
    EXPECT_TRUE(object->calls.empty());

    object->SetIsActivated(false);
    object->SetIsActivated(false);
    object->SetIsActivated(true);
    // Three calls but only two changes: the second SetIsActivated(false) adds nothing, and each
    // real change adds its event and then its virtual.
    EXPECT_EQ(object->calls,
              (std::vector<std::string>{"OnDeactivated", "Deactivated", "OnActivated", "Activated"}));
    EXPECT_TRUE(object->isActivated());

    // The interface reaches the same state and events.
    IActivated& target = *object;
    object->calls.clear();
    target.SetIsActivated(false);
    EXPECT_FALSE(target.isActivated());
    // Compares addresses: the interface hands out the object's own event, so subscribers on either
    // side share one list.
    EXPECT_EQ(&target.GetOnActivated(), &object->OnActivated);
    EXPECT_EQ(object->calls, (std::vector<std::string>{"OnDeactivated", "Deactivated"}));
}

TEST_F(ControllerActivatedSplineObjectTest, StartingActivatedCallsActivatedOnceWithoutTheEvent)
{
    // Moved off the line on purpose. Initialising puts it back at its 5 m offset, which is (5, 0,
    // 0).
    object->GetTransform()->SetPosition(engine::Vector3(0, 3, 0));
    object->PlayMode_Initialise();
    // The fixture has subscribed to OnActivated, so its absence here means that the event was not
    // raised.
    EXPECT_EQ(object->calls, (std::vector<std::string>{"Activated"}));
    EXPECT_EQ(object->GetTransform()->GetPosition(), engine::Vector3(5, 0, 0));

    RecordingObject* off = MakeOnSpline<RecordingObject>("Off", line, 2.0f);
    // Must come before PlayMode_Initialise(), which looks at the flag to decide whether to call
    // Activated().
    off->StartDeactivated();
    off->Listen();
    off->PlayMode_Initialise();
    // Starting deactivated is silent: Deactivated() is not called as a counterpart to the
    // Activated() call above.
    EXPECT_TRUE(off->calls.empty());
}

}  // namespace
}  // namespace holms
