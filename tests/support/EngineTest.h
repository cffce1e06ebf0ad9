#pragma once

// A fixture for tests that use the engine world: every test starts from a fresh world (no scenes, no
// objects, no routines, clocks at 0, default application flags) and leaves none behind. Frames are
// stepped with the same frame driver the game runs on.
//
//     class DoorTest : public EngineTest {};
//     TEST_F(DoorTest, OpensAfterOneSecond) { ...; Step(60); ... }

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

class EngineTest : public ::testing::Test
{
protected:
    // Each test has a preference store of its own in a fresh temporary folder, so that nothing a test
    // saves reaches the player's real data or another test. It survives `ResetWorld`, as the device's
    // storage survives a restart of the game.
    void SetUp() override
    {
        engine::PlayerPrefs::Open(prefsFolder);
        ResetWorld();
    }
    void TearDown() override
    {
        ResetWorld();
        engine::PlayerPrefs::Close();
    }

    /// One frame of the default delta (1/60 s).
    static void Step() { engine::FrameDriver::RunFrame(); }
    /// `frames` frames of the default delta.
    static void Step(int frames)
    {
        for (int i = 0; i < frames; ++i)
            engine::FrameDriver::RunFrame();
    }
    /// One frame of `deltaSeconds` real seconds.
    static void Step(double deltaSeconds) { engine::FrameDriver::RunFrame(static_cast<float>(deltaSeconds)); }
    /// `frames` frames of `deltaSeconds` each.
    static void Step(int frames, double deltaSeconds)
    {
        for (int i = 0; i < frames; ++i)
            engine::FrameDriver::RunFrame(static_cast<float>(deltaSeconds));
    }

    /// Back to a fresh world in the middle of a test.
    static void ResetWorld() { engine::Engine::Reset(); }

    engine::test::TempFolder prefsRoot{"holms-prefs"};
    /// Not made until something is saved, as on a fresh device.
    std::filesystem::path prefsFolder = prefsRoot / "prefs";
};
