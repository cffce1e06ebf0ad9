/*
 * Turns one CSV text into named tables of string cells and reads the cells as text, booleans or
 * numbers on request. The constructor loads everything: a row whose first cell begins with the
 * marker opens a table and supplies its column names, and the rows below it are added column by
 * column. A cell is then addressed by column name and level, its position in the column counted
 * from 0. Cells stay text, so the number getters parse at each call; integer and float reads go
 * through the decimal read and accept the same notations.
 */
#include "foundation/text/CSVDataTable.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/collections/ListComparisons.h"
#include "foundation/text/StringUtils.h"

namespace holms
{
namespace
{
// The smallest decimal, which the integer and float reads use as their "missing" default. It cannot be
// told apart from a cell that holds exactly this number, which then reads as missing too.
constexpr double decimalSentinel = -79228162514264337593543950335.0;

// The notations a number may use beyond the general style; the defaults allow neither parentheses
// nor a currency symbol.
struct NumberStyle
{
    bool parentheses = false;
    std::string_view currencySymbol;
};

bool StripPrefix(std::string_view& text, std::string_view prefix)
{
    // An empty prefix counts as not found, so true means that something was really removed.
    if (prefix.empty() || !text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool StripSuffix(std::string_view& text, std::string_view suffix)
{
    if (suffix.empty() || !text.ends_with(suffix))
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

// Reads a number in the general style (white space around, one leading or trailing sign, a point,
// "," group separators among the integer digits, no exponent), with parentheses for negatives and a
// currency symbol before or after when the style allows them.
bool ParseNumber(std::string_view text, const NumberStyle& style, double& result)
{
    // The result is 0 on every failing path, so callers must test the return value to tell a
    // failure from a real zero.
    result = 0.0;
    text = engine::Trim(text);
    bool negative = false;
    if (style.parentheses && text.size() >= 2 && text.front() == '(' && text.back() == ')')
    {
        negative = true;
        text = engine::Trim(text.substr(1, text.size() - 2));
    }
    bool currency = false;
    // `currency` lets at most one symbol through however often this is called; a second one stays
    // in the text and makes the digit scan fail.
    auto takeCurrency = [&](bool atStart)
    {
        if (currency || style.currencySymbol.empty())
            return;
        currency =
            atStart ? StripPrefix(text, style.currencySymbol) : StripSuffix(text, style.currencySymbol);
        if (currency)
            text = engine::Trim(text);
    };
    auto takeSign = [&](bool atStart) -> bool
    {
        if (text.empty())
            return false;
        const char c = atStart ? text.front() : text.back();
        if (c != '+' && c != '-')
            return false;
        if (c == '-')
            negative = !negative;
        atStart ? text.remove_prefix(1) : text.remove_suffix(1);
        text = engine::Trim(text);
        return true;
    };
    // The symbol is tried on both sides of the sign, so "$-5", "-$5", "5-$" and "5$-" are all read
    // as -5. A trailing sign is looked for only when there was no leading one.
    takeCurrency(true);
    bool signed_ = takeSign(true);
    takeCurrency(true);
    takeCurrency(false);
    if (!signed_)
        signed_ = takeSign(false);
    takeCurrency(false);
    if (text.empty())
        return false;

    double value = 0.0;
    bool anyDigit = false;
    size_t at = 0;
    // A separator needs a digit before it, but the group size isn't checked: "1,234" and "12,34"
    // both give 1234, while ",5" fails.
    for (; at < text.size(); ++at)
    {
        const char c = text[at];
        if (c >= '0' && c <= '9')
        {
            value = value * 10.0 + (c - '0');
            anyDigit = true;
        }
        else if (c == ',' && anyDigit)
            continue;
        else
            break;
    }
    if (at < text.size() && text[at] == '.')
    {
        double scale = 0.1;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        {
            value += (text[at] - '0') * scale;
            scale *= 0.1;
            anyDigit = true;
        }
    }
    // Requires at least one digit and nothing left over: ".5" and "5." pass, "." and "12abc"
    // don't.
    if (!anyDigit || at != text.size())
        return false;
    result = negative ? -value : value;
    return true;
}

// The digits are read again through the standard parser once the text is known to be well formed, so
// that the value is the nearest double and not the sum of rounded steps above.
bool ParseDecimal(std::string_view text, const NumberStyle& style, double& result)
{
    double rough = 0.0;
    if (!ParseNumber(text, style, rough))
        return false;
    // Signs, separators and symbols are dropped here. For "($1,234.50)" in the dollar style,
    // `rough` is -1234.5, the collected digits are "1234.50", and the sign is put back at the end.
    std::string digits;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || c == '.')
            digits += c;
    double exact = 0.0;
    if (!engine::TryParseDouble(digits, exact))
        exact = std::fabs(rough);
    // The sign bit, unlike a test for less than zero, also keeps the minus of a negative zero.
    result = std::signbit(rough) ? -exact : exact;
    return true;
}

}  // namespace

// ---- DataTable ----

void CSVDataTable::DataTable::AddData(const std::string& column, std::string data)
{
    // Columns keep the order in which they were first added. A new column starts at level 0
    // whatever the length of the others, so a caller that wants aligned rows must add a cell to
    // each column for each row.
    for (auto& [name, cells] : dataDict)
    {
        if (name == column)
        {
            cells.push_back(std::move(data));
            return;
        }
    }
    dataDict.emplace_back(column, std::vector<std::string>{std::move(data)});
}

const std::vector<std::string>* CSVDataTable::DataTable::ColumnCells(std::string_view column) const
{
    for (const auto& [name, cells] : dataDict)
        if (name == column)
            return &cells;
    return nullptr;
}

// Gives null for an unknown column or a level outside it, without logging. The pointer leads into
// the table's own storage, so a later `AddData` or `Clear` can leave it dangling.
const std::string* CSVDataTable::DataTable::Find(std::string_view column, int level) const
{
    const std::vector<std::string>* cells = ColumnCells(column);
    if (!cells || level < 0 || level >= static_cast<int>(cells->size()))
        return nullptr;
    return &(*cells)[static_cast<size_t>(level)];
}

std::string CSVDataTable::DataTable::Get(std::string_view column, int level,
                                         std::string_view defaultValue) const
{
    const std::string* cell = Find(column, level);
    return cell ? *cell : std::string(defaultValue);
}

std::vector<std::string> CSVDataTable::DataTable::Columns() const
{
    std::vector<std::string> columns;
    for (const auto& entry : dataDict)
        columns.push_back(entry.first);
    return columns;
}

// The longest column decides; shorter ones don't lower the count.
int CSVDataTable::DataTable::NumRows() const
{
    size_t rows = 0;
    for (const auto& entry : dataDict)
        rows = std::max(rows, entry.second.size());
    return static_cast<int>(rows);
}

void CSVDataTable::DataTable::Clear()
{
    dataDict.clear();
}

bool CSVDataTable::DataTable::HasColumn(std::string_view column) const
{
    return ColumnCells(column) != nullptr;
}

bool CSVDataTable::DataTable::GetBool(std::string_view column, int level, bool defaultValue) const
{
    const std::string* cell = Find(column, level);
    if (!cell)
        return defaultValue;
    // Only the two words count, in any case and with white space around them; "1" or "yes" gives
    // the default.
    const std::string_view word = engine::Trim(*cell);
    if (engine::EqualsIgnoreCase(word, "true"))
        return true;
    if (engine::EqualsIgnoreCase(word, "false"))
        return false;
    return defaultValue;
}

// Tries the plain style, then a percentage, then dollars, then pounds, and takes the first that
// reads the whole cell. Parentheses are allowed only in the currency styles, but the symbol is
// optional there, so "(5)" fails the first two attempts and becomes -5 in the third.
double CSVDataTable::DataTable::GetDecimal(std::string_view column, int level, double defaultValue) const
{
    const std::string* cell = Find(column, level);
    if (!cell || cell->empty())
        return defaultValue;
    double result = 0.0;
    if (ParseDecimal(*cell, NumberStyle{}, result))
        return result;
    if (ParsePercentage(*cell, result))
        return result;
    if (ParseDecimal(*cell, NumberStyle{true, "$"}, result))  // Australian English currency
        return result;
    if (ParseDecimal(*cell, NumberStyle{true, "\xC2\xA3"}, result))  // British English currency, the pound
        return result;
    return defaultValue;
}

bool CSVDataTable::DataTable::ParsePercentage(std::string_view text, double& result)
{
    result = 0.0;
    if (!text.ends_with('%'))
        return false;
    while (text.ends_with('%'))
        text.remove_suffix(1);
    double value = 0.0;
    if (!ParseDecimal(text, NumberStyle{}, value))
        return false;
    // "12.5%" gives 0.125, a fraction and not the number as written.
    result = value / 100.0;
    return true;
}

int32_t CSVDataTable::DataTable::GetInt(std::string_view column, int level, int32_t defaultValue) const
{
    // The sentinel stands for a missing, empty or unreadable cell, so that a real 0 in the cell
    // isn't mistaken for one.
    const double d = GetDecimal(column, level, decimalSentinel);
    if (d == decimalSentinel)
        return defaultValue;
    // Drops the fraction towards zero before the range test: "-2.7" gives -2, and "2147483647.9"
    // still fits. Without the test, the cast of a larger value would be undefined behaviour.
    const double truncated = std::trunc(d);
    if (truncated < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        truncated > static_cast<double>(std::numeric_limits<int32_t>::max()))
    {
        engine::LogError(
            engine::Format("DataTable.GetInt: {0} in column '{1}' at level {2} is outside the "
                           "range of a whole number",
                           d, column, level));
        return defaultValue;
    }
    return static_cast<int32_t>(truncated);
}

float CSVDataTable::DataTable::GetFloat(std::string_view column, int level, float defaultValue) const
{
    const double d = GetDecimal(column, level, decimalSentinel);
    return d == decimalSentinel ? defaultValue : static_cast<float>(d);
}

std::optional<std::vector<std::string>> CSVDataTable::DataTable::GetAll(std::string_view column) const
{
    const std::vector<std::string>* cells = ColumnCells(column);
    if (!cells)
        return std::nullopt;
    return *cells;
}

// Gives one value per table row, not per cell of the column: with 3 rows and a column of 2 cells,
// the third value is 0. Unreadable cells become 0 as well; no value at all means that the column
// doesn't exist.
std::optional<std::vector<double>> CSVDataTable::DataTable::GetAllAsDecimal(std::string_view column) const
{
    if (!HasColumn(column))
        return std::nullopt;
    std::vector<double> values;
    for (int i = 0; i < NumRows(); ++i)
        values.push_back(GetDecimal(column, i, 0.0));
    return values;
}

std::optional<std::vector<int32_t>> CSVDataTable::DataTable::GetAllAsInt(std::string_view column) const
{
    if (!HasColumn(column))
        return std::nullopt;
    std::vector<int32_t> values;
    for (int i = 0; i < NumRows(); ++i)
        values.push_back(GetInt(column, i, 0));
    return values;
}

std::string CSVDataTable::DataTable::ToString() const
{
    std::string text;
    for (const auto& [name, cells] : dataDict)
    {
        text += "\t" + name + "\n\t\t";
        for (const std::string& cell : cells)
            text += cell + " / ";
        text += "\n";
    }
    return text;
}

// ---- CSVDataTable ----

CSVDataTable::CSVDataTable(std::string_view csvData, bool breakOnEmptyRows)
    : CSVDataTable(csvData, breakOnEmptyRows, DEFAULT_START_VALUE)
{
}

CSVDataTable::CSVDataTable(std::string_view csvData, bool breakOnEmptyRows,
                           std::string_view expectedStartValue)
{
    // Every row begins with an empty marker, so passing one on would make each row a header; the
    // default takes its place.
    LoadCSVDataTable(csvData, breakOnEmptyRows,
                     expectedStartValue.empty() ? DEFAULT_START_VALUE : expectedStartValue);
}

// `table` is the table being filled, or null while rows are to be ignored. With the marker "T_",
// the rows "T_Items,Cost", "sword,5" and "bow" give a table "T_Items" whose column "T_Items" holds
// "sword" and "bow" and whose column "Cost" holds "5" and an empty cell.
void CSVDataTable::LoadCSVDataTable(std::string_view csvData, bool breakOnEmptyRows, std::string_view marker)
{
    std::vector<std::string> header;
    DataTable* table = nullptr;
    bool hasData = false;
    for (const std::vector<std::string>& row : StringUtils::ParseCSV(std::string(csvData)))
    {
        // A blank first cell is enough to make a row count as empty, even when later cells hold
        // text.
        if (breakOnEmptyRows && (row.empty() || engine::Trim(row.front()).empty()))
        {
            // Blank rows between a header and its first data row don't close the table. Once it is
            // closed, rows are ignored until the next marker.
            if (table && hasData)
            {
                table = nullptr;
                hasData = false;
            }
            continue;
        }
        if (row.empty())
            continue;
        const std::string_view name = engine::Trim(row.front());
        if (name.starts_with(marker))
        {
            auto created = std::make_unique<DataTable>();
            // The plain pointer is taken before ownership moves into `AddTable`, which destroys a
            // refused table; that is why `table` must become null in that case.
            DataTable* added = created.get();
            // A second table of a name already taken is refused and its rows are skipped, so the first
            // table of that name keeps exactly the rows it was written with.
            table = AddTable(std::string(name), std::move(created)) ? added : nullptr;
            header = row;
            hasData = false;
            continue;
        }
        if (!table)
            continue;
        for (size_t j = 0; j < header.size(); ++j)
        {
            // A column without a name is dropped with its cells, and so are cells beyond the
            // header's width. Short rows are filled with empty cells below, which keeps the cells
            // of one row at the same level.
            if (header[j].empty())
                continue;
            if (j < row.size())
            {
                table->AddData(header[j], row[j]);
                hasData = true;
            }
            else
                table->AddData(header[j], "");
        }
    }
}

// The table stays owned by this object. An unknown name is logged together with the valid ones, so
// this is no silent test for whether a table exists.
CSVDataTable::DataTable* CSVDataTable::GetTable(std::string_view name) const
{
    for (const auto& [tableName, table] : dataDict)
        if (tableName == name)
            return table.get();
    std::vector<std::string> names;
    for (const auto& entry : dataDict)
        names.push_back(entry.first);
    engine::LogError(engine::Format("Could not find DataTable '{0}'. Valid Tables: {1}", name,
                                    ListUtils::PrintList(names, ", ", "[", "]")));
    return nullptr;
}

const std::string* CSVDataTable::GetValueFromTable(std::string_view tableName, std::string_view column,
                                                   int level) const
{
    // A missing table is logged by `GetTable`; a missing column or level gives null silently.
    const DataTable* table = GetTable(tableName);
    return table ? table->Find(column, level) : nullptr;
}

bool CSVDataTable::AddTable(std::string name, std::unique_ptr<DataTable> table)
{
    for (const auto& entry : dataDict)
    {
        if (entry.first == name)
        {
            engine::LogError(engine::Format(
                "CSVDataTable: a table named '{0}' exists already; the second one is ignored", name));
            return false;
        }
    }
    dataDict.emplace_back(std::move(name), std::move(table));
    return true;
}

std::string CSVDataTable::ToString() const
{
    std::string text;
    for (const auto& [name, table] : dataDict)
        text += name + "\n" + table->ToString();
    return text;
}

}  // namespace holms
