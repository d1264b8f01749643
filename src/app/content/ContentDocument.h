#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/content/ContentSources.h"
#include "app/content/ContentValue.h"

namespace rz {

/// The records of all sources by section ("Entity", "Ship", ...), each with what it `Use`s already merged in.
class ContentDocument {
public:
    explicit ContentDocument(const ContentSources& sources);

    /// In the order of the files' paths, then as written.
    [[nodiscard]] const std::vector<ContentValue>& Records(std::string_view section) const;
    [[nodiscard]] const ContentValue* Find(std::string_view section, std::string_view name) const;

private:
    using Section = std::vector<ContentValue>;

    void Add(ContentValue file, bool mayReplace);
    void AddRecord(const std::string& section, ContentValue record, bool mayReplace);
    /// The record on top of everything it uses. `chain` holds the records being resolved, to find a circle.
    ContentValue Resolve(const std::string& section, const ContentValue& record,
                         std::vector<const ContentValue*>& chain) const;

    std::map<std::string, Section, std::less<>> Sections;
    /// For a record that a snippet replaced, the earlier versions, oldest first.
    std::map<std::string, Section, std::less<>> Replaced;
};

}  // namespace rz
