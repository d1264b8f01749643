#pragma once

#include "platform/scene/Component.h"
#include "platform/system/Files.h"

namespace rz {

/// One screen file on sample values, to look at and try its controls without a game. The screen binds below the node
/// "Test", and its commands change the values: "OnMore" adds a row, "OnBuy" takes the last one away, what is typed,
/// switched or slid is kept, and "Language" follows the choice of language.
class Showcase final : public Component {
public:
    /// Builds the tree, the texts and the screen below the root, in the orientation of the display.
    static Showcase& Show(const FilePath& screenFile);

    int RowCount = 3;
    int Bought = 0;
    int Submitted = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Refresh();

    std::string Name = "Zoë";
    bool Option = false;
    int Selected = -1;
    std::vector<int> Numbers;
};

}  // namespace rz
