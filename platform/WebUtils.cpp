/*
 * Downloads text over the web and reads or builds the query part of a URL. The downloads report
 * failure to their callback as empty text or a null picture, and the reason goes to the log alone.
 * The parameter getters form a chain: the URL is cut at '?', its pairs are parsed and unescaped
 * into an ordered list, one key is looked up, and the typed getters convert its value or fall back
 * to the caller's default.
 */
#include "platform/WebUtils.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextUtils.h"
#include "engine/web/WebRequest.h"

namespace holms
{
namespace
{
// Empty pieces are kept: "a&&b" gives "a", "" and "b", and empty text gives one empty piece, so
// the result is never empty. The pieces are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    size_t from = 0;
    while (true)
    {
        const size_t at = text.find(separator, from);
        pieces.push_back(
            text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos)
            return pieces;
        from = at + 1;
    }
}
}  // namespace

void WebUtils::RunDownload()
{
    const engine::WebRequest::Response response = engine::WebRequest::Get(URL);
    std::string text;
    if (response.error.empty())
        text = response.body;
    else
        engine::LogWarning(response.error);
    // Set after a failure too, with empty `content`; completion does not mean success. Both
    // members are set before the callback, which can therefore read them.
    isDownloadComplete = true;
    content = text;
    if (callback)
        callback(URL, text);
}

// `url` and `callback` are taken by value because the routine is suspended before using them, when
// the caller's own strings may be gone.
engine::Routine WebUtils::DownloadToTexture(std::string url, TextureDataFunctionDelegate callback)
{
    co_await engine::NextFrame{};
    const engine::WebRequest::Response response = engine::WebRequest::Get(url);
    if (!response.error.empty())
        engine::LogError("Error Downloading:" + response.error);
    else
        // There is no picture decoder in this build: the caller learns the download ended, without a picture.
        engine::LogWarning(engine::Format("WebUtils: the picture from [{0}] cannot be decoded here", url));
    if (callback)
        callback(url, nullptr);
}

engine::Routine WebUtils::DownloadEnumerator(std::string url, DataFunctionDelegate callback)
{
    // Nothing is requested until the frame after the start, so the callback never runs inside the
    // call that started the routine.
    co_await engine::NextFrame{};
    const engine::WebRequest::Response response = engine::WebRequest::Get(url);
    std::string text;
    if (!response.error.empty())
        engine::LogError(engine::Format("Error: [{0}] downloading from: [{1}]", response.error, url));
    else
        text = response.body;
    if (callback)
        callback(url, text);
}

WebUtils::QueryMap WebUtils::GetQueryParamsFromURL(std::string_view url)
{
    const std::vector<std::string_view> pieces = Split(url, '?');
    // Only the text between the first and second '?' is read: "page?a=1?b=2" gives a = "1".
    // Without a '?' the map is empty.
    return pieces.size() >= 2 ? ParseQueryString(pieces[1]) : QueryMap{};
}

WebUtils::QueryMap WebUtils::ParseQueryString(std::string_view query)
{
    QueryMap map;
    for (const std::string_view piece : Split(query, '&'))
    {
        const size_t equals = piece.find('=');
        // Pieces without '=' or with nothing before it are dropped, while "k=" is kept with an
        // empty value. The first '=' divides, so "k=a=b" gives "a=b".
        if (equals == std::string_view::npos || equals == 0)
            continue;
        // A repeated key keeps its first value.
        std::string key = engine::WebRequest::UnEscapeURL(piece.substr(0, equals));
        bool seen = false;
        for (const auto& entry : map)
            seen = seen || entry.first == key;
        if (!seen)
            map.emplace_back(std::move(key), engine::WebRequest::UnEscapeURL(piece.substr(equals + 1)));
    }
    return map;
}

std::optional<std::string> WebUtils::GetQueryParamaterFromURL(std::string_view url, std::string_view key)
{
    // The temporary map lives until the loop ends, and `value` is copied into the result before
    // that.
    for (const auto& [name, value] : GetQueryParamsFromURL(url))
        if (name == key)
            return value;
    // No value differs from an empty one: "?k=" finds k with empty text.
    return std::nullopt;
}

bool WebUtils::GetBoolParamaterFromURL(std::string_view url, std::string_view key, bool defaultValue)
{
    const std::optional<std::string> value = GetQueryParamaterFromURL(url, key);
    if (!value)
        return defaultValue;
    if (engine::EqualsIgnoreCase(engine::Trim(*value), "true"))
        return true;
    if (engine::EqualsIgnoreCase(engine::Trim(*value), "false"))
        return false;
    // Present but neither word, such as "1" or "yes", counts as not given.
    return defaultValue;
}

int32_t WebUtils::GetIntParamaterFromURL(std::string_view url, std::string_view key, int32_t defaultValue)
{
    const std::optional<std::string> value = GetQueryParamaterFromURL(url, key);
    int32_t parsed = 0;
    // Text that does not parse as an integer gives the default, just like a missing key.
    return value && engine::TryParseInt(*value, parsed) ? parsed : defaultValue;
}

std::string WebUtils::QueryString(const QueryMap& urlParams)
{
    std::string text;
    for (const auto& [key, value] : urlParams)
    {
        // The text is empty only before the first pair, which gets the '?'. An empty map gives
        // empty text without a '?', so the result can be appended to a URL as it is.
        text += text.empty() ? "?" : "&";
        text += engine::WebRequest::EscapeURL(key) + "=" + engine::WebRequest::EscapeURL(value);
    }
    return text;
}

}  // namespace holms
