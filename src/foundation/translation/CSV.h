#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumOperations.h"
#include "foundation/text/CompositeFormat.h"
#include "platform/system/Files.h"

namespace rz {

/// A table of text cells: the translation tables, and exchange with spreadsheets and the players' wiki.
///
/// A cell cannot hold a line break. With `escape`, a delimiter between double quotes belongs to its cell, and a
/// double quote inside a cell is written twice.
class CSV {
public:
    using Row = std::vector<std::string>;

    std::vector<Row> Data;
    /// The row that the cursor reads and the builder fills.
    Row Line;

    /// Appends the rows of the text, skipping empty lines. A text without any line break has no rows.
    CSV& LoadFromString(std::string_view text, char delimiter = ',', bool escape = true);
    /// A spreadsheet may have saved the file in UTF-16: its byte-order mark tells.
    CSV& LoadFromFile(const FilePath& filePath, char delimiter = ',', bool escape = true);
    CSV& LoadFromClipboard();

    std::string ToString(char delimiter = ',', bool escape = true) const;
    void SaveToFile(const FilePath& filePath) const;
    void SaveToClipboard() const;
    /// In wiki markup, with the first `fixedColumns` rows as headers.
    std::string ToFandomTable(int fixedColumns = 1) const;
    void SaveAsFandomTableToClipboard(int fixedColumns = 1) const;

    // The cursor uses the table up from the front.

    /// Moves the first row into `Line`; false when there is none.
    bool NextLine();
    bool IsEmptyLine() const { return Line.empty() || Line.front().empty(); }
    /// Throws at the end of the row, as do the readers of flags and enumerations.
    const std::string& Peek() const;
    std::optional<std::string> PopString();
    /// 0 for what is no number.
    int PopInt();
    float PopFloat();
    /// False only for an empty cell.
    bool TryPopInt(int& result);
    /// False for an empty cell.
    bool PopBool();

    /// A name in any letter case, a number, or a comma-separated list of flags; 0 for an empty cell.
    template <NamedEnum E>
    E PopEnum() {
        const std::string cell = Peek();
        PopString();
        int value = 0;
        if (cell.empty()) return E{};
        for (const std::string_view name : Split(cell, ',')) {
            const std::optional<int> number = ParseInt(name);
            value |= number ? *number : ToInt(ParseEnum<E>(Trim(name)));
        }
        return static_cast<E>(value);
    }
    /// False for an empty cell.
    template <NamedEnum E>
    bool TryPopEnum(E& value) {
        const bool isFilled = !Peek().empty();
        value = PopEnum<E>();
        return isFilled;
    }

    // The builder.

    void AddEmptyLine() { Data.emplace_back(); }
    template <class... Values>
    void AddToLine(const Values&... values) {
        (Line.push_back(FormatValue(values)), ...);
    }
    void CommitLine();
    void ClearLine() { Line.clear(); }
    template <class... Values>
    void AddLine(const Values&... values) {
        Data.push_back(Row{FormatValue(values)...});
    }
};

}  // namespace rz
