#pragma once

#include <map>
#include <optional>

#include "platform/base/Color.h"
#include "platform/base/Strings.h"
#include "platform/screens/ScreenNode.h"
#include "platform/system/Files.h"

namespace rz {

/// The screen files as they are written. A file holds definitions (<Color>, <Glyph>, <Style>, <Template>) and at most
/// one screen. Styles and templates beside a screen are its own; all other definitions are shared.
class ScreenLibrary {
public:
    /// Adds every XML file in and below the folder.
    void AddFolder(const FilePath& folder);
    /// `name` is the path from the top folder, without the extension.
    void AddFile(const std::string& name, std::string_view xml);

    [[nodiscard]] const ScreenNode* FindScreen(std::string_view name) const;
    /// The names of the screens directly in a folder, sorted.
    [[nodiscard]] std::vector<std::string> ScreensIn(std::string_view folder) const;
    [[nodiscard]] const ScreenNode* FindTemplate(std::string_view name, const ScreenPlace& usedAt) const;
    [[nodiscard]] const ScreenNode* FindStyle(std::string_view name, const ScreenPlace& usedAt) const;
    [[nodiscard]] std::optional<Color> FindColor(std::string_view name) const;
    [[nodiscard]] std::optional<char32_t> FindGlyph(std::string_view name) const;

private:
    /// For each name, its definitions by the file that owns them; the shared one has the empty file name.
    using Definitions = StringMap<StringMap<ScreenNode>>;

    static const ScreenNode* Find(const Definitions& definitions, std::string_view name, const ScreenPlace& usedAt);
    void Define(ScreenNode node, const std::string& owner);

    std::map<std::string, ScreenNode, std::less<>> _Screens;
    Definitions _Templates, _Styles;
    StringMap<Color> _Colors;
    StringMap<char32_t> _Glyphs;
};

}  // namespace rz
