#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/text/TextUtils.h"

namespace holms
{
/// A document of comma-separated tables one below the other, as designers export them from a
/// spreadsheet: each table starts at a header row whose first cell begins with a marker ("**").
///
/// Numbers are read into `double` where the tables speak of decimals: every table the game keeps fits
/// in its 15 significant digits.
class CSVDataTable
{
public:
    /// Column name to that column's cells in row order; a cell is addressed by column and level (the
    /// 0-based data row).
    class DataTable
    {
    public:
        void AddData(const std::string& column, std::string data);
        /// The cell, or `defaultValue` when the column or the level is missing.
        std::string Get(std::string_view column, int level, std::string_view defaultValue = "") const;
        /// The cell, or none when the column or the level is missing.
        const std::string* Find(std::string_view column, int level) const;
        std::vector<std::string> Columns() const;
        int NumRows() const;
        void Clear();
        bool HasColumn(std::string_view column) const;

        bool GetBool(std::string_view column, int level, bool defaultValue = false) const;
        int32_t GetInt(std::string_view column, int level, int32_t defaultValue = 0) const;
        float GetFloat(std::string_view column, int level, float defaultValue = 0.0f) const;
        double GetDecimal(std::string_view column, int level, double defaultValue) const;

        /// The value whose name equals the cell, letters compared without case; `defaultValue` when none.
        template <engine::HasEnumNames E>
        E GetEnum(std::string_view column, int level, E defaultValue) const
        {
            const std::string text = Get(column, level, "");
            const auto& names = EngineEnumNames(defaultValue);
            std::vector<std::pair<E, std::string_view>> byValue;
            for (const std::string_view name : names.Names())
                if (const std::optional<E> value = names.ValueOf(name))
                    byValue.emplace_back(*value, name);
            std::stable_sort(byValue.begin(), byValue.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [value, name] : byValue)
                if (engine::EqualsIgnoreCase(name, text))
                    return value;
            return defaultValue;
        }

        /// Text ending in "%": the number before the percent signs divided by 100.
        static bool ParsePercentage(std::string_view text, double& result);

        /// The column's cells, or none when it is missing.
        std::optional<std::vector<std::string>> GetAll(std::string_view column) const;
        std::optional<std::vector<double>> GetAllAsDecimal(std::string_view column) const;
        std::optional<std::vector<int32_t>> GetAllAsInt(std::string_view column) const;

        std::string ToString() const;

    private:
        const std::vector<std::string>* ColumnCells(std::string_view column) const;

        std::vector<std::pair<std::string, std::vector<std::string>>> dataDict;
    };

    static constexpr std::string_view DEFAULT_START_VALUE = "**";

    CSVDataTable(std::string_view csvData, bool breakOnEmptyRows);
    /// An empty `expectedStartValue` stands for the default marker.
    CSVDataTable(std::string_view csvData, bool breakOnEmptyRows, std::string_view expectedStartValue);

    const std::vector<std::pair<std::string, std::unique_ptr<DataTable>>>& Data() const { return dataDict; }
    /// The table, or none after logging an error that names the known tables.
    DataTable* GetTable(std::string_view name) const;
    /// The cell, or none when the table, column or level is missing.
    const std::string* GetValueFromTable(std::string_view tableName, std::string_view column,
                                         int level = 0) const;
    /// False (with a logged error) when a table of that name exists already.
    bool AddTable(std::string name, std::unique_ptr<DataTable> table);
    std::string ToString() const;

private:
    void LoadCSVDataTable(std::string_view csvData, bool breakOnEmptyRows, std::string_view marker);

    std::vector<std::pair<std::string, std::unique_ptr<DataTable>>> dataDict;
};

}  // namespace holms
