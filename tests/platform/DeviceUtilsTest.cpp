/*
 * Checks the device helpers for language, orientation, writable folders, sustained performance and
 * Java queries. The tests change a simulated Android device, the screen or the platform, call a
 * helper and compare its answer, often together with the log lines it wrote. Device state is
 * shared, so it is set before the call that reads it, and a log capture is opened before the calls
 * whose messages it has to catch. Work meant for the UI thread shows its effect only after the
 * queue is run.
 */
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/SystemInfo.h"
#include "platform/DeviceUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::AndroidDirectory;
using engine::AndroidRuntime;
using engine::LogLevel;
using holms::DeviceUtils;
using holms::GameLanguage;

namespace
{
class DeviceUtilsTest : public EngineTest
{
};

// Builds a folder entry that is mounted unless told otherwise; the remaining fields keep their
// defaults and are changed by the tests that need a failing folder.
AndroidDirectory Dir(std::string path, std::string state = "mounted")
{
    AndroidDirectory directory;
    directory.absolutePath = std::move(path);
    directory.storageState = std::move(state);
    return directory;
}
}  // namespace

TEST_F(DeviceUtilsTest, LocalesAndStoredCodesMapToLanguages)
{
    struct Case
    {
        const char* code;
        GameLanguage language;
    };
    // Dash and underscore are treated alike and case does not matter. Region decides where a
    // language has variants: es_ES stays Spanish, while es_MX, es-419 and ES_us give the Latin
    // American one. Plain zh is Traditional. Unknown codes such as xx_YY, and ones too short such
    // as k, fall back to English.
    const Case cases[] = {
        {"zh", GameLanguage::ChineseTraditional},
        {"zh_SG", GameLanguage::ChineseSimplified},
        {"zh-hans", GameLanguage::ChineseSimplified},
        {"zh_CN", GameLanguage::ChineseSimplified},
        {"zh_TW", GameLanguage::ChineseTraditional},
        {"zh-hant", GameLanguage::ChineseTraditional},
        {"es_MX", GameLanguage::SpanishLatinAmerican},
        {"es-419", GameLanguage::SpanishLatinAmerican},
        {"es", GameLanguage::Spanish},
        {"es_ES", GameLanguage::Spanish},
        {"ES_us", GameLanguage::SpanishLatinAmerican},
        {"pt_BR", GameLanguage::PortugueseBrazil},
        {"pt_PT", GameLanguage::Portuguese},
        {"xx_YY", GameLanguage::English},
        {"k", GameLanguage::English},
        {"", GameLanguage::English},
        {"ko_KR", GameLanguage::Korean},
        {"RU", GameLanguage::Russian},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DeviceUtils::GetSystemLanguage(c.code), c.language);
    }
}

TEST_F(DeviceUtilsTest, EveryLanguageCodeLowerCasedComesBackToItsLanguage)
{
    // Runs over the numeric values from 0 to PortugueseBrazil, so a language added after that one
    // needs a new bound here.
    for (int value = 0; value <= static_cast<int>(GameLanguage::PortugueseBrazil); ++value)
    {
        const auto language = static_cast<GameLanguage>(value);
        std::string code = DeviceUtils::GetLanguageCode(language);
        SCOPED_TRACE(code);
        // Cast to unsigned char first, since tolower is undefined for negative values other than
        // EOF.
        for (char& c : code)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // These two codes cannot always lead back to the value they came from: en also stands for
        // Unknown, and zh is read as Traditional.
        if (code == "en")
            EXPECT_EQ(DeviceUtils::GetSystemLanguage(code), GameLanguage::English);
        else if (code == "zh")
            EXPECT_EQ(DeviceUtils::GetSystemLanguage(code), GameLanguage::ChineseTraditional);
        else
            EXPECT_EQ(DeviceUtils::GetSystemLanguage(code), language);
    }
    EXPECT_EQ(DeviceUtils::GetLanguageCode(GameLanguage::PortugueseBrazil), "pt-BR");
    EXPECT_EQ(DeviceUtils::GetLanguageCode(GameLanguage::Unknown), "en");
}

TEST_F(DeviceUtilsTest, TheCurrentLanguageComesFromTheLocaleOnAndroidAndFromTheEngineElsewhere)
{
    engine::SystemInfo::SetSystemLanguage(engine::SystemLanguage::German);
    // The engine says German, so getting Brazilian Portuguese proves that the Android locale is
    // asked first.
    AndroidRuntime::Device().defaultLocale = "pt_BR";
    EXPECT_EQ(DeviceUtils::GetCurrentLanguage(), GameLanguage::PortugueseBrazil);
    // With no locale to be had from Android, the engine's language is used in its place and gives
    // "de".
    AndroidRuntime::Device().defaultLocale.reset();
    EXPECT_EQ(DeviceUtils::GetLocale(), "de");
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(DeviceUtils::GetCurrentLanguage(), GameLanguage::German);
}

TEST_F(DeviceUtilsTest, LandscapeFollowsTheReportedOrientationBeforeTheSize)
{
    // A square screen without a definite orientation has only its size to go by, and equal sides
    // do not count as landscape.
    engine::Screen::SetResolution(1000, 1000);
    engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
    EXPECT_FALSE(DeviceUtils::IsLandscape());
    engine::Screen::SetResolution(1080, 1920);
    // The size of 1080 x 1920 says portrait, yet the reported orientation wins. The pair below is
    // the same conflict the other way round.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(DeviceUtils::IsLandscape());
    engine::Screen::SetOrientation(engine::ScreenOrientation::PortraitUpsideDown);
    engine::Screen::SetResolution(1920, 1080);
    EXPECT_FALSE(DeviceUtils::IsLandscape());
}

TEST_F(DeviceUtilsTest, PortraitNeedsAScreenTallerThanWide)
{
    engine::Screen::SetResolution(1000, 1000);
    EXPECT_FALSE(DeviceUtils::IsPortrait());
    // One pixel more in height is enough; equal sides are neither portrait here nor landscape in
    // the test above.
    engine::Screen::SetResolution(1000, 1001);
    EXPECT_TRUE(DeviceUtils::IsPortrait());
}

TEST_F(DeviceUtilsTest, TheFirstMountedMediaFolderWinsAfterOneSkippingWarning)
{
    // The unmounted folder comes first, so the search has to go past it and not give up.
    AndroidRuntime::Device().externalMediaDirs = {Dir("/media/0", "unmounted"), Dir("/media/1")};
    engine::test::LogCapture log;
    EXPECT_EQ(DeviceUtils::GetWritablePublicFilePath(), "/media/1");
    // The whole list of warnings is compared, so the chosen folder must not cause one of its own.
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Skipping [/media/0] state:unmounted"});
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Got 2 getExternalMediaDirs"));
    EXPECT_TRUE(DeviceUtils::CanWriteToFile());
}

TEST_F(DeviceUtilsTest, WithoutMediaFoldersThePicturesFoldersAreSearchedPastNullAndBrokenEntries)
{
    AndroidDirectory broken = Dir("/pictures/0");
    // Three ways for an entry to be unready: processing it throws, it is absent and cannot be
    // created, or it is absent but can be created. Only the last is usable, which makes it the
    // answer.
    broken.broken = true;
    AndroidDirectory uncreatable = Dir("/pictures/1");
    uncreatable.exists = false;
    uncreatable.canCreate = false;
    AndroidDirectory creatable = Dir("/pictures/2");
    creatable.exists = false;
    // Without the media folder method the search moves on to the pictures folders.
    AndroidRuntime::Device().externalMediaDirsLookup = engine::AndroidMethodLookup::NotFound;
    // The first entry is null and is passed over without a warning, but it still takes up index 0.
    // That is why the broken folder /pictures/0 is reported as directory[1].
    AndroidRuntime::Device().externalFilesDirs = {{std::nullopt, broken, uncreatable, creatable}};
    engine::test::LogCapture log;
    EXPECT_EQ(DeviceUtils::GetWritablePublicFilePath(), "/pictures/2");
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              (std::vector<std::string>{"getExternalMediaDirs not supported on device (FunctionPointer NULL)",
                                        "Exception occurred processing directory[1]",
                                        "Failed to create directory [/pictures/1]"}));
}

TEST_F(DeviceUtilsTest, NoUsableFolderMeansNoPhotosOnAndroidAndTheDataFolderElsewhere)
{
    // Here the lookup throws instead of finding nothing. The search survives it, and the warning
    // names the exception where the test above has the null pointer text.
    AndroidRuntime::Device().externalMediaDirsLookup = engine::AndroidMethodLookup::PendingException;
    engine::test::LogCapture log;
    EXPECT_EQ(DeviceUtils::GetWritablePublicFilePath(), "");
    EXPECT_FALSE(DeviceUtils::CanWriteToFile());
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "getExternalMediaDirs not supported on device (exception occurred)"));

    // Off Android the folder lists are not consulted and the persistent data path is returned, so
    // files can be written even with the same failing device.
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    engine::SystemInfo::SetPersistentDataPath("/data/holms");
    EXPECT_EQ(DeviceUtils::GetWritablePublicFilePath(), "/data/holms");
    EXPECT_TRUE(DeviceUtils::CanWriteToFile());
}

TEST_F(DeviceUtilsTest, SustainedPerformanceIsPostedToTheUiThreadFromApiLevel24On)
{
    engine::test::LogCapture log;
    // One level below the minimum of 24: the call logs an error and must leave nothing in the
    // queue.
    AndroidRuntime::Device().sdkInt = 23;
    DeviceUtils::AndroidSetSustainedPerformanceMode(true);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "AndroidSustainedPerformanceMode - not supported (android version: MARSHMELLOW)"));
    EXPECT_EQ(AndroidRuntime::GetUiThreadQueueSize(), 0);

    AndroidRuntime::Device().sdkInt = 29;
    DeviceUtils::AndroidSetSustainedPerformanceMode(true);
    // Still unset, because the call only posts the change. Running the queue carries out that one
    // job and the mode becomes true.
    EXPECT_FALSE(AndroidRuntime::GetSustainedPerformanceMode().has_value());
    EXPECT_EQ(AndroidRuntime::RunUiThreadQueue(), 1);
    EXPECT_EQ(AndroidRuntime::GetSustainedPerformanceMode(), std::optional<bool>(true));

    // No queue run follows, so a missing window is reported by the call itself. The text shows the
    // flag as False with a capital letter.
    AndroidRuntime::Device().hasWindow = false;
    DeviceUtils::AndroidSetSustainedPerformanceMode(false);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "Error calling AndroidSustainedPerformanceMode(False) : java.lang.IllegalStateException: no window"));
}

TEST_F(DeviceUtilsTest, FailedJavaCallsGiveNeutralAnswersWithAnError)
{
    engine::test::LogCapture log;
    // An empty value makes the matching Java call fail. The three failures are independent, and
    // each must end in a neutral answer instead of an exception.
    AndroidRuntime::Device().sdkInt.reset();
    AndroidRuntime::Device().configurationOrientation.reset();
    AndroidRuntime::Device().playServicesStatus.reset();
    EXPECT_EQ(DeviceUtils::GetAndroidVersion(), DeviceUtils::AndroidVersionCode::UNKNOWN);
    EXPECT_EQ(DeviceUtils::GetAndroidOrientation(), DeviceUtils::AndroidOrientation::ORIENTATION_UNKNOWN);
    EXPECT_FALSE(DeviceUtils::IsPlayServicesAvailable());
    // One error for each of the three failed calls.
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Describe();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "Exception in GetAndroidOrientation(): java.lang.RuntimeException: getConfiguration"));

    // A fresh device replaces the broken one, so the helpers have to ask again and may not hold on
    // to the earlier failures.
    AndroidRuntime::Device() = engine::AndroidDevice();
    AndroidRuntime::Device().configurationOrientation = 2;
    EXPECT_EQ(DeviceUtils::GetAndroidOrientation(), DeviceUtils::AndroidOrientation::ORIENTATION_LANDSCAPE);
    EXPECT_EQ(DeviceUtils::GetAndroidVersion(), DeviceUtils::AndroidVersionCode::PIE);
    EXPECT_TRUE(DeviceUtils::IsPlayServicesAvailable());
}
