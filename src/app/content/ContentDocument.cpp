/*
 * Gathers the records of all content folders and snippets by section, then replaces each record
 * with a merged copy that includes everything it uses. The constructor does all the work in this
 * order: folders, snippets, merging. `Add` and `AddRecord` check and store the records as written,
 * and `Resolve` merges them recursively through `Overlay`. Merging has to wait until all sources
 * are read, since a record may use one that is defined later or replaced by a snippet. Problems in
 * the content are thrown as errors that name file and line.
 */
#include "app/content/ContentDocument.h"

#include <algorithm>
#include <array>

#include "platform/base/Error.h"
#include "platform/system/Files.h"

namespace rz {
namespace {

constexpr std::string_view PRESETS = "Preset";
constexpr std::array SECTIONS = {"Preset", "Entity", "Tier",      "Region",    "SpecialIsland", "Research",
                                 "Unit",   "Ship",   "Custodian", "Challenge", "Game"};

constexpr std::array COSTS = {"RawCost", "BaseCost", "BuildCost", "Cost"};

// Replaces the whole value or appends a new one. The copy brings its own file and line along, so a
// later error about the field points to where its value was written.
void Assign(ContentValue& table, const ContentValue& member) {
    if (ContentValue* existing = table.Find(member.Key)) {
        *existing = member;
    } else {
        table.Children.push_back(member);
    }
}

/// A table such as a component is merged field by field. A cost is one value: half of one price and half of another
/// is never what the author meant.
void Overlay(ContentValue& record, const ContentValue& top) {
    // Fields merge one level deep: {a = 1, b = 2} below {b = 3} gives {a = 1, b = 3}, but a table
    // inside such a table is replaced as a whole. `Use` is left out, so a merged record no longer
    // carries it.
    for (const ContentValue& member : top.Children) {
        if (member.Key == "Use") continue;
        ContentValue* below = record.Find(member.Key);
        const bool bothTables = below && below->Is<ContentValue::Table>() && member.Is<ContentValue::Table>();
        if (bothTables && std::ranges::count(COSTS, member.Key) == 0) {
            for (const ContentValue& field : member.Children) Assign(*below, field);
        } else {
            Assign(record, member);
        }
    }
}

// The pointers lead into `record`, which has to outlive them. Their order matters, since a later
// name is laid over an earlier one.
std::vector<const ContentValue*> UsedNames(const ContentValue& record) {
    const ContentValue* use = record.Find("Use");
    if (!use) return {};
    if (!use->Is<ContentValue::Array>()) return {use};
    std::vector<const ContentValue*> names;
    for (const ContentValue& name : use->Children) names.push_back(&name);
    return names;
}

}  // namespace

ContentDocument::ContentDocument(const ContentSources& sources) {
    // Every known section exists from the start, even when empty. `Add` tells unknown sections by
    // this, and `Records` can give an empty list instead of throwing.
    for (const char* section : SECTIONS) Sections[section];
    for (const FilePath& folder : sources.Folders) {
        if (!Files::FolderExists(folder)) throw Error("No content folder {}", folder.string());
        for (const FilePath& file : Files::ListTree(folder, ".toml")) {
            // Errors name the file by its path relative to the content folder. Here a second
            // definition of a record is refused, also across folders.
            Add(ContentValue::Parse(Files::Read(file), file.lexically_relative(folder).generic_string()), false);
        }
    }
    int number = 0;
    for (const std::string& snippet : sources.Snippets) {
        Add(ContentValue::Parse(snippet, fmt::format("snippet {}", ++number)), true);
    }

    // The results go into a second map because `Resolve` looks up the used records in `Sections`
    // and compares their addresses, so the written records must stay unchanged until the last one
    // is merged.
    decltype(Sections) resolved;
    for (const auto& [section, records] : Sections) {
        Section& target = resolved[section];
        for (const ContentValue& record : records) {
            std::vector<const ContentValue*> chain;
            target.push_back(Resolve(section, record, chain));
        }
    }
    Sections = std::move(resolved);
    // The earlier versions serve only `Resolve`, which is not called after this.
    Replaced.clear();
}

const std::vector<ContentValue>& ContentDocument::Records(std::string_view section) const {
    const auto found = Sections.find(section);
    if (found == Sections.end()) throw Error("No content section {}", section);
    return found->second;
}

const ContentValue* ContentDocument::Find(std::string_view section, std::string_view name) const {
    const Section& records = Records(section);
    const auto found = std::ranges::find(records, name, &ContentValue::Key);
    return found == records.end() ? nullptr : &*found;
}

void ContentDocument::Add(ContentValue file, bool mayReplace) {
    for (ContentValue& section : file.Children) {
        if (!Sections.contains(section.Key) || !section.Is<ContentValue::Table>()) {
            section.Fail(section.Key, "unknown section");
        }
        for (ContentValue& record : section.Children) AddRecord(section.Key, std::move(record), mayReplace);
    }
}

void ContentDocument::AddRecord(const std::string& section, ContentValue record, bool mayReplace) {
    const std::string title = section + "." + record.Key;
    if (!record.Is<ContentValue::Table>()) record.Fail(title, "a record is a table");
    Section& records = Sections[section];
    const auto earlier = std::ranges::find(records, record.Key, &ContentValue::Key);
    if (earlier == records.end()) {
        records.push_back(std::move(record));
    } else if (mayReplace) {
        // The new version takes the old one's place in the list, so the order of the records stays
        // the same. The old one is kept for a `Use` of its own name.
        Replaced[title].push_back(std::exchange(*earlier, std::move(record)));
    } else {
        record.Fail(title, fmt::format("already defined in {}:{}", *earlier->File, earlier->Line));
    }
}

ContentValue ContentDocument::Resolve(const std::string& section, const ContentValue& record,
                                      std::vector<const ContentValue*>& chain) const {
    const std::string title = section + "." + record.Key;
    // Addresses are compared, not names, because several versions of one record may rightly be in
    // the chain.
    if (std::ranges::count(chain, &record) > 0) record.Fail(title, "it uses itself");
    chain.push_back(&record);

    // The result starts as an empty table with the record's own file and line, not those of what
    // it uses.
    ContentValue result{record.Key, {}, {}, record.File, record.Line};
    for (const ContentValue* use : UsedNames(record)) {
        if (!use->Is<std::string>()) use->Fail(title, "Use takes a name or a list of names");
        const std::string& name = std::get<std::string>(use->Data);
        std::string home = section;
        const ContentValue* base = Find(section, name);
        // Say a file defines A and two snippets each replace it with an A that uses A. The second
        // snippet finds the first one, which is the newest version outside the chain, and that one
        // finds the file's. If the file's A used A too, no version would be left, `base` would
        // stay the current record, and the circle would be reported.
        if (const auto versions = Replaced.find(title); name == record.Key && versions != Replaced.end()) {
            // Its own name means the version that it replaced: the newest one not yet on the way here.
            for (const ContentValue& version : versions->second) {
                if (std::ranges::count(chain, &version) == 0) base = &version;
            }
        } else if (const ContentValue* preset = Find(PRESETS, name)) {
            // A preset wins over a record of the same name in the section. Its own `Use` is then
            // looked up among the presets.
            home = PRESETS;
            base = preset;
        }
        if (!base) use->Fail(title, fmt::format("no preset or record '{}' to use", name));
        Overlay(result, Resolve(home, *base, chain));
    }
    // The record's own fields come last and so win over all that it uses.
    Overlay(result, record);

    // The chain holds just the path to the current record, so two used records may share a base
    // without being taken for a circle.
    chain.pop_back();
    return result;
}

}  // namespace rz
