/*
 * Converts a spreadsheet table to an XML listing in two steps. `ReadRecords` folds each pair of
 * rows into one record, and `WriteXML` walks the records and languages, building indented lines
 * through `XmlLines`. Both steps follow the order of `langs`, which ties a title or description to
 * its language by position alone, so the list must not change between them.
 */
#include "flow/achievements/AchievementsManagerMacDownloader.h"

namespace holms
{
namespace
{
// Spreadsheet texts go into markup: an ampersand or an angle bracket in a title would break the
// listing.
std::string Escape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
    {
        // Each source character is replaced once and the output is not scanned again, so the
        // ampersands inserted here are not escaped a second time: `A&B` becomes `A&amp;B`.
        switch (c)
        {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

class XmlLines
{
public:
    // Tag and attributes are written as they come; only `Attribute` escapes values, so attribute
    // text should be built with it.
    void Open(int level, const std::string& tag, const std::string& attributes = {})
    {
        Line(level, "<" + tag + attributes + ">");
    }
    void Close(int level, const std::string& tag) { Line(level, "</" + tag + ">"); }
    void Element(int level, const std::string& tag, const std::string& text,
                 const std::string& attributes = {})
    {
        Line(level, "<" + tag + attributes + ">" + Escape(text) + "</" + tag + ">");
    }
    // The leading space lets the result follow the tag name directly, and several results be
    // joined.
    static std::string Attribute(const std::string& name, const std::string& value)
    {
        return " " + name + "=\"" + Escape(value) + "\"";
    }
    std::string text;

private:
    void Line(int level, const std::string& content)
    {
        // Level 0 gets 16 spaces and level 2 gets 24.
        text.append(static_cast<size_t>(16 + 4 * level), ' ');
        text += content;
        text += '\n';
    }
};
}  // namespace

std::vector<AchievementsManagerMacDownloader::Record> AchievementsManagerMacDownloader::ReadRecords(
    const CSVDataTable::DataTable& table) const
{
    std::vector<Record> records;
    // A last row without a partner is skipped: with five rows, records start at rows 0 and 2, and
    // row 4 is ignored. An empty table gives no records.
    for (int r = 0; r + 1 < table.NumRows(); r += 2)
    {
        Record record;
        record.id = table.Get(ID, r);
        record.hidden = table.GetBool(Hidden, r);
        // The points share the hidden flag's column, one row below it, just as the checksum sits
        // below the image name.
        record.points = table.GetInt(Hidden, r + 1);
        record.fileName = table.Get(Icon, r);
        record.checksum = table.Get(Icon, r + 1);
        record.size = table.Get(SIZE, r);
        for (const std::string& language : langs)
        {
            // Both lists grow by one for every language, keeping their indices equal to those in
            // `langs`.
            record.titles.push_back(table.Get(language, r));
            record.descriptions.push_back(table.Get(language, r + 1));
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string AchievementsManagerMacDownloader::WriteXML(const std::vector<Record>& records) const
{
    XmlLines xml;
    xml.Open(0, "achievements");
    for (size_t i = 0; i < records.size(); ++i)
    {
        const Record& record = records[i];
        // Positions count from 1, so the first record is written as position 1.
        xml.Open(1, "achievement", XmlLines::Attribute("position", std::to_string(i + 1)));
        xml.Element(2, "achievement_id", record.id);
        xml.Element(2, "reference_name", record.id);
        xml.Element(2, "points", std::to_string(record.points));
        xml.Element(2, "hidden", record.hidden ? "True" : "False");
        xml.Open(2, "locales");
        for (size_t language = 0; language < langs.size(); ++language)
        {
            // A record with fewer texts than there are languages still gets a full locale entry,
            // with empty text instead of a read past the end.
            const std::string title =
                language < record.titles.size() ? record.titles[language] : std::string();
            const std::string description =
                language < record.descriptions.size() ? record.descriptions[language] : std::string();
            xml.Open(3, "locale", XmlLines::Attribute("name", langs[language]));
            xml.Element(4, "title", title);
            xml.Element(4, "before_earned_description", description);
            // The table holds one description per language, so it serves both before and after
            // earning.
            xml.Element(4, "after_earned_description", description);
            xml.Open(4, "achievement_after_earned_image");
            // The image belongs to the record, not the language, so the same three values repeat
            // in every locale.
            xml.Element(5, "size", record.size);
            xml.Element(5, "file_name", record.fileName);
            xml.Element(5, "checksum", record.checksum, XmlLines::Attribute("type", "md5"));
            xml.Close(4, "achievement_after_earned_image");
            xml.Close(3, "locale");
        }
        xml.Close(2, "locales");
        xml.Close(1, "achievement");
    }
    xml.Close(0, "achievements");
    return xml.text;
}

}  // namespace holms
