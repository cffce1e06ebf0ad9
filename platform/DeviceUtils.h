#pragma once

#include <cstdint>
#include <string>

#include "engine/content/EnumNames.h"
#include "platform/GameLanguage.h"

namespace engine
{
struct AndroidDirectory;
}

namespace holms
{
/// The device questions the game asks instead of talking to the platform itself. On Android the
/// questions that need the operating system go to the Android runtime; elsewhere the engine answers.
/// A Java call that fails is logged and gives a neutral answer (empty text, false, 0).
class DeviceUtils
{
public:
    enum class Platforms : int32_t
    {
        GOOGLE_PLAY = 0,
        IOS = 1,
        PC = 2,
        MAC = 3,
        LINUX = 4,
        PS4 = 5,
        SWITCH = 6,
    };

    /// Android API levels; a level without a member keeps its number.
    enum class AndroidVersionCode : int32_t
    {
        UNKNOWN = 0,
        JELLY_BEAN_4_1 = 16,
        JELLY_BEAN_4_2 = 17,
        JELLY_BEAN_4_3 = 18,
        KITKAT_4_4 = 19,
        KITKAT_4_4W = 20,
        LOLLIPOP_5_0 = 21,
        LOLLIPOP_5_1 = 22,
        MARSHMELLOW = 23,
        NOUGAT = 24,
        NOUGAT_7_1 = 25,
        OREO_8_0 = 26,
        OREO_8_1 = 27,
        PIE = 28,
    };

    enum class AndroidOrientation : int32_t
    {
        ORIENTATION_UNKNOWN = 0,
        ORIENTATION_PORTRAIT = 1,
        ORIENTATION_LANDSCAPE = 2,
    };

    static constexpr bool IsMobile = true;
    /// The values of the Android configuration's orientation field.
    static constexpr int orientationUndefined = 0;
    static constexpr int orientationPortrait = 1;
    static constexpr int orientationLandscape = 2;

    /// The screen's dots per inch as the engine reports them.
    static float DPI();
    /// By the reported orientation; an unknown or auto-rotating one falls back to wider than high.
    static bool IsLandscape();
    /// Taller than wide (a square screen is not portrait).
    static bool IsPortrait();
    static bool IsIOS9OrAbove() { return false; }
    static bool CanOpenURL(const std::string& /*urlString*/) { return true; }
    static bool IsUsingBuiltInSpeaker() { return false; }
    static Platforms ActivePlatform() { return Platforms::GOOGLE_PLAY; }

    /// `android.os.Build$VERSION.SDK_INT`; `UNKNOWN` off Android or when the call fails (logged).
    static AndroidVersionCode GetAndroidVersion();
    /// `java.util.Locale.getDefault().toString()` ("pt_BR"); when that cannot be asked, the language code
    /// of the engine's system language.
    static std::string GetLocale();
    /// The code that names a language's localisation table ("pt-BR"); "en" for languages without one.
    static std::string GetLanguageCode(GameLanguage language);
    /// The language of a Java locale ("zh_CN") or of a stored language code ("zh-hans"), case ignored.
    static GameLanguage GetSystemLanguage(const std::string& languageCode);
    /// On Android the language of the locale; elsewhere the engine's system language, by value.
    static GameLanguage GetCurrentLanguage();

    static bool CanWriteToFile();
    static bool Android_CanWriteToFile();
    /// The folder photos are written to: on Android the first usable external media folder, else the
    /// first usable external pictures folder, else empty; elsewhere the app's persistent data folder.
    static std::string GetWritablePublicFilePath();
    static std::string Android_GetWritablePublicFilePath();
    /// The activity's class offers `getExternalMediaDirs`.
    static bool Android_SupportsExternalMediaDirs();
    /// The directory exists or could be made; null gives false.
    static bool Android_DirExists(const engine::AndroidDirectory* directory);

    /// Google Play services answer "available"; false off Android.
    static bool IsPlayServicesAvailable();
    /// Posts the mode to the activity's window on the Android UI thread and returns at once; refused
    /// (logged) below API level 24.
    static void AndroidSetSustainedPerformanceMode(bool value);
    /// The Android configuration's orientation; `ORIENTATION_UNKNOWN` off Android or after a failure.
    static AndroidOrientation GetAndroidOrientation();

private:
    static bool OnAndroid();
};
ENUM_NAMES(DeviceUtils::Platforms, GOOGLE_PLAY, IOS, PC, MAC, LINUX, PS4, SWITCH)
ENUM_NAMES(DeviceUtils::AndroidVersionCode, UNKNOWN, JELLY_BEAN_4_1, JELLY_BEAN_4_2, JELLY_BEAN_4_3,
           KITKAT_4_4, KITKAT_4_4W, LOLLIPOP_5_0, LOLLIPOP_5_1, MARSHMELLOW, NOUGAT, NOUGAT_7_1, OREO_8_0,
           OREO_8_1, PIE)
ENUM_NAMES(DeviceUtils::AndroidOrientation, ORIENTATION_UNKNOWN, ORIENTATION_PORTRAIT, ORIENTATION_LANDSCAPE)

}  // namespace holms
