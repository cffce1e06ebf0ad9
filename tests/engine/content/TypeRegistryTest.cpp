/*
 * Checks the registry that maps names and C++ types to entries able to create a component and to
 * read and write its stored fields. The registry is reached through static calls, so entries can
 * outlast a test: the fixture registers the shared types before each one, which is harmless when
 * they are already there, and tests that add or alter entries undo that at the end. Late and Other
 * are local types for cases the shared set does not supply.
 */
#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace contenttest;

namespace
{
class Late : public Behaviour
{
public:
    // Registration copies this number into the factory, and the component made from it reports the
    // same 50.
    static constexpr int defaultExecutionOrder = 50;
    void LateUpdate() override {}
};

// Stays unregistered unless a test registers it, so it serves both as an unknown type and as a
// rival for a taken name.
class Other : public Behaviour
{
};

class TypeRegistryTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterContentTestTypes();
    }
};
}  // namespace

TEST(TypeRegistry, PlainNamesDropNamespacesAndSpaces)
{
    struct Case
    {
        const char* spelled;
        const char* plain;
    };
    // The last case shows both rules together: the part after the final "::" is " Spaced ", and
    // its spaces go too.
    const Case cases[] = {
        {"StageTimeManager", "StageTimeManager"},
        {"holms::StageTimeManager", "StageTimeManager"},
        {"::engine::Blueprint", "Blueprint"},
        {" holms :: Spaced ", "Spaced"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.spelled);
        EXPECT_EQ(TypeRegistry::PlainName(c.spelled), c.plain);
    }
}

TEST_F(TypeRegistryTest, FindsTypesByNameKindAndType)
{
    const TypeInfo* mover = TypeRegistry::Find("Mover");
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->kind, TypeKind::Component);
    EXPECT_EQ(TypeRegistry::FindComponent("Mover"), mover);
    EXPECT_EQ(TypeRegistry::FindDataAsset("Mover"), nullptr) << "a component is not a data asset";
    EXPECT_EQ(TypeRegistry::FindByType(typeid(Mover)), mover);
    EXPECT_EQ(TypeRegistry::NameOf<Mover>(), "Mover");

    EXPECT_EQ(TypeRegistry::NameOf<Empty>(), "Empty") << "registered with its namespace spelled out";
    ASSERT_NE(TypeRegistry::FindDataAsset("TestSettings"), nullptr);
    EXPECT_EQ(TypeRegistry::Find("Nothing"), nullptr);
    EXPECT_EQ(TypeRegistry::NameOf<Other>(), "");
}

TEST_F(TypeRegistryTest, FactoriesRecordPhasesAndExecutionOrder)
{
    ASSERT_TRUE(REGISTER_COMPONENT(Late));
    const TypeInfo* late = TypeRegistry::FindComponent("Late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->componentFactory.phases, PhaseMaskOf<Late>());
    EXPECT_EQ(late->componentFactory.executionOrder, 50);

    GameObject* object = GameObject::Create("Holder");
    // AddComponent is given only the factory and no C++ type, so the cast is what proves that a
    // Late was made.
    auto* made = dynamic_cast<Late*>(object->AddComponent(late->componentFactory));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(HasPhase(made->GetPhaseMask(), Phase::LateUpdate));
    EXPECT_FALSE(HasPhase(made->GetPhaseMask(), Phase::Update));
    EXPECT_EQ(made->GetExecutionOrder(), 50);
    TypeRegistry::Unregister("Late");
    EXPECT_EQ(TypeRegistry::Find("Late"), nullptr);
}

TEST_F(TypeRegistryTest, ConflictingRegistrationsAreRefused)
{
    test::LogCapture log;
    EXPECT_TRUE(REGISTER_COMPONENT(Mover)) << "registering again is harmless";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // Three different refusals: a name held by another type, a type already held under another
    // name, and an empty name. Each adds an error and leaves the first entry in place.
    EXPECT_FALSE(TypeRegistry::RegisterComponent<Other>("Mover"));
    EXPECT_FALSE(TypeRegistry::RegisterComponent<Mover>("Mover2"));
    EXPECT_FALSE(TypeRegistry::RegisterComponent<Other>(""));
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Describe();
    EXPECT_EQ(TypeRegistry::FindComponent("Mover")->type, std::type_index(typeid(Mover)));
    EXPECT_EQ(TypeRegistry::Find("Mover2"), nullptr);
}

TEST_F(TypeRegistryTest, EntriesReadAndWriteTheStoredFields)
{
    const TypeInfo* marker = TypeRegistry::FindComponent("Marker");
    ASSERT_NE(marker, nullptr);
    auto* component = static_cast<Marker*>(GameObject::Create("M")->AddComponent(marker->componentFactory));
    component->value = 7;
    component->colour = Color32(1, 2, 3, 4);

    FieldErrors errors;
    FieldContext context(errors);
    Json written;
    marker->writeFields(*component, written, context);
    EXPECT_EQ(written["value"], 7);
    EXPECT_EQ(written["colour"], "#01020304");

    Json changed = Json::parse(R"({"value": 9, "unknown": 1})");
    // Turned on after the write, so that the member with no matching field is reported; the known
    // one beside it is still applied.
    context.reportUnknownMembers = true;
    marker->readFields(*component, changed, context);
    EXPECT_EQ(component->value, 9);
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_EQ(errors.Kept()[0].path, "unknown");

    // A type without stored fields reports every member it is given.
    const TypeInfo* empty = TypeRegistry::FindComponent("Empty");
    // The context reports into this same object, so the earlier error has to go before the next
    // count.
    errors.Clear();
    empty->readFields(*GameObject::Create("E")->AddComponent(empty->componentFactory),
                      Json::parse(R"({"speed": 1})"), context);
    EXPECT_EQ(errors.Count(), 1u);
}

// Types record the folder named while they were registered; scopes nest, and a type registered first
// without one takes the folder of its next registration.
TEST_F(TypeRegistryTest, TypesRecordTheFolderThatRegisteredThem)
{
    // Both must be absent at the start, because an entry that already has a folder keeps it.
    TypeRegistry::Unregister("Late");
    TypeRegistry::Unregister("Other");
    {
        RegistrationFolder outer("outer");
        EXPECT_TRUE(TypeRegistry::RegisterComponent<Late>("Late"));
        {
            RegistrationFolder inner("inner");
            EXPECT_EQ(TypeRegistry::CurrentFolder(), "inner");
            EXPECT_TRUE(TypeRegistry::RegisterComponent<Other>("Other"));
        }
        EXPECT_EQ(TypeRegistry::CurrentFolder(), "outer");
        // Registering again under another folder keeps the first.
        EXPECT_TRUE(TypeRegistry::RegisterComponent<Other>("Other"));
    }
    EXPECT_EQ(TypeRegistry::CurrentFolder(), "");
    EXPECT_EQ(TypeRegistry::Find("Late")->folder, "outer");
    EXPECT_EQ(TypeRegistry::Find("Other")->folder, "inner");

    // "Mover" was registered by the test types' set-up, outside any folder.
    EXPECT_EQ(TypeRegistry::Find("Mover")->folder, "");
    {
        RegistrationFolder named("movers");
        EXPECT_TRUE(REGISTER_COMPONENT(Mover));
    }
    EXPECT_EQ(TypeRegistry::Find("Mover")->folder, "movers");
    TypeRegistry::Unregister("Late");
    TypeRegistry::Unregister("Other");
    // Mover now carries a folder that registering again would keep. It is removed and registered
    // afresh outside any folder, which leaves the shared types as the set-up made them.
    TypeRegistry::Unregister("Mover");
    RegisterContentTestTypes();
}
