#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PreferenceStorePlatformSaveHandler.h"

namespace engine
{
struct SavedGameMetadata;
}

namespace holms
{
/// The Android handler: the preference copy, and a copy in the Google Play Games saved game "SaveData".
/// Loading hands both copies to the listener to merge; whenever the cloud copy cannot be had the
/// listener gets the preference copy alone. Saving writes the preference copy at once and then the
/// cloud copy when the saved game is (or can be) open; it never waits for the cloud.
class PlatformSaveHandler_AndroidGPGS : public PreferenceStorePlatformSaveHandler
{
public:
    PlatformSaveHandler_AndroidGPGS();
    ~PlatformSaveHandler_AndroidGPGS() override;

    void Init() override;
    void Load(IDataLoadedListener* listener) override;
    void Save(const std::string& saveData) override;

    /// The cloud blob: the byte length of the text as an unsigned variable-length integer (7 bits a
    /// byte, least significant first), then the UTF-8 text, without padding.
    static std::vector<uint8_t> StringToByteArray(const std::string& text);
    /// The text of a blob, ignoring what follows it; none when the blob is damaged (a length of more
    /// than five bytes, or longer than the blob, or text that is not UTF-8). An empty blob is empty text.
    static std::optional<std::string> ByteArrayToString(const std::vector<uint8_t>& bytes);

    /// The saved game opened by the last load or save, or none.
    const std::shared_ptr<engine::SavedGameMetadata>& ActiveOpenedSaveGame() const
    {
        return _activeOpenedSaveGame;
    }

private:
    void OpenSaveGame(std::function<void(bool opened)> then);
    void Commit(const std::string& saveData);
    /// Wraps an answer so that it is dropped once this handler is gone.
    template <class F>
    auto WhileAlive(F function);

    std::shared_ptr<engine::SavedGameMetadata> _activeOpenedSaveGame;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace holms
