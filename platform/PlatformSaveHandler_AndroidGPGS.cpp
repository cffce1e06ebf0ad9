/*
 * Keeps the save document twice: in the preference store, through the base class, and as a Google
 * Play Games saved game. Loading is a chain of callbacks that signs in, opens the saved game and
 * reads it; a step that fails hands the listener the preference copy, while success hands over
 * both copies for merging. Saving writes the preference copy first and then commits to the opened
 * saved game, opening one when needed. Both paths share the opened game's metadata, and the cloud
 * bytes carry the text behind a length prefix.
 */
#include "platform/PlatformSaveHandler_AndroidGPGS.h"

#include <ctime>
#include <utility>

#include "engine/log/LogFormat.h"
#include "engine/platform/PlayGamesPlatform.h"
#include "engine/text/TextUtils.h"
#include "platform/IDataLoadedListener.h"

namespace holms
{
namespace
{
using engine::PlayGamesPlatform;
using engine::SavedGameRequestStatus;

// Five groups of seven bits hold 35 bits, enough for any 32-bit length. It sizes the writer's
// reserve and limits how far the reader looks.
constexpr size_t kMaxLengthBytes = 5;

std::string StatusName(SavedGameRequestStatus status)
{
    switch (status)
    {
        case SavedGameRequestStatus::Success:
            return "Success";
        case SavedGameRequestStatus::TimeoutError:
            return "TimeoutError";
        case SavedGameRequestStatus::InternalError:
            return "InternalError";
        case SavedGameRequestStatus::AuthenticationError:
            return "AuthenticationError";
        case SavedGameRequestStatus::BadInputError:
            return "BadInputError";
    }
    // A status outside the named ones is shown as its number.
    return std::to_string(static_cast<int32_t>(status));
}

/// The device's local date and time in its default short form ("12/27/2026 16:45:14").
std::string LocalDateTimeText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // A failed conversion gives empty text, so the saved game's description merely lacks its date.
    if (!localtime_r(&now, &local))
        return {};
    char text[64] = {};
    const size_t length = std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return std::string(text, length);
}
}  // namespace

// Wraps a callback so that it does nothing once the handler is destroyed: the closure holds a weak
// reference to `alive`, which expires with the handler. Callbacks that capture `this` and are
// given to the platform need this wrapper. The lock keeps the flag alive and not the handler, so
// callbacks and destruction must happen on the same thread.
template <class F>
auto PlatformSaveHandler_AndroidGPGS::WhileAlive(F function)
{
    return [weak = std::weak_ptr<bool>(alive), function = std::move(function)](auto&&... args)
    {
        if (weak.lock())
            function(std::forward<decltype(args)>(args)...);
    };
}

PlatformSaveHandler_AndroidGPGS::PlatformSaveHandler_AndroidGPGS() = default;
PlatformSaveHandler_AndroidGPGS::~PlatformSaveHandler_AndroidGPGS() = default;

void PlatformSaveHandler_AndroidGPGS::Init()
{
    engine::PlayGamesClientConfiguration configuration;
    configuration.savedGamesEnabled = true;
    std::string error;
    // Without an instance there is nothing to activate, so the method ends here. Load and
    // OpenSaveGame ask for availability themselves.
    if (!PlayGamesPlatform::InitializeInstance(configuration, error))
    {
        engine::LogErrorFormat("Failed to Find Google Play Game Services: {0}", error);
        return;
    }
    PlayGamesPlatform::SetDebugLogEnabled(false);
    if (!PlayGamesPlatform::Activate())
        engine::LogError("Failed to Find Google Play Game Services");
}

void PlatformSaveHandler_AndroidGPGS::Load(IDataLoadedListener* listener)
{
    engine::LogMessage("PlatformSaveHandler.LOAD()");
    // With nobody to receive the answer, not even the sign-in is started.
    if (!listener)
        return;
    if (!PlayGamesPlatform::IsAvailable())
    {
        engine::LogError(
            "Loading from Google Play Games failed (the platform is not available); using the "
            "preference copy");
        // This answer comes before Load returns, so the listener must be ready when it calls Load.
        listener->LoadData(GetLocalSaveData());
        return;
    }
    // Each step of the chain is wrapped separately, because the handler may go away between any
    // two of them. The listener is captured as a plain pointer and must outlive the handler.
    PlayGamesPlatform::Authenticate(WhileAlive(
        [this, listener](bool success, const std::string& message)
        {
            // The platform's message may carry account details, so only its presence is logged.
            engine::LogMessageFormat("User Did Authenticate({0}, {1})", success ? "True" : "False",
                                     message.empty() ? "no message" : "a message");
            if (!success)
            {
                engine::LogError("Authenticating with Google Play Games failed; using the preference copy");
                listener->LoadData(GetLocalSaveData());
                return;
            }
            // The platform settles conflicts between versions of the saved game by itself; merging
            // with the preference copy is left to the listener.
            PlayGamesPlatform::OpenWithAutomaticConflictResolution(
                std::string(SAVE_DATA_KEY), engine::DataSource::ReadCacheOrNetwork,
                engine::ConflictResolutionStrategy::UseLongestPlaytime,
                WhileAlive(
                    [this, listener](SavedGameRequestStatus status,
                                     std::shared_ptr<engine::SavedGameMetadata> game)
                    {
                        // A success status without a game counts as a failure, since there would
                        // be nothing to read from.
                        if (status != SavedGameRequestStatus::Success || !game)
                        {
                            engine::LogErrorFormat(
                                "Opening the Google Play Games saved game failed ({0}); using the preference "
                                "copy",
                                StatusName(status));
                            listener->LoadData(GetLocalSaveData());
                            return;
                        }
                        // Remembered before the read, so a later Save can commit to it without
                        // opening again, even if the read fails.
                        _activeOpenedSaveGame = game;
                        PlayGamesPlatform::ReadBinaryData(
                            game,
                            WhileAlive(
                                [this, listener](SavedGameRequestStatus readStatus,
                                                 const std::vector<uint8_t>& data)
                                {
                                    // Fetched only now, after the platform has answered, so that a
                                    // save made during the wait is part of the merge.
                                    const std::string local = GetLocalSaveData();
                                    std::optional<std::string> remote;
                                    // `remote` stays unset when the read failed and also when the
                                    // bytes do not decode. A saved game with no data yet decodes
                                    // to empty text, which still counts as a remote copy.
                                    if (readStatus == SavedGameRequestStatus::Success)
                                        remote = ByteArrayToString(data);
                                    if (!remote)
                                    {
                                        engine::LogErrorFormat(
                                            "Reading the Google Play Games saved game failed ({0}); using "
                                            "the preference copy",
                                            readStatus == SavedGameRequestStatus::Success
                                                ? std::string("damaged data")
                                                : StatusName(readStatus));
                                        listener->LoadData(local);
                                        return;
                                    }
                                    engine::LogMessageFormat("Loaded Remote Save Data: {0}", *remote);
                                    listener->LoadWithRemoteConflict(local, *remote);
                                }));
                    }));
        }));
}

void PlatformSaveHandler_AndroidGPGS::Save(const std::string& saveData)
{
    // The preference copy is written before any cloud work, so a cloud failure cannot cost the
    // player this save.
    PreferenceStorePlatformSaveHandler::Save(saveData);
    // Only metadata that is still open can be committed to; otherwise the game is opened again
    // first.
    if (_activeOpenedSaveGame && _activeOpenedSaveGame->isOpen)
    {
        Commit(saveData);
        return;
    }
    OpenSaveGame(
        [this, saveData](bool opened)
        {
            // Not open: the cloud copy waits for the next save.
            if (opened)
                Commit(saveData);
        });
}

// Calls `then` once: immediately with false when the platform is not available, otherwise when the
// opening is answered. If the handler is destroyed first, `then` is not called.
void PlatformSaveHandler_AndroidGPGS::OpenSaveGame(std::function<void(bool opened)> then)
{
    if (!PlayGamesPlatform::IsAvailable())
    {
        then(false);
        return;
    }
    PlayGamesPlatform::OpenWithAutomaticConflictResolution(
        std::string(SAVE_DATA_KEY), engine::DataSource::ReadCacheOrNetwork,
        engine::ConflictResolutionStrategy::UseLongestPlaytime,
        WhileAlive(
            [this, then = std::move(then)](SavedGameRequestStatus status,
                                           std::shared_ptr<engine::SavedGameMetadata> game)
            {
                const bool opened = status == SavedGameRequestStatus::Success && game;
                // The metadata must be stored before `then` runs, because Commit takes it from the
                // member. A failed opening leaves the earlier value in place.
                if (opened)
                    _activeOpenedSaveGame = game;
                then(opened);
            }));
}

// Requires an opened saved game in `_activeOpenedSaveGame`; Save makes sure of that on both of its
// paths.
void PlatformSaveHandler_AndroidGPGS::Commit(const std::string& saveData)
{
    engine::SavedGameMetadataUpdate update;
    update.description = "Saved game at " + LocalDateTimeText();
    // The callback captures nothing from the handler, so it can run after the handler is gone and
    // needs no WhileAlive.
    PlayGamesPlatform::CommitUpdate(
        _activeOpenedSaveGame, update, StringToByteArray(saveData),
        [](SavedGameRequestStatus status, std::shared_ptr<engine::SavedGameMetadata>)
        {
            // The preference copy is the one that counts; a lost cloud copy is
            // only worth a warning.
            if (status != SavedGameRequestStatus::Success)
                engine::LogWarningFormat("Committing the Google Play Games saved game failed ({0})",
                                         StatusName(status));
        });
}

// Writes the byte length in groups of seven bits, lowest group first, followed by the text. The
// high bit of a group says that another follows. ByteArrayToString must be kept in step with this
// layout.
std::vector<uint8_t> PlatformSaveHandler_AndroidGPGS::StringToByteArray(const std::string& text)
{
    std::vector<uint8_t> bytes;
    // Empty text becomes no bytes at all rather than a zero length, and the reader turns that back
    // into empty text.
    if (text.empty())
        return bytes;
    bytes.reserve(text.size() + kMaxLengthBytes);
    // Texts beyond 4 GiB do not occur: a save document is a few hundred bytes.
    uint64_t length = text.size();
    do
    {
        // For 300 bytes of text the first group is 44 and 2 remains, so 0xAC (44 with the high bit
        // set) is written, then 0x02.
        uint8_t group = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        if (length != 0)
            group |= 0x80;
        bytes.push_back(group);
    } while (length != 0);
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// Reverses StringToByteArray and checks the data on the way. No value means damaged data, while
// empty text means nothing was stored, and Load treats the two differently.
std::optional<std::string> PlatformSaveHandler_AndroidGPGS::ByteArrayToString(
    const std::vector<uint8_t>& bytes)
{
    if (bytes.empty())
        return std::string();
    uint64_t length = 0;
    size_t position = 0;
    for (;;)
    {
        // Stops when the bytes run out inside the prefix or when a fifth group still announces
        // another. The shift below therefore stays at 28 or less.
        if (position >= bytes.size() || position >= kMaxLengthBytes)
            return std::nullopt;
        const uint8_t group = bytes[position];
        // The bytes 0xAC 0x02 give 44 and then 2 shifted by seven, which is 256, for a length of
        // 300.
        length |= static_cast<uint64_t>(group & 0x7F) << (7 * position);
        ++position;
        if ((group & 0x80) == 0)
            break;
    }
    // `position` is at most the size here, so the subtraction cannot wrap, whereas adding to an
    // unchecked length is avoided. Bytes beyond the stated length are ignored.
    if (length > bytes.size() - position)
        return std::nullopt;
    std::string text(reinterpret_cast<const char*>(bytes.data() + position), static_cast<size_t>(length));
    // Text that is not valid UTF-8 counts as damage, so Load falls back to the preference copy
    // instead of offering it for merging.
    if (!engine::IsValidUtf8(text))
        return std::nullopt;
    return text;
}

}  // namespace holms
