#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
/// How a saved-game request ended.
enum class SavedGameRequestStatus : int32_t
{
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

/// Where an open reads the saved game from.
enum class DataSource : int32_t
{
    ReadCacheOrNetwork = 1,
    ReadNetworkOnly = 2,
};

/// Which copy wins when the device and the cloud disagree on opening.
enum class ConflictResolutionStrategy : int32_t
{
    UseLongestPlaytime = 1,
    UseOriginal = 2,
    UseUnmerged = 3,
};

struct PlayGamesClientConfiguration
{
    bool savedGamesEnabled = false;
};

/// An opened (or once opened) saved game. A commit closes it: the next commit needs a new open.
struct SavedGameMetadata
{
    std::string filename;
    std::string description;
    bool isOpen = false;
};

struct SavedGameMetadataUpdate
{
    std::string description;
};

/// One request made of the service, as the stand-in records it.
struct PlayGamesRequest
{
    enum class Kind
    {
        Initialize,
        Activate,
        Authenticate,
        Open,
        Read,
        Commit,
        ReportProgress,
        ShowAchievementsUI,
    };
    Kind kind = Kind::Initialize;
    /// The saved game's name (open, read, commit).
    std::string name;
    /// Open only.
    DataSource source = DataSource::ReadCacheOrNetwork;
    ConflictResolutionStrategy strategy = ConflictResolutionStrategy::UseLongestPlaytime;
    /// Commit only: the update's description and the data committed.
    std::string description;
    std::vector<uint8_t> data;
    /// ReportProgress only (`name` is the achievement's id): percent, 0..100.
    double progress = 0.0;
};

/// The service side of the Google Play Games stand-in: what its requests answer. A test sets it; back to
/// these defaults at `Engine::Reset`.
struct PlayGamesService
{
    /// The platform can be initialised (false: initialising fails, as on a device without the services).
    bool installed = true;
    /// Signing in the local user succeeds, with this message.
    bool signInSucceeds = true;
    std::string signInMessage;
    SavedGameRequestStatus openStatus = SavedGameRequestStatus::Success;
    SavedGameRequestStatus readStatus = SavedGameRequestStatus::Success;
    SavedGameRequestStatus commitStatus = SavedGameRequestStatus::Success;
    /// The cloud's saved games by name; a successful commit replaces the data.
    std::map<std::string, std::vector<uint8_t>> savedGames;
    /// Achievement reports are accepted (for a signed-in user and a known, non-empty id).
    bool reportSucceeds = true;
    /// The achievements the service knows by id; empty: every non-empty id is known.
    std::vector<std::string> achievementIds;
    /// The highest progress accepted for each achievement id.
    std::map<std::string, double> achievementProgress;
    /// The ids in the order they were completed (progress 100); completing one again adds nothing.
    std::vector<std::string> unlockedAchievements;
    /// Answers run inside the request instead of at the beginning of the next frame.
    bool answerImmediately = false;
};

/// The Google Play Games platform as the game uses it: sign-in of the local user and saved games opened
/// by name. Every answer arrives through a callback on the main thread, at the beginning of the frame
/// after the request (see `PlayGamesService::answerImmediately`). Answers still waiting at
/// `Engine::Reset` are dropped.
class PlayGamesPlatform
{
public:
    using SignInCallback = std::function<void(bool success, const std::string& message)>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, std::shared_ptr<SavedGameMetadata>)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const std::vector<uint8_t>&)>;
    using CommitCallback = std::function<void(SavedGameRequestStatus, std::shared_ptr<SavedGameMetadata>)>;
    using ReportCallback = std::function<void(bool success)>;

    static PlayGamesService& Service();

    /// False, with `error` set, when the services are not installed.
    static bool InitializeInstance(const PlayGamesClientConfiguration& configuration, std::string& error);
    static void SetDebugLogEnabled(bool enabled);
    static bool IsDebugLogEnabled();
    /// Makes the initialised platform the engine's social platform; false when it is not initialised.
    static bool Activate();
    /// Initialised and activated.
    static bool IsAvailable();
    static bool IsAuthenticated();
    static const PlayGamesClientConfiguration& GetConfiguration();

    static void Authenticate(SignInCallback callback);
    static void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                    ConflictResolutionStrategy strategy,
                                                    OpenCallback callback);
    static void ReadBinaryData(const std::shared_ptr<SavedGameMetadata>& metadata, ReadCallback callback);
    static void CommitUpdate(const std::shared_ptr<SavedGameMetadata>& metadata,
                             const SavedGameMetadataUpdate& update, std::vector<uint8_t> data,
                             CommitCallback callback);

    /// Reports an achievement's progress (percent) by its service id, as the engine's social interface
    /// does once this platform is activated. It fails unless the platform is activated, the user signed
    /// in and the id known.
    static void ReportProgress(const std::string& achievementId, double progress, ReportCallback callback);

    /// Opens the service's own achievements view over the game; here only recorded.
    static void ShowAchievementsUI();

    /// Every request since the last reset, in order.
    static const std::vector<PlayGamesRequest>& Requests();
    static size_t PendingAnswerCount();
    /// Runs the answers waiting now (not those queued by them); returns how many ran. The frame driver
    /// calls it at the beginning of every frame.
    static int DeliverAnswers();
};

}  // namespace engine
