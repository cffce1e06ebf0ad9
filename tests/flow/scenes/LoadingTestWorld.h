#pragma once

// A test world for scene-group loads: the catalogue of CatalogueBuilder.h registered, an empty scene
// file for each of its scenes, a loading scene with a screen (fade group, tinted panel, scene progress
// display) and a record of the loading events in order.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/flow/levels/CatalogueBuilder.h"

// Fades of 0.25 s (15 frames) and a minimum load time of 0.5 s, unless a test writes its own.
inline constexpr const char* kLoadingScene = R"({"objects": [{"name": "LoadingScreen", "components": [
    {"type": "CanvasGroup", "id": 2},
    {"type": "Graphic", "id": 3},
    {"type": "ManualAnimation", "id": 4},
    {"type": "GameLoadingScreen", "fields": {
        "fadeInTime": 0.25, "fadeOutTime": 0.25, "minimumLoadTime": %MIN%, "loadAllScenesTogether": %PARALLEL%,
        "fadeColor": [0, 0, 0, 1], "ssColour": [1, 1, 1, 1],
        "fadeGroup": 2, "panelToTint": 3, "sceneLoadingProgress": 4}}]}]})";

class LoadingTestWorld : public FlowContentTest
{
protected:
    void SetUp() override
    {
        FlowContentTest::SetUp();
        WriteLoadingScene(0.5f, false);
        for (const char* name : {"Globals", "Start", "Intro", "Overworld", "Memory_One", "Memory_Two",
                                 "Holm_A", "Holm_B", "Holm_S1", "Holm_C", "Holm_D", "Holm_S2", "Holm_Alone"})
            WriteScene(name);
        catalogue = &made.emplace();
        catalogue->list->Init();
        holms::GameLoadingScreen::OnLoadSceneStarted.Add(owner(), [this] { events.push_back("Started"); });
        holms::GameLoadingScreen::OnGameLoadingScreenShown.Add(
            owner(), [this](holms::GameLoadingScreen*) { events.push_back("Shown"); });
        holms::GameLoadingScreen::OnGlobalSceneLoaded.Add(owner(), [this] { events.push_back("Globals"); });
        holms::GameLoadingScreen::OnLoadSceneFinished.Add(
            owner(),
            [this](std::vector<holms::AssetBundleSceneReference> group)
            {
                std::string names;
                for (const auto& scene : group)
                    names += " " + scene.sceneName;
                events.push_back("Finished" + names);
                activeAtFinish = engine::SceneManager::GetActiveScene().GetName();
            });
        holms::GameLoadingScreen::OnLoadingCompletelyFinished.Add(owner(),
                                                                  [this] { events.push_back("Completely"); });
    }

    void WriteLoadingScene(float minimumLoadTime, bool parallel)
    {
        std::string text = kLoadingScene;
        text.replace(text.find("%MIN%"), 5, std::to_string(minimumLoadTime));
        text.replace(text.find("%PARALLEL%"), 10, parallel ? "true" : "false");
        WriteScene("Loading", text);
    }

    // The events' owner: an object kept across loads, so that the handlers outlive every scene.
    engine::Object* owner()
    {
        if (!keeper)
        {
            keeper = engine::GameObject::Create("Keeper");
            engine::Object::DontDestroyOnLoad(keeper);
        }
        return keeper;
    }

    /// Frames until the load has completely finished (at most `limit`).
    int RunLoad(int limit = 600)
    {
        int frames = 0;
        while (holms::GameLoadingScreen::IsLoading() && frames < limit)
        {
            Step();
            ++frames;
        }
        EXPECT_FALSE(holms::GameLoadingScreen::IsLoading())
            << "the load did not finish in " << limit << " frames";
        return frames;
    }

    static std::vector<std::string> OpenScenes()
    {
        std::vector<std::string> names;
        for (const engine::Scene& scene : holms::SceneReference::GetOpenScenes())
            names.push_back(scene.GetName());
        return names;
    }

    static holms::GameLoadingScreen* Screen()
    {
        auto screens = engine::FindObjectsOfType<holms::GameLoadingScreen>();
        return screens.empty() ? nullptr : screens.front();
    }

    // Made once the world is fresh and the types are registered.
    std::optional<flowtest::Catalogue> made;
    flowtest::Catalogue* catalogue = nullptr;
    engine::GameObject* keeper = nullptr;
    std::vector<std::string> events;
    std::string activeAtFinish;
};
