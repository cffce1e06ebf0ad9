// scripts/in-the-game-count reads the types each game folder registers from the folders' registration
// files; what it reads must be what the game registers, folder for folder.

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/fsm/FsmActionRegistry.h"

namespace holms
{
namespace
{
using FolderAndName = std::pair<std::string, std::string>;

// Entries print in the set's own order, by folder and then by name, so the same difference reads
// the same on each run.
std::string Describe(const std::set<FolderAndName>& entries)
{
    std::string text;
    for (const auto& [folder, name] : entries)
        text += "  " + folder + " " + name + "\n";
    return text;
}

// A one-way difference: from {a, b} and in {b} give {a}, while an extra entry in `in` goes
// unnoticed, so the test calls it both ways round.
std::set<FolderAndName> Missing(const std::set<FolderAndName>& from, const std::set<FolderAndName>& in)
{
    std::set<FolderAndName> missing;
    for (const FolderAndName& entry : from)
    {
        if (!in.contains(entry))
            missing.insert(entry);
    }
    return missing;
}

TEST(InTheGameCount, ReadsTheTypesThatEachGameFolderRegisters)
{
    if (std::system("python3 --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed";
    const std::string command =
        std::string("python3 ") + HOLMS_SOURCE_DIR + "/scripts/in-the-game-count --list-registered";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string listed;
    char buffer[4096];
    // The count is passed to append because fread adds no terminating zero; a count of 0 ends the
    // loop.
    for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        listed.append(buffer, read);
    // pclose waits for the script and returns its exit status, so a partial list from a failed run
    // is not compared.
    ASSERT_EQ(::pclose(pipe), 0) << listed;

    std::set<FolderAndName> script;
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);)
    {
        // Only the first two words count, and a blank line would enter the set as a pair of empty
        // strings.
        std::istringstream words(line);
        std::string folder;
        std::string name;
        words >> folder >> name;
        script.insert({folder, name});
    }

    // Has to run before the registries are read below.
    app::RegisterGameTypes();
    std::set<FolderAndName> game;
    for (const engine::TypeKind kind : {engine::TypeKind::Component, engine::TypeKind::DataAsset})
    {
        for (const std::string& name : engine::TypeRegistry::GetNames(kind))
            game.insert({engine::TypeRegistry::Find(name)->folder, name});
    }
    for (const std::string& name : engine::FsmActionRegistry::GetNames())
        game.insert({engine::FsmActionRegistry::Find(name)->folder, name});
    // The engine is no game folder; the script counts the game's.
    std::erase_if(game, [](const FolderAndName& entry) { return entry.first == "engine"; });

    // Two empty sets would match each other, so the comparison needs more than 100 entries to mean
    // anything.
    ASSERT_GT(game.size(), 100u);
    // Folder and name are compared together: a type read under the wrong folder fails both checks.
    EXPECT_TRUE(Missing(game, script).empty()) << "registered, but not read by the script:\n"
                                               << Describe(Missing(game, script));
    EXPECT_TRUE(Missing(script, game).empty()) << "read by the script, but not registered so:\n"
                                               << Describe(Missing(script, game));
}

}  // namespace
}  // namespace holms
