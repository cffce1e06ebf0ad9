#include "tests/engine/content/ContentTestTypes.h"

#include <atomic>
#include <fstream>
#include <random>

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
    REGISTER_COMPONENT(Spawner);
    REGISTER_COMPONENT(contenttest::Empty);
}

TempFolder::TempFolder()
{
    static std::atomic<int> counter{0};
    std::random_device random;
    path = std::filesystem::temp_directory_path() /
           ("holms-content-" + std::to_string(random()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder()
{
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

void TempFolder::Write(const std::string& relative, const std::string& text) const
{
    const std::filesystem::path file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
}

void TempFolder::Remove(const std::string& relative) const
{
    std::error_code error;
    std::filesystem::remove_all(path / relative, error);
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
    EngineTest::TearDown();
    TakeCalls();
}

}  // namespace contenttest
