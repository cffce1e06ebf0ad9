#pragma once

// A test world with a temporary content folder of its own and the flow types registered, for the
// scene references, the catalogue and the loading screen, which load scenes and assets by name.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "tests/support/EngineTest.h"

class FlowContentTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("holms-flow-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder / "scenes");
        engine::ContentFolder::SetRoot(folder);
    }

    void TearDown() override
    {
        EngineTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    /// Writes a file below `resources/` (folders made as needed).
    void WriteResource(const std::string& relative, const std::string& text) const
    {
        const std::filesystem::path file = folder / "resources" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// Writes `scenes/<name>.scene.json`; an empty scene when no text is given.
    void WriteScene(const std::string& name, const std::string& text = R"({"objects": []})") const
    {
        std::ofstream(folder / "scenes" / (name + ".scene.json")) << text;
    }

    std::filesystem::path folder;
};
