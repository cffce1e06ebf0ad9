#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
/// The web stand-in: there is no network here. A request is answered by the responder a test (or the
/// app) installed, and every request is recorded; without a responder every request fails with
/// "no network".
class WebRequest
{
public:
    struct Response
    {
        /// Empty when the request succeeded.
        std::string error;
        std::string body;
    };

    using Responder = std::function<Response(std::string_view url)>;

    static Response Get(std::string_view url);
    static void SetResponder(Responder responder);
    static const std::vector<std::string>& GetRequests();
    /// No responder and no recorded requests (also done by `Engine::Reset`).
    static void Reset();

    /// Percent-encoding of a query component: letters, digits and "-_.~" stay, a space becomes "+",
    /// every other byte "%XX".
    static std::string EscapeURL(std::string_view text);
    /// The reverse: "+" becomes a space and "%XX" its byte; a malformed escape stays as written.
    static std::string UnEscapeURL(std::string_view text);
};

}  // namespace engine
