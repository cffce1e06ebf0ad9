/*
 * Exercises the query string helpers and the blocking download of WebUtils. Queries are built and
 * parsed in both directions, and typed lookups fall back to the caller's default. A download hands
 * its text to the callback and also keeps it in static state, which the last test reads back.
 */
#include "platform/WebUtils.h"

#include <gtest/gtest.h>

#include "engine/web/WebRequest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::WebUtils;

namespace
{
class WebUtilsTest : public EngineTest
{
};

TEST_F(WebUtilsTest, QueriesAreReadAndWritten)
{
    EXPECT_EQ(WebUtils::QueryString({}), "");
    // A space is written as a plus sign and the ampersand is escaped, so that it cannot be taken
    // for a separator.
    EXPECT_EQ(WebUtils::QueryString({{"a b", "x&y"}}), "?a+b=x%26y");
    EXPECT_EQ(WebUtils::QueryString({{"a", "1"}, {"b", "2"}}), "?a=1&b=2");

    // The first part has no name and the second has no equals sign, so both are dropped.
    const WebUtils::QueryMap parsed = WebUtils::ParseQueryString("=1&a&b=2");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0], (std::pair<std::string, std::string>{"b", "2"}));

    const std::string url = "https://example.org/page?level=12&skip=TRUE&name=Holm%20One&bad=x";
    EXPECT_EQ(WebUtils::GetIntParamaterFromURL(url, "level", -1), 12);
    EXPECT_EQ(WebUtils::GetIntParamaterFromURL(url, "bad", -1), -1);
    EXPECT_EQ(WebUtils::GetIntParamaterFromURL("https://example.org/page", "level", 7), 7);
    EXPECT_TRUE(WebUtils::GetBoolParamaterFromURL(url, "skip", false));
    // Text that is not a boolean gives the default, so true here comes from the caller.
    EXPECT_TRUE(WebUtils::GetBoolParamaterFromURL(url, "bad", true));
    EXPECT_EQ(WebUtils::GetQueryParamaterFromURL(url, "name"), "Holm One");
    EXPECT_FALSE(WebUtils::GetQueryParamaterFromURL(url, "missing").has_value());
}

TEST_F(WebUtilsTest, BlockingDownloadsGiveTextOrEmptyTextWithAWarning)
{
    // Differs from the empty text of a failed download, which proves that the callback really ran.
    std::string seen = "unset";
    WebUtils download("https://example.org/news",
                      [&](const std::string&, const std::string& text) { seen = text; });
    engine::test::LogCapture log;
    download.RunDownload();
    EXPECT_EQ(seen, "");
    EXPECT_TRUE(WebUtils::IsDownloadComplete());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no network"));

    engine::WebRequest::SetResponder(
        [](std::string_view) {
            return engine::WebRequest::Response{"", "hello"};
        });
    download.RunDownload();
    EXPECT_EQ(seen, "hello");
    EXPECT_EQ(WebUtils::Content(), "hello");
    // The failed attempt counts as a request too.
    EXPECT_EQ(engine::WebRequest::GetRequests().size(), 2u);
}

}  // namespace
