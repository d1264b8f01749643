#pragma once

#include "platform/screens/ScreenLibrary.h"

namespace rz {

enum class Orientation { Portrait, Landscape };

/// Works a screen out for one orientation: templates, slots, styles, includes, loops and conditions are replaced by
/// what they stand for, which leaves only elements and attributes that a `ScreenBuilder` can build.
class ScreenExpander {
public:
    ScreenExpander(const ScreenLibrary& library, Orientation orientation);

    [[nodiscard]] ScreenNode Expand(std::string_view screen);

private:
    using Attributes = std::vector<ScreenAttribute>;
    using Nodes = std::vector<ScreenNode>;

    /// What one use of a template gave it.
    struct Use {
        ScreenNode Parameters;
        Nodes Content;
    };

    /// `forwarded` is what the use of a template passes on to its top element, which may be a template in turn.
    void Expand(const ScreenNode& written, const Use& use, Nodes& out, const Attributes& forwarded = {});
    void ExpandChildren(const ScreenNode& written, const Use& use, Nodes& out);
    void Instantiate(const ScreenNode& definition, ScreenNode node, Nodes& out);
    void Include(ScreenNode node, Nodes& out);
    void Repeat(const ScreenNode& written, const ScreenNode& node, const Use& use, Nodes& out);
    /// The element without its children, with the attributes that hold in this orientation and use.
    [[nodiscard]] ScreenNode Resolve(const ScreenNode& written, const Use& use) const;
    [[nodiscard]] bool IsWanted(ScreenNode& node, const Use& use) const;
    /// Puts the attributes of the named styles under the node's own.
    void ApplyStyles(ScreenNode& node, std::string_view names, const ScreenPlace& place);

    const ScreenLibrary& _Library;
    std::string_view _Orientation, _OtherOrientation;
    int _Depth = 0;
};

}  // namespace rz
