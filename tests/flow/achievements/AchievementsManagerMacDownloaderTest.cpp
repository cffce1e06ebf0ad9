/*
 * Checks how a sheet with two rows for each achievement becomes the store's XML listing.
 * ReadRecords joins the rows into records and WriteXML renders them, so the test passes the result
 * of one to the other and compares the whole text, indentation included.
 */
#include "flow/achievements/AchievementsManagerMacDownloader.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace
{
class AchievementsManagerMacDownloaderTest : public EngineTest
{
};
}  // namespace

TEST_F(AchievementsManagerMacDownloaderTest, TwoRowsAnAchievementBecomeTheStoresListingWithItsTextsEscaped)
{
    auto* tool = engine::GameObject::Create("Tool")->AddComponent<holms::AchievementsManagerMacDownloader>();
    tool->langs = {"en-US", "fr-FR"};
    // The first row carries the id, icon file, hidden flag, size and titles. The second has no ID
    // and reuses the columns: Icon holds the checksum, Hidden the points, and the language columns
    // the descriptions.
    const holms::CSVDataTable sheet(
        "TableStart,ID,Icon,Hidden,SIZE,en-US,fr-FR\n"
        "a,saw,saw.png,TRUE,512,Learn <the> saw,Scie & co\n"
        "b,,0123abcd,25,,Cut \"it\",Coupe\n",
        false, "TableStart");
    const holms::CSVDataTable::DataTable* table = sheet.GetTable("TableStart");
    ASSERT_NE(table, nullptr);
    const auto records = tool->ReadRecords(*table);
    ASSERT_EQ(records.size(), 1u);
    // Both values come from the Hidden column: 25 from the second row, TRUE from the first.
    EXPECT_EQ(records[0].points, 25);
    EXPECT_TRUE(records[0].hidden);

    // The icon does not depend on the language, so the same block is expected in both locales.
    const std::string image =
        "                                <achievement_after_earned_image>\n"
        "                                    <size>512</size>\n"
        "                                    <file_name>saw.png</file_name>\n"
        "                                    <checksum type=\"md5\">0123abcd</checksum>\n"
        "                                </achievement_after_earned_image>\n";
    // Positions count from 1, and the flag TRUE is written as True. One description serves both
    // before and after earning. The characters <, >, & and " have to come out as entities, or they
    // would break the markup.
    const std::string expected =
        "                <achievements>\n"
        "                    <achievement position=\"1\">\n"
        "                        <achievement_id>saw</achievement_id>\n"
        "                        <reference_name>saw</reference_name>\n"
        "                        <points>25</points>\n"
        "                        <hidden>True</hidden>\n"
        "                        <locales>\n"
        "                            <locale name=\"en-US\">\n"
        "                                <title>Learn &lt;the&gt; saw</title>\n"
        "                                <before_earned_description>Cut &quot;it&quot;"
        "</before_earned_description>\n"
        "                                <after_earned_description>Cut &quot;it&quot;"
        "</after_earned_description>\n" +
        image +
        "                            </locale>\n"
        "                            <locale name=\"fr-FR\">\n"
        "                                <title>Scie &amp; co</title>\n"
        "                                <before_earned_description>Coupe"
        "</before_earned_description>\n"
        "                                <after_earned_description>Coupe"
        "</after_earned_description>\n" +
        image +
        "                            </locale>\n"
        "                        </locales>\n"
        "                    </achievement>\n"
        "                </achievements>\n";
    EXPECT_EQ(tool->WriteXML(records), expected);
}
