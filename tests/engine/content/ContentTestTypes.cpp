/*
 * Gives the test behaviours lifecycle methods that append "Name.Call" entries to one shared list,
 * and the content fixture a set-up that registers the types, points the content root at its
 * temporary folder and empties that list.
 */
#include "tests/engine/content/ContentTestTypes.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"

namespace contenttest
{
using namespace engine;

std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

std::vector<std::string> TakeCalls()
{
    std::vector<std::string> taken;
    taken.swap(Calls());
    return taken;
}

void Mover::Awake()
{
    partnerPresentAtAwake = static_cast<bool>(partner);
    Calls().push_back(GetName() + ".Awake");
}

void Mover::Start()
{
    Calls().push_back(GetName() + ".Start");
}

void Mover::OnDestroy()
{
    Calls().push_back(GetName() + ".OnDestroy");
}

void Spawner::Awake()
{
    spawned = Instantiate(blueprint.Get());
}

void RegisterContentTestTypes()
{
    REGISTER_DATA_ASSET(TestSettings);
    REGISTER_COMPONENT(Mover);
    REGISTER_COMPONENT(Marker);
    REGISTER_COMPONENT(MixerUser);
    REGISTER_COMPONENT(Spawner);
    REGISTER_COMPONENT(contenttest::Empty);
}

void ContentTest::SetUp()
{
    EngineTest::SetUp();
    RegisterContentTestTypes();
    ContentFolder::SetRoot(folder.Path());
    TakeCalls();
}

void ContentTest::TearDown()
{
    // Taking the engine down can destroy objects whose OnDestroy still records, so the list is
    // emptied after it and not before.
    EngineTest::TearDown();
    TakeCalls();
}

}  // namespace contenttest
