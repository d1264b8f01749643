#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rz {

/// Where the records come from.
struct ContentSources {
    /// Every *.toml in and below these is read. No two may define the same record.
    std::vector<std::filesystem::path> Folders;
    /// TOML texts read after the folders. A record replaces an earlier one of its name, which it may `Use` to change
    /// only a few fields.
    std::vector<std::string> Snippets;

    /// The content that ships with the game.
    static ContentSources Shipped();
};

}  // namespace rz
