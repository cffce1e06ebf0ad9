#pragma once

// Downloading text and pictures, and reading and writing the query part of links. Nothing in the game
// calls it; downloads go through the engine's web stand-in (engine/web/WebRequest).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine
{
class Texture;
}

namespace holms
{
class WebUtils
{
public:
    using DataFunctionDelegate = std::function<void(const std::string& url, const std::string& pageContents)>;
    using TextureDataFunctionDelegate = std::function<void(const std::string& url, engine::Texture* texture)>;
    /// Keys and values in the order they were read.
    using QueryMap = std::vector<std::pair<std::string, std::string>>;

    WebUtils(std::string url, DataFunctionDelegate callback)
        : URL(std::move(url)), callback(std::move(callback))
    {
    }

    /// Downloads `URL` as text, blocking; a failure is logged as a warning and gives empty text.
    void RunDownload();
    static const std::string& Content() { return content; }
    static bool IsDownloadComplete() { return isDownloadComplete; }

    /// Routines: download, then call back (with no picture, or empty text, on an error).
    static engine::Routine DownloadToTexture(std::string url, TextureDataFunctionDelegate callback);
    static engine::Routine DownloadEnumerator(std::string url, DataFunctionDelegate callback);

    static QueryMap GetQueryParamsFromURL(std::string_view url);
    static QueryMap ParseQueryString(std::string_view query);
    static std::optional<std::string> GetQueryParamaterFromURL(std::string_view url, std::string_view key);
    static bool GetBoolParamaterFromURL(std::string_view url, std::string_view key, bool defaultValue);
    static int32_t GetIntParamaterFromURL(std::string_view url, std::string_view key, int32_t defaultValue);
    static std::string QueryString(const QueryMap& urlParams);

    std::string URL;
    DataFunctionDelegate callback;

private:
    static inline std::string content;
    static inline bool isDownloadComplete = false;
};

}  // namespace holms
