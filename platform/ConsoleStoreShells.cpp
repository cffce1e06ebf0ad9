/*
 * Answers two questions from local data, without contacting a service: which name belongs to a
 * gaming-runtime error code, and whether a platform is on the Steam whitelist. The first searches
 * a constant table, the second the list held by the component. Both are linear searches that
 * change nothing.
 */
#include "platform/ConsoleStoreShells.h"

#include <algorithm>
#include <array>
#include <utility>

namespace holms
{
namespace
{
// The gaming runtime's published codes (facility 2340, 0x924): runtime, user, package and store.
constexpr std::array<std::pair<uint32_t, std::string_view>, 29> kGameErrors{{
    {0x89240100u, "E_GAMERUNTIME_NOT_INITIALIZED"},
    {0x89240101u, "E_GAMERUNTIME_DLL_NOT_FOUND"},
    {0x89240102u, "E_GAMERUNTIME_VERSION_MISMATCH"},
    {0x89240103u, "E_GAMERUNTIME_WINDOW_NOT_FOREGROUND"},
    {0x89240104u, "E_GAMERUNTIME_SUSPENDED"},
    {0x89245100u, "E_GAMEUSER_MAX_USERS_ADDED"},
    {0x89245101u, "E_GAMEUSER_SIGNED_OUT"},
    {0x89245102u, "E_GAMEUSER_RESOLVE_USER_ISSUE_REQUIRED"},
    {0x89245103u, "E_GAMEUSER_DEFERRAL_NOT_AVAILABLE"},
    {0x89245104u, "E_GAMEUSER_USER_NOT_FOUND"},
    {0x89245105u, "E_GAMEUSER_NO_TOKEN_REQUIRED"},
    {0x89245106u, "E_GAMEUSER_NO_DEFAULT_USER"},
    {0x89245107u, "E_GAMEUSER_FAILED_TO_RESOLVE"},
    {0x89245108u, "E_GAMEUSER_NO_TITLE_ID"},
    {0x89245109u, "E_GAMEUSER_UNKNOWN_GAME_IDENTITY"},
    {0x89245110u, "E_GAMEUSER_NO_PACKAGE_IDENTITY"},
    {0x89245111u, "E_GAMEUSER_FAILED_TO_GET_TOKEN"},
    {0x89245200u, "E_GAMEPACKAGE_APP_NOT_PACKAGED"},
    {0x89245201u, "E_GAMEPACKAGE_NO_INSTALLED_LANGUAGES"},
    {0x89245202u, "E_GAMEPACKAGE_NO_STORE_ID"},
    {0x89245203u, "E_GAMEPACKAGE_INVALID_SELECTOR"},
    {0x89245204u, "E_GAMEPACKAGE_DOWNLOAD_REQUIRED"},
    {0x89245205u, "E_GAMEPACKAGE_NO_TAG_CHANGE"},
    {0x89245206u, "E_GAMEPACKAGE_DLC_NOT_SUPPORTED"},
    {0x89245300u, "E_GAMESTORE_LICENSE_ACTION_NOT_APPLICABLE_TO_PRODUCT"},
    {0x89245301u, "E_GAMESTORE_NETWORK_ERROR"},
    {0x89245302u, "E_GAMESTORE_SERVER_ERROR"},
    {0x89245303u, "E_GAMESTORE_INSUFFICIENT_QUANTITY"},
    {0x89245304u, "E_GAMESTORE_ALREADY_PURCHASED"},
}};
}  // namespace

// Only an exact code matches: 0x89245109 is followed in the table by 0x89245110, so 0x8924510A
// yields an empty view. The signed overload keeps the same bits, so -1994108156 (0x89245304) finds
// "E_GAMESTORE_ALREADY_PURCHASED". The returned view points at a string literal and stays valid
// for the whole run.
std::string_view XStateManager::XGameErr(uint32_t code)
{
    const auto found = std::find_if(kGameErrors.begin(), kGameErrors.end(),
                                    [code](const auto& entry) { return entry.first == code; });
    return found == kGameErrors.end() ? std::string_view() : found->second;
}

// The list is a whitelist, so an empty one enables no platform. Order and duplicates make no
// difference.
bool QuillSteamworksInit::EnabledForPlatform(DeviceUtils::Platforms platform) const
{
    return std::find(whiteListPlatformsForSteam.begin(), whiteListPlatformsForSteam.end(), platform) !=
           whiteListPlatformsForSteam.end();
}

}  // namespace holms
