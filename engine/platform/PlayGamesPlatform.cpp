/*
 * Imitates a game service with sign-in, saved games and achievements, all kept in one shared
 * state. Each request is recorded at once, while its outcome is worked out in a closure passed to
 * Answer, which runs it immediately or queues it for the next frame's DeliverAnswers. Outcomes
 * therefore depend on the service settings at delivery, not at the call. Achievement reports
 * succeed only after InitializeInstance, Activate and a successful Authenticate, in that order;
 * opening a saved game needs just the authentication.
 */
#include "engine/platform/PlayGamesPlatform.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FrameDriver.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
struct PlatformState
{
    PlayGamesService service;
    PlayGamesClientConfiguration configuration;
    bool initialised = false;
    bool activated = false;
    bool authenticated = false;
    bool debugLog = true;
    std::vector<PlayGamesRequest> requests;
    std::vector<std::function<void()>> pending;
};

PlatformState& GetPlatformState()
{
    static PlatformState state;
    return state;
}

// Runs the closure inside the caller's own call or leaves it for DeliverAnswers. The setting is
// read per request, so switching to immediate answers lets a new answer overtake those still
// queued.
void Answer(std::function<void()> answer)
{
    if (GetPlatformState().service.answerImmediately)
        answer();
    else
        GetPlatformState().pending.push_back(std::move(answer));
}

// The returned reference points into the request vector and holds only until the next Record,
// which may reallocate it. Callers must finish filling it in before they call Answer, since an
// immediate callback can make further requests.
PlayGamesRequest& Record(PlayGamesRequest::Kind kind, std::string name = {})
{
    PlayGamesRequest request;
    request.kind = kind;
    request.name = std::move(name);
    return GetPlatformState().requests.emplace_back(std::move(request));
}

// Assigning a fresh state also discards the answers still in the pending list, without calling
// them.
const int kResetHook = Engine::AddResetHook([] { GetPlatformState() = PlatformState{}; });
const int kFrameHook =
    FrameDriver::frameBegin.Add([] { PlayGamesPlatform::DeliverAnswers(); }, 0, "PlayGamesPlatform answers");
}  // namespace

PlayGamesService& PlayGamesPlatform::Service()
{
    return GetPlatformState().service;
}

bool PlayGamesPlatform::InitializeInstance(const PlayGamesClientConfiguration& configuration,
                                           std::string& error)
{
    Record(PlayGamesRequest::Kind::Initialize);
    // A failure leaves the earlier configuration and flags untouched and writes the error text; on
    // success the error is not written.
    if (!GetPlatformState().service.installed)
    {
        error = "Google Play Games services are not installed on this device";
        return false;
    }
    GetPlatformState().configuration = configuration;
    GetPlatformState().initialised = true;
    return true;
}

void PlayGamesPlatform::SetDebugLogEnabled(bool enabled)
{
    GetPlatformState().debugLog = enabled;
}

bool PlayGamesPlatform::IsDebugLogEnabled()
{
    return GetPlatformState().debugLog;
}

bool PlayGamesPlatform::Activate()
{
    Record(PlayGamesRequest::Kind::Activate);
    // Depends on InitializeInstance having succeeded; a refused attempt is still recorded.
    if (!GetPlatformState().initialised)
        return false;
    GetPlatformState().activated = true;
    return true;
}

bool PlayGamesPlatform::IsAvailable()
{
    return GetPlatformState().initialised && GetPlatformState().activated;
}

bool PlayGamesPlatform::IsAuthenticated()
{
    return GetPlatformState().authenticated;
}

const PlayGamesClientConfiguration& PlayGamesPlatform::GetConfiguration()
{
    return GetPlatformState().configuration;
}

void PlayGamesPlatform::Authenticate(SignInCallback callback)
{
    Record(PlayGamesRequest::Kind::Authenticate);
    Answer(
        [callback = std::move(callback)]
        {
            PlatformState& state = GetPlatformState();
            const bool success = state.service.signInSucceeds && state.initialised;
            // A failed sign-in also ends an earlier authenticated state.
            state.authenticated = success;
            if (callback)
                callback(success, state.service.signInMessage);
        });
}

void PlayGamesPlatform::OpenWithAutomaticConflictResolution(const std::string& name, DataSource source,
                                                            ConflictResolutionStrategy strategy,
                                                            OpenCallback callback)
{
    PlayGamesRequest& request = Record(PlayGamesRequest::Kind::Open, name);
    request.source = source;
    request.strategy = strategy;
    Answer(
        [name, callback = std::move(callback)]
        {
            PlatformState& state = GetPlatformState();
            SavedGameRequestStatus status = state.service.openStatus;
            // Missing authentication overrides whatever status the service is set to give.
            if (!state.authenticated)
                status = SavedGameRequestStatus::AuthenticationError;
            // Stays null unless the open succeeds, so callbacks must check the status or the
            // pointer first.
            std::shared_ptr<SavedGameMetadata> metadata;
            if (status == SavedGameRequestStatus::Success)
            {
                metadata = std::make_shared<SavedGameMetadata>();
                metadata->filename = name;
                metadata->isOpen = true;
            }
            if (callback)
                callback(status, std::move(metadata));
        });
}

void PlayGamesPlatform::ReadBinaryData(const std::shared_ptr<SavedGameMetadata>& metadata,
                                       ReadCallback callback)
{
    Record(PlayGamesRequest::Kind::Read, metadata ? metadata->filename : std::string());
    Answer(
        [metadata, callback = std::move(callback)]
        {
            PlatformState& state = GetPlatformState();
            SavedGameRequestStatus status = state.service.readStatus;
            // Checked at delivery: if a commit closes the metadata while the read is queued, the
            // read ends in BadInputError.
            if (!metadata || !metadata->isOpen)
                status = SavedGameRequestStatus::BadInputError;
            std::vector<uint8_t> data;
            if (status == SavedGameRequestStatus::Success)
            {
                // A name that was never saved still reports Success, with empty data.
                const auto found = state.service.savedGames.find(metadata->filename);
                if (found != state.service.savedGames.end())
                    data = found->second;
            }
            if (callback)
                callback(status, data);
        });
}

void PlayGamesPlatform::CommitUpdate(const std::shared_ptr<SavedGameMetadata>& metadata,
                                     const SavedGameMetadataUpdate& update, std::vector<uint8_t> data,
                                     CommitCallback callback)
{
    PlayGamesRequest& request =
        Record(PlayGamesRequest::Kind::Commit, metadata ? metadata->filename : std::string());
    request.description = update.description;
    // Copied here because the closure below takes the original by move.
    request.data = data;
    // The request takes the saved game out of the caller's hands at once, as the real service does.
    const bool wasOpen = metadata && metadata->isOpen;
    // The caller's object is closed even if the commit later fails, so another commit needs a new
    // open. The earlier state is kept in wasOpen, because the closure would otherwise always see a
    // closed game.
    if (metadata)
        metadata->isOpen = false;
    Answer(
        [metadata, wasOpen, update, data = std::move(data), callback = std::move(callback)]
        {
            PlatformState& state = GetPlatformState();
            SavedGameRequestStatus status = state.service.commitStatus;
            // Also covers null metadata, for which wasOpen is false, so the success branch can
            // dereference the pointer.
            if (!wasOpen)
                status = SavedGameRequestStatus::BadInputError;
            std::shared_ptr<SavedGameMetadata> committed;
            if (status == SavedGameRequestStatus::Success)
            {
                state.service.savedGames[metadata->filename] = data;
                // The callback gets a separate, closed copy; the caller's metadata keeps its old
                // description.
                committed = std::make_shared<SavedGameMetadata>(*metadata);
                committed->description = update.description;
                committed->isOpen = false;
            }
            if (callback)
                callback(status, std::move(committed));
        });
}

void PlayGamesPlatform::ReportProgress(const std::string& achievementId, double progress,
                                       ReportCallback callback)
{
    Record(PlayGamesRequest::Kind::ReportProgress, achievementId).progress = progress;
    Answer(
        [achievementId, progress, callback = std::move(callback)]
        {
            PlatformState& state = GetPlatformState();
            PlayGamesService& service = state.service;
            // An empty id list accepts any id that is not empty; a filled one accepts only its
            // members.
            const bool known = !achievementId.empty() &&
                               (service.achievementIds.empty() ||
                                std::find(service.achievementIds.begin(), service.achievementIds.end(),
                                          achievementId) != service.achievementIds.end());
            const bool success = state.initialised && state.activated && state.authenticated &&
                                 service.reportSucceeds && known;
            if (success)
            {
                // A first report starts from 0, because operator[] creates the entry.
                double& stored = service.achievementProgress[achievementId];
                const bool wasComplete = stored >= 100.0;
                // Progress never goes down, and the unlock is listed only on crossing 100. Reports
                // of 40, 100 and 60 store 40, 100 and 100, and the id is added once, at the
                // second.
                stored = std::max(stored, progress);
                if (!wasComplete && stored >= 100.0)
                    service.unlockedAchievements.push_back(achievementId);
            }
            if (callback)
                callback(success);
        });
}

void PlayGamesPlatform::ShowAchievementsUI()
{
    Record(PlayGamesRequest::Kind::ShowAchievementsUI);
}

const std::vector<PlayGamesRequest>& PlayGamesPlatform::Requests()
{
    return GetPlatformState().requests;
}

size_t PlayGamesPlatform::PendingAnswerCount()
{
    return GetPlatformState().pending.size();
}

int PlayGamesPlatform::DeliverAnswers()
{
    std::vector<std::function<void()>> due;
    // Swapped out first, so requests made by these callbacks queue into the emptied list and wait
    // for the next delivery instead of changing the vector during the loop.
    due.swap(GetPlatformState().pending);
    int count = 0;
    for (auto& answer : due)
    {
        ++count;
        answer();
    }
    return count;
}

}  // namespace engine
