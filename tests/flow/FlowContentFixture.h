#pragma once

// A test world with a temporary content folder of its own and the flow types registered, for the
// scene references, the catalogue and the loading screen, which load scenes and assets by name.

#include <filesystem>
#include <string>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

class FlowContentTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        std::filesystem::create_directories(folder / "scenes");
        engine::ContentFolder::SetRoot(folder.Path());
    }

    /// Writes a file below `resources/` (folders made as needed).
    void WriteResource(const std::string& relative, const std::string& text) const
    {
        folder.Write(std::filesystem::path("resources") / relative, text);
    }

    /// Writes `scenes/<name>.scene.json`; an empty scene when no text is given.
    void WriteScene(const std::string& name, const std::string& text = R"({"objects": []})") const
    {
        folder.Write(std::filesystem::path("scenes") / (name + ".scene.json"), text);
    }

    const engine::test::TempFolder folder{"holms-flow"};
};
