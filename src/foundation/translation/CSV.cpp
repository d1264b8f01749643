/*
 * Reads delimited text into rows of cells and writes rows back as delimited text or wiki markup.
 * Loading from a file or the clipboard ends in LoadFromString, which adds to `Data`; NextLine then
 * takes rows off its front into `Line`, where the Pop methods use up the cells. The builder fills
 * the same `Line` until CommitLine, so reading a row and building one must not overlap.
 */
#include "foundation/translation/CSV.h"

#include "foundation/collections/ListEdits.h"
#include "foundation/text/DisplayText.h"
#include "platform/system/Services.h"

namespace rz {
namespace {

constexpr char QUOTE = '"';

// The outer quotes go first, then doubled ones become single: "a ""b""" in quotes reads as a "b".
std::string Unquote(std::string_view piece) {
    if (piece.starts_with(QUOTE)) piece.remove_prefix(1);
    if (piece.ends_with(QUOTE)) piece.remove_suffix(1);
    return Replace(piece, "\"\"", "\"");
}

std::string Quote(const std::string& cell) {
    return QUOTE + Replace(cell, "\"", "\"\"") + QUOTE;
}

/// A delimiter is outside all quotes where the rest of the line holds an even number of them.
CSV::Row ParseRow(std::string_view line, char delimiter, bool escape) {
    CSV::Row row;
    auto quotesLeft = std::ranges::count(line, QUOTE);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == QUOTE) --quotesLeft;
        // In "a,b",c one quote is left at the first comma, so it belongs to the cell; none is left
        // at the second, which splits. Without `escape` every delimiter splits.
        if (line[i] != delimiter || (escape && quotesLeft % 2 != 0)) continue;
        row.push_back(Unquote(line.substr(start, i - start)));
        start = i + 1;
    }
    // The last cell has no delimiter behind it. A line that ends with one therefore gets an empty
    // last cell.
    row.push_back(Unquote(line.substr(start)));
    return row;
}

std::vector<CSV::Row> ParseCSV(std::string_view text, char delimiter, bool escape) {
    std::vector<CSV::Row> rows;
    const std::vector<std::string> lines = SplitLines(text);
    // SplitLines returns at least one piece, so fewer than two means that the text has no line
    // break.
    if (lines.size() < 2) return rows;
    for (const std::string& line : lines) {
        if (!line.empty()) rows.push_back(ParseRow(line, delimiter, escape));
    }
    return rows;
}

}  // namespace

CSV& CSV::LoadFromString(std::string_view text, char delimiter, bool escape) {
    std::ranges::move(ParseCSV(text, delimiter, escape), std::back_inserter(Data));
    return *this;
}

CSV& CSV::LoadFromFile(const FilePath& filePath, char delimiter, bool escape) {
    return LoadFromString(Files::ReadText(filePath), delimiter, escape);
}

CSV& CSV::LoadFromClipboard() {
    return LoadFromString(Services::Current().Clipboard->ClipboardText(), '\t', false);
}

std::string CSV::ToString(char delimiter, bool escape) const {
    std::string text;
    for (const Row& row : Data) text += Join(escape ? SelectF(row, Quote) : row, {&delimiter, 1}) + '\n';
    // Drops the last line break, and with it those of empty rows at the end. If nothing else is
    // there, npos + 1 wraps to 0 and the whole text goes.
    text.erase(text.find_last_not_of("\r\n") + 1);
    return text;
}

void CSV::SaveToFile(const FilePath& filePath) const {
    Files::Replace(filePath, ToString());
}

void CSV::SaveToClipboard() const {
    Services::Current().Clipboard->SetClipboardText(ToString('\t', false));
}

std::string CSV::ToFandomTable(int fixedColumns) const {
    std::string text = "{| class=\"fandom-table\"\n";
    // The row index decides the mark: with one fixed column, row 0 gets "!" and the later rows
    // "|".
    ForEach(Data, [&](const Row& row, int index) {
        // A lone dash behind the bar would end the row.
        for (const std::string& cell : row)
            text += (index < fixedColumns ? "!" : "|") + (cell == "-" ? " -" : cell) + '\n';
        text += "|-\n";
    });
    return text + "|}";
}

void CSV::SaveAsFandomTableToClipboard(int fixedColumns) const {
    Services::Current().Clipboard->SetClipboardText(ToFandomTable(fixedColumns));
}

bool CSV::NextLine() {
    return TryPop(Data, Line);
}

const std::string& CSV::Peek() const {
    if (Line.empty()) throw Error("The row has no cell left");
    return Line.front();
}

std::optional<std::string> CSV::PopString() {
    return Line.empty() ? std::nullopt : std::optional(Pop(Line));
}

int CSV::PopInt() {
    return Helper::StrToInt(Pop(Line));
}

float CSV::PopFloat() {
    return Helper::StrToFloat(Pop(Line));
}

bool CSV::TryPopInt(int& result) {
    // Looked at before PopInt uses the cell up. Text that is no number still returns true, with 0
    // as the result.
    const bool isEmptyCell = !Line.empty() && Line.front().empty();
    result = PopInt();
    return !isEmptyCell;
}

bool CSV::PopBool() {
    // A copy, because PopString removes the cell that Peek refers to. The cell is used up even
    // when the text proves invalid and this throws.
    const std::string cell = Peek();
    PopString();
    if (EqualsIgnoringCase(Trim(cell), "True")) return true;
    if (cell.empty() || EqualsIgnoringCase(Trim(cell), "False")) return false;
    throw Error("\"{}\" is neither True nor False", cell);
}

void CSV::CommitLine() {
    // `Line` is copied and then cleared, so the next row starts empty.
    Data.push_back(Line);
    ClearLine();
}

}  // namespace rz
