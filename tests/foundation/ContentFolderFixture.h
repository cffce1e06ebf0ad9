#pragma once

// A test world with a temporary content folder of its own, for the foundation types that load from
// the resource store.

#include <filesystem>
#include <string>

#include "engine/content/ContentFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

class ContentFolderTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::ContentFolder::SetRoot(folder.Path());
    }

    /// Writes a file below `resources/` (folders made as needed).
    void WriteResource(const std::string& relative, const std::string& text) const
    {
        folder.Write(std::filesystem::path("resources") / relative, text);
    }

    /// Writes a scene file `scenes/<name>.scene.json`.
    void WriteScene(const std::string& name, const std::string& text) const
    {
        folder.Write(std::filesystem::path("scenes") / (name + ".scene.json"), text);
    }

    const engine::test::TempFolder folder{"holms-foundation"};
};
