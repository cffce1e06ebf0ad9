#pragma once

// A test world with a temporary content folder of its own, for the foundation types that load from
// the resource store.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/ContentFolder.h"
#include "tests/support/EngineTest.h"

class ContentFolderTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("holms-foundation-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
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

    /// Writes a scene file `scenes/<name>.scene.json`.
    void WriteScene(const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories(folder / "scenes");
        std::ofstream(folder / "scenes" / (name + ".scene.json")) << text;
    }

    std::filesystem::path folder;
};
