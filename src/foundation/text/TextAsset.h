#pragma once

#include <string>

namespace rz {

/// An authored text file: a translation table or a word list.
struct TextAsset {
    /// The file's name without its extension.
    std::string Name;
    std::string Text;
};

}  // namespace rz
