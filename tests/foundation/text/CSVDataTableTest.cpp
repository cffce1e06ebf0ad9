/*
 * Feeds short CSV documents to the table parser and reads the results back as text, numbers, bools
 * and enum values. A row whose first cell starts with the marker opens a table named after that
 * cell, and its cells become the column keys for the rows below. The conversion tests skip parsing
 * and add cells straight to a table, then check the value or the fallback to the caller's default.
 */
#include "foundation/text/CSVDataTable.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// Pear and pear differ only in case, so a lookup of PEAR that ignores case has two candidates,
// with the values 1 and 5.
enum class Fruit
{
    Apple = 2,
    Pear = 1,
    pear = 5,
};
ENUM_NAMES(Fruit, Apple, Pear, pear)

const char* const itemsDocument =
    "**Items,Name,Count\n"
    "a,Apple,3\n"
    "b,Pear,x\n";

TEST(CSVDataTable, HeaderRowsStartNamedTablesKeyedByTheirCells)
{
    const CSVDataTable data(itemsDocument, false);
    ASSERT_EQ(data.Data().size(), 1u);
    const CSVDataTable::DataTable* table = data.GetTable("**Items");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Columns(), (std::vector<std::string>{"**Items", "Name", "Count"}));
    EXPECT_EQ(table->GetAll("**Items"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table->GetAll("Name"), (std::vector<std::string>{"Apple", "Pear"}));
    EXPECT_EQ(table->GetInt("Count", 0), 3);
    // The cell holds x, which is not a number, so the default comes back: 0 when the caller gives
    // none, otherwise the 7 passed in.
    EXPECT_EQ(table->GetInt("Count", 1), 0);
    EXPECT_EQ(table->GetInt("Count", 1, 7), 7);
    EXPECT_EQ(table->Get("Count", 2, "none"), "none");
    EXPECT_EQ(table->Get("Missing", 0, "none"), "none");
    ASSERT_NE(data.GetValueFromTable("**Items", "Name", 1), nullptr);
    EXPECT_EQ(*data.GetValueFromTable("**Items", "Name", 1), "Pear");
    EXPECT_FALSE(table->GetAll("Missing").has_value());
}

TEST(CSVDataTable, MissingTableIsLoggedWithTheKnownNames)
{
    const CSVDataTable data("**A,x\n1\n**B,y\n2\n", false);
    engine::test::LogCapture log;
    EXPECT_EQ(data.GetTable("C"), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Could not find DataTable 'C'. Valid Tables: [**A, **B]"))
        << log.Describe();
    EXPECT_EQ(data.GetValueFromTable("C", "x"), nullptr);
}

TEST(CSVDataTable, BlankRowsCloseATableOnlyAfterItHasData)
{
    // With the switch on, the blank row right after the header is skipped because **T has no data
    // yet. The one after r1 closes the table, so r2 is not stored in it.
    const char* const document =
        "ignored,before\n"
        "**T,v\n"
        ",\n"
        "r1,1\n"
        "  ,\n"
        "r2,2\n"
        "**U,w\n"
        "s1,9\n";
    const CSVDataTable breaking(document, true);
    const CSVDataTable::DataTable* t = breaking.GetTable("**T");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetAll("**T"), (std::vector<std::string>{"r1"}));
    EXPECT_EQ(breaking.GetTable("**U")->GetInt("w", 0), 9);

    // Without the switch, the blank rows are data rows like any other.
    const CSVDataTable keeping(document, false);
    EXPECT_EQ(keeping.GetTable("**T")->NumRows(), 4);
}

TEST(CSVDataTable, ShortRowsKeepColumnsAlignedAndEmptyHeadersAreDropped)
{
    // The empty second header is dropped together with the cell below it, so b still reads 2 from
    // the third position. Cells missing at the end of a short row are filled with empty text, so
    // both rows count in each column.
    const CSVDataTable data("**T,,b,c\n1,skip,2\n3\n", false);
    const CSVDataTable::DataTable* t = data.GetTable("**T");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Columns(), (std::vector<std::string>{"**T", "b", "c"}));
    EXPECT_EQ(t->GetAll("b"), (std::vector<std::string>{"2", ""}));
    EXPECT_EQ(t->GetAll("c"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(t->NumRows(), 2);
    EXPECT_EQ(t->GetAllAsInt("b"), (std::vector<int32_t>{2, 0}));
}

TEST(CSVDataTable, CustomMarkerAndDuplicateTableNames)
{
    engine::test::LogCapture log;
    // The second #T is refused with one error, and its row is not appended to the first table.
    const CSVDataTable data("#T,v\n1\n#T,v\n2\n", false, "#");
    ASSERT_EQ(data.Data().size(), 1u);
    EXPECT_EQ(data.GetTable("#T")->GetAll("#T"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(CSVDataTable("**T,v\n1\n", false, "").Data().size(), 1u);
}

TEST(CSVDataTable, NumbersPercentagesAndCurrenciesRead)
{
    // Percentages are divided by 100 before the integer is cut towards zero, so 150%% reads 1.5
    // and 1. The default passed in is -1, so a -1 marks a cell that could not be read as that
    // type. One literal is split after \xA3 because the hex escape would otherwise swallow the
    // digit 3 that follows.
    struct Case
    {
        const char* cell;
        double decimal;
        int32_t integer;
    } cases[] = {
        {"50%", 0.5, 0},
        {"2.9", 2.9, 2},
        {"-2.9", -2.9, -2},
        {"$1,234.50", 1234.5, 1234},
        {"1,234", 1234, 1234},
        {" 7- ", -7, -7},
        {"($5)", -5, -5},
        {"\xC2\xA3"
         "3.25",
         3.25, 3},
        {"150%%", 1.5, 1},
        {".5", 0.5, 0},
        {"1e3", -1, -1},
        {"abc", -1, -1},
        {"-79228162514264337593543950335", -79228162514264337593543950335.0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cell);
        CSVDataTable::DataTable table;
        table.AddData("v", c.cell);
        EXPECT_DOUBLE_EQ(table.GetDecimal("v", 0, -1), c.decimal);
        EXPECT_EQ(table.GetInt("v", 0, -1), c.integer);
    }
    CSVDataTable::DataTable table;
    table.AddData("v", "-79228162514264337593543950335");
    // GetDecimal accepts this value, as the last case shows, while GetFloat refuses it and gives
    // back the default.
    EXPECT_EQ(table.GetFloat("v", 0, 4.0f), 4.0f);

    double result = 3;
    // Without a percent sign the parse fails and also overwrites the 3 with 0, so a caller cannot
    // keep a default in the output argument.
    EXPECT_FALSE(CSVDataTable::DataTable::ParsePercentage("50", result));
    EXPECT_EQ(result, 0);
}

TEST(CSVDataTable, OutOfRangeIntegersFallBackToTheDefault)
{
    CSVDataTable::DataTable table;
    table.AddData("v", "99999999999");
    engine::test::LogCapture log;
    EXPECT_EQ(table.GetInt("v", 0, 5), 5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(CSVDataTable, BoolsAndEnumsByName)
{
    CSVDataTable::DataTable table;
    for (const char* cell : {" TRUE ", "False", "yes", "", "PEAR", "apple", "plum"})
        table.AddData("v", cell);
    EXPECT_TRUE(table.GetBool("v", 0));
    // The default is the opposite of the cell here, which proves that the cell was read. The next
    // two cells are not bools and give the default back.
    EXPECT_FALSE(table.GetBool("v", 1, true));
    EXPECT_TRUE(table.GetBool("v", 2, true));
    EXPECT_TRUE(table.GetBool("v", 3, true));
    // Values are tried in ascending order, so the first match by value wins.
    EXPECT_EQ(table.GetEnum("v", 4, Fruit::Apple), Fruit::Pear);
    EXPECT_EQ(table.GetEnum("v", 5, Fruit::Pear), Fruit::Apple);
    EXPECT_EQ(table.GetEnum("v", 6, Fruit::pear), Fruit::pear);
}

TEST(CSVDataTable, ToStringListsTablesAndCells)
{
    const CSVDataTable data("**T,v\n1,2\n", false);
    EXPECT_EQ(data.ToString(), "**T\n\t**T\n\t\t1 / \n\tv\n\t\t2 / \n");
}

}  // namespace
}  // namespace holms
