/*
 * Answers the game's questions about screen, language, writable folders and platform services,
 * from the Android runtime on Android and from the engine elsewhere. Runtime calls give a result
 * holding a value or an error text, and the methods turn an error into a neutral value instead of
 * passing it on. For languages, the locale text feeds a prefix table, with extra rules for
 * languages that have regional variants. For folders, a search tries the external media folders
 * and then the pictures folders, putting each candidate through the same usability check. Nothing
 * is cached, so each question is asked afresh.
 */
#include "platform/DeviceUtils.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/log/LogFormat.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/SystemInfo.h"

namespace holms
{
namespace
{
using engine::AndroidDirectory;
using engine::AndroidRuntime;

// Changes only the ASCII letters, whatever the process locale is: "zh_CN" becomes "zh_cn" and
// bytes of multi-byte characters pass unchanged. GetSystemLanguage searches for lower-case pieces
// and depends on this.
std::string ToLowerInvariant(std::string text)
{
    for (char& c : text)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// Converts by number, so the engine's language enum and GameLanguage must keep the same values. A
// number without a GameLanguage member survives the cast, and GetLanguageCode then answers "en"
// for it.
GameLanguage SystemLanguageAsGameLanguage()
{
    return static_cast<GameLanguage>(static_cast<int32_t>(engine::SystemInfo::GetSystemLanguage()));
}

// Pairs the two lower-case letters that start a locale text with the language they stand for.
struct Prefix
{
    std::string_view prefix;
    GameLanguage language;
};

// Spanish, Portuguese and Chinese are decided by the rest of the code (see GetSystemLanguage).
constexpr std::array<Prefix, 16> kPrefixes{{
    {"ko", GameLanguage::Korean},
    {"ja", GameLanguage::Japanese},
    {"de", GameLanguage::German},
    {"sv", GameLanguage::Swedish},
    {"fr", GameLanguage::French},
    {"es", GameLanguage::Spanish},
    {"it", GameLanguage::Italian},
    {"tr", GameLanguage::Turkish},
    {"ar", GameLanguage::Arabic},
    {"th", GameLanguage::Thai},
    {"pl", GameLanguage::Polish},
    {"nl", GameLanguage::Dutch},
    {"pt", GameLanguage::Portuguese},
    {"ru", GameLanguage::Russian},
    {"zh", GameLanguage::Chinese},
    {"en", GameLanguage::English},
}};

/// Algorithm of the public folder search for one directory: its usable absolute path, or none. A Java
/// failure is logged by the caller, which goes on with the next directory.
std::optional<std::string> UsablePath(const AndroidDirectory& directory, std::string& failure)
{
    const auto exists = AndroidRuntime::Exists(directory);
    if (exists.Failed())
    {
        failure = exists.error;
        return std::nullopt;
    }
    // A missing directory gets a second chance, because Android_DirExists tries to create it. If
    // that fails too, `failure` stays as it was, so the caller can tell "not usable" from a Java
    // error.
    if (!exists.value && !DeviceUtils::Android_DirExists(&directory))
        return std::nullopt;
    const auto path = AndroidRuntime::GetAbsolutePath(directory);
    if (path.Failed())
    {
        failure = path.error;
        return std::nullopt;
    }
    return path.value;
}
}  // namespace

float DeviceUtils::DPI()
{
    return engine::Screen::GetDpi();
}

bool DeviceUtils::IsLandscape()
{
    return engine::Screen::IsOrientationLandscape();
}

bool DeviceUtils::IsPortrait()
{
    // Compares the screen's sizes, while IsLandscape asks for the reported orientation, so the two
    // answers come from different sources.
    return engine::Screen::GetHeight() > engine::Screen::GetWidth();
}

DeviceUtils::AndroidVersionCode DeviceUtils::GetAndroidVersion()
{
    if (!OnAndroid())
        return AndroidVersionCode::UNKNOWN;
    const auto sdk = AndroidRuntime::GetSdkInt();
    if (sdk.Failed())
    {
        // The failure stops here rather than reaching the frame: callers read "unknown".
        engine::LogErrorFormat("Exception in GetAndroidVersion(): {0}", sdk.error);
        return AndroidVersionCode::UNKNOWN;
    }
    // A level without a member keeps its number, so 33 still compares as 33 in
    // AndroidSetSustainedPerformanceMode.
    return static_cast<AndroidVersionCode>(sdk.value);
}

std::string DeviceUtils::GetLocale()
{
    if (OnAndroid())
    {
        const auto locale = AndroidRuntime::GetDefaultLocale();
        // A failed call drops through to the engine's system language, the same answer as off
        // Android.
        if (!locale.Failed())
            return locale.value;
    }
    return GetLanguageCode(SystemLanguageAsGameLanguage());
}

std::string DeviceUtils::GetLanguageCode(GameLanguage language)
{
    switch (language)
    {
        case GameLanguage::Arabic:
            return "ar";
        case GameLanguage::Chinese:
            return "zh";
        case GameLanguage::Dutch:
            return "nl";
        case GameLanguage::French:
            return "fr";
        case GameLanguage::German:
            return "de";
        case GameLanguage::Italian:
            return "it";
        case GameLanguage::Japanese:
            return "ja";
        case GameLanguage::Korean:
            return "ko";
        case GameLanguage::Polish:
            return "pl";
        case GameLanguage::Portuguese:
            return "pt-PT";
        case GameLanguage::Russian:
            return "ru";
        case GameLanguage::Spanish:
            return "es";
        case GameLanguage::Swedish:
            return "sv";
        case GameLanguage::Thai:
            return "th";
        case GameLanguage::Turkish:
            return "tr";
        case GameLanguage::ChineseSimplified:
            return "zh-Hans";
        case GameLanguage::ChineseTraditional:
            return "zh-Hant";
        case GameLanguage::SpanishLatinAmerican:
            return "es-419";
        case GameLanguage::PortugueseBrazil:
            return "pt-BR";
        // English has no case of its own and lands here together with numbers that match no
        // member.
        default:
            return "en";
    }
}

// Chooses by the first two letters, then splits Spanish, Portuguese and Chinese by pieces found in
// the rest of the code. "fr_CA" gives French whatever its region; a text under two characters or
// with an unlisted start gives English.
GameLanguage DeviceUtils::GetSystemLanguage(const std::string& languageCode)
{
    const std::string code = ToLowerInvariant(languageCode);
    if (code.size() < 2)
        return GameLanguage::English;
    // This is a view into `code`, so `code` must stay alive and unchanged while the prefix is in
    // use.
    const std::string_view prefix = std::string_view(code).substr(0, 2);
    const Prefix* found = nullptr;
    for (const Prefix& entry : kPrefixes)
    {
        if (entry.prefix == prefix)
            found = &entry;
    }
    if (!found)
        return GameLanguage::English;
    if (prefix == "es")
    {
        // Catches "es-419", the code GetLanguageCode writes for Latin American Spanish, and
        // "es_MX".
        if (Contains(code, "419") || Contains(code, "mx"))
            return GameLanguage::SpanishLatinAmerican;
        // A bare "es" has to be settled here: nothing would be left for the region search below,
        // which would then answer Latin American.
        if (code.size() == 2)
            return GameLanguage::Spanish;
        // The search starts after the language letters, since the leading "es" would otherwise
        // match each time. "es_ES" leaves "_es" and gives Spanish; "es_AR" leaves "_ar" and gives
        // Latin American.
        return Contains(std::string_view(code).substr(2), "es") ? GameLanguage::Spanish
                                                                : GameLanguage::SpanishLatinAmerican;
    }
    if (prefix == "pt")
        return Contains(code, "br") ? GameLanguage::PortugueseBrazil : GameLanguage::Portuguese;
    if (prefix == "zh")
    {
        // "zh_CN", "zh-Hans" and "zh_SG" give simplified Chinese. Everything else, such as "zh_TW"
        // or a bare "zh", gives traditional, so plain GameLanguage::Chinese is not returned from
        // here.
        if (Contains(code, "cn") || Contains(code, "hans") || Contains(code, "chs") || Contains(code, "sg"))
            return GameLanguage::ChineseSimplified;
        return GameLanguage::ChineseTraditional;
    }
    return found->language;
}

GameLanguage DeviceUtils::GetCurrentLanguage()
{
    // On Android the answer goes through the locale text even when GetLocale fell back to the
    // engine's language, so the regional rules apply there too.
    if (OnAndroid())
        return GetSystemLanguage(GetLocale());
    return SystemLanguageAsGameLanguage();
}

bool DeviceUtils::CanWriteToFile()
{
    return OnAndroid() ? Android_CanWriteToFile() : true;
}

bool DeviceUtils::Android_CanWriteToFile()
{
    // Runs the whole folder search, which may create a directory and log warnings on each call.
    // The test is that a folder is found, not that a file was written.
    return !Android_GetWritablePublicFilePath().empty();
}

std::string DeviceUtils::GetWritablePublicFilePath()
{
    return OnAndroid() ? Android_GetWritablePublicFilePath() : engine::SystemInfo::GetPersistentDataPath();
}

std::string DeviceUtils::Android_GetWritablePublicFilePath()
{
    if (Android_SupportsExternalMediaDirs())
    {
        const auto mediaDirs = AndroidRuntime::GetExternalMediaDirs();
        // A failed call counts as an empty list, so the search moves on to the pictures folders.
        const std::vector<AndroidDirectory> dirs =
            mediaDirs.Failed() ? std::vector<AndroidDirectory>{} : mediaDirs.value;
        if (!dirs.empty())
            engine::LogMessageFormat("Got {0} getExternalMediaDirs", static_cast<int>(dirs.size()));
        for (size_t i = 0; i < dirs.size(); ++i)
        {
            const auto state = AndroidRuntime::GetExternalStorageState(dirs[i]);
            // Starts with the error of the state call, so that the one check below covers both a
            // failed state call and a failure inside UsablePath.
            std::string failure = state.error;
            // Only a volume in the "mounted" state is tried; a read-only one reports "mounted_ro"
            // and is passed over.
            if (!state.Failed() && state.value == "mounted")
            {
                if (auto path = UsablePath(dirs[i], failure))
                    return *path;
            }
            if (!failure.empty())
            {
                engine::LogWarningFormat("Exception occurred processing directory[{0}]", static_cast<int>(i));
                continue;
            }
            // Reached without a Java error, when the volume is not mounted or its directory
            // neither exists nor can be made. The path is fetched just for the log.
            const auto path = AndroidRuntime::GetAbsolutePath(dirs[i]);
            engine::LogWarningFormat("Skipping [{0}] state:{1}", path.value, state.value);
        }
    }
    const auto pictures = AndroidRuntime::GetDirectoryPictures();
    const auto filesDirs = AndroidRuntime::GetExternalFilesDirs(pictures.value);
    // A failed call, a null array and an empty array all end in empty text, which
    // Android_CanWriteToFile reads as "cannot write".
    if (filesDirs.Failed() || !filesDirs.value || filesDirs.value->empty())
        return {};
    const auto& dirs = *filesDirs.value;
    for (size_t i = 0; i < dirs.size(); ++i)
    {
        // Android puts null in this array for a storage volume that is not available at the
        // moment.
        if (!dirs[i])
            continue;
        std::string failure;
        if (auto path = UsablePath(*dirs[i], failure))
            return *path;
        if (!failure.empty())
            engine::LogWarningFormat("Exception occurred processing directory[{0}]", static_cast<int>(i));
    }
    return {};
}

bool DeviceUtils::Android_SupportsExternalMediaDirs()
{
    // The method is looked up before it is called because older Android levels lack it. Either
    // negative answer only narrows the search to the pictures folders.
    switch (AndroidRuntime::LookUpGetExternalMediaDirs())
    {
        case engine::AndroidMethodLookup::PendingException:
            engine::LogWarning("getExternalMediaDirs not supported on device (exception occurred)");
            return false;
        case engine::AndroidMethodLookup::NotFound:
            engine::LogWarning("getExternalMediaDirs not supported on device (FunctionPointer NULL)");
            return false;
        case engine::AndroidMethodLookup::Found:
            break;
    }
    return true;
}

bool DeviceUtils::Android_DirExists(const AndroidDirectory* directory)
{
    if (!directory)
    {
        engine::LogWarning("Android_DirExists: the directory reference is null");
        return false;
    }
    // A failed query is treated like "does not exist", so creation is still attempted.
    const auto exists = AndroidRuntime::Exists(*directory);
    if (!exists.Failed() && exists.value)
        return true;
    // Java's mkdirs also answers false for a directory that is already there, which is why
    // existence has to be checked first.
    const auto made = AndroidRuntime::Mkdirs(*directory);
    if (!made.Failed() && made.value)
        return true;
    engine::LogWarningFormat("Failed to create directory [{0}]",
                             AndroidRuntime::GetAbsolutePath(*directory).value);
    return false;
}

bool DeviceUtils::IsPlayServicesAvailable()
{
    if (!OnAndroid())
        return false;
    const auto status = AndroidRuntime::IsGooglePlayServicesAvailable();
    if (status.Failed())
    {
        engine::LogErrorFormat("Exception in IsPlayServicesAvailable(): {0}", status.error);
        return false;
    }
    // Only status 0 counts as available; any other status gives false without a log entry.
    return status.value == 0;
}

void DeviceUtils::AndroidSetSustainedPerformanceMode(bool value)
{
    const AndroidVersionCode version = GetAndroidVersion();
    // Off Android the version is UNKNOWN, which is 0, so this test refuses there as well.
    if (static_cast<int32_t>(version) <= 23)
    {
        std::string name(engine::EnumToName(version));
        // Levels without a member have no name, so level 10 is logged as "10".
        if (name.empty())
            name = std::to_string(static_cast<int32_t>(version));
        engine::LogErrorFormat("AndroidSustainedPerformanceMode - not supported (android version: {0})",
                               name);
        return;
    }
    const auto window = AndroidRuntime::GetWindow();
    if (window.Failed())
    {
        engine::LogErrorFormat("Error calling AndroidSustainedPerformanceMode({0}) : {1}",
                               value ? "True" : "False", window.error);
        return;
    }
    // The task may run after this method has returned, so it captures copies of the id and the
    // flag and no references to locals.
    const int windowId = window.value;
    AndroidRuntime::RunOnUiThread([windowId, value]
                                  { AndroidRuntime::SetSustainedPerformanceMode(windowId, value); });
}

DeviceUtils::AndroidOrientation DeviceUtils::GetAndroidOrientation()
{
    if (!OnAndroid())
        return AndroidOrientation::ORIENTATION_UNKNOWN;
    const auto orientation = AndroidRuntime::GetConfigurationOrientation();
    if (orientation.Failed())
    {
        engine::LogErrorFormat("Exception in GetAndroidOrientation(): {0}", orientation.error);
        return AndroidOrientation::ORIENTATION_UNKNOWN;
    }
    return static_cast<AndroidOrientation>(orientation.value);
}

bool DeviceUtils::OnAndroid()
{
    // Decided at run time, so the Android and the other branches above are compiled together.
    return engine::Application::GetPlatform() == engine::RuntimePlatform::Android;
}

}  // namespace holms
