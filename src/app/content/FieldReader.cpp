/*
 * Turns the members of one content table into typed values and reports bad ones with file, line
 * and record. Read and its relatives fetch a member through Take, which ticks it off, and pass it
 * to the Convert overload for the target's type. Finish then fails on a member left unticked.
 * Nested tables get a reader of their own from Descend, which calls Finish itself; whoever creates
 * a reader directly has to call it after the last read.
 */
#include "app/content/FieldReader.h"

#include <charconv>
#include <utility>

namespace rz {
namespace {

// Written in place of an entity or tier name, this gives a null pointer instead of an error.
constexpr std::string_view NO_RECORD = "None";

// The number must fill the whole text: from_chars stops at the first foreign character, so "12a"
// ends early and is refused. Empty text, a leading space or plus sign, and numbers beyond int give
// nullopt too.
std::optional<int> ParseWhole(std::string_view text) {
    int number = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    return problem == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// "1/60" splits into 1 and 60. "1/2/3" fails because "2/3" is no whole number, and a denominator
// of zero or less is refused before it reaches Rational.
std::optional<Rational> ParseFraction(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::optional<int> numerator = ParseWhole(text.substr(0, slash));
    const std::optional<int> denominator = ParseWhole(text.substr(slash + 1));
    if (!numerator || !denominator || *denominator <= 0) return std::nullopt;
    return Rational(*numerator, *denominator);
}

}  // namespace

// Table and Index are kept as references and must outlive the reader. Taken holds one flag for
// each child, at the same position.
FieldReader::FieldReader(const ContentValue& table, std::string record, const RecordIndex& index)
    : Table(table), Record(std::move(record)), Index(index), Taken(table.Children.size()) {
    Expect<ContentValue::Table>(table, "a table");
}

const ContentValue* FieldReader::Take(std::string_view key) {
    const ContentValue* value = Table.Find(key);
    // Find points into Children, so the distance from its start is the member's index.
    if (value) Taken[static_cast<std::size_t>(value - Table.Children.data())] = true;
    return value;
}

void FieldReader::Finish() const {
    for (std::size_t i = 0; i < Taken.size(); ++i) {
        const ContentValue& member = Table.Children[i];
        if (!Taken[i]) member.Fail(Record, fmt::format("unknown key '{}'", member.Key));
    }
}

std::string FieldReader::Place() const {
    return fmt::format("{}:{}", *Table.File, Table.Line);
}

void FieldReader::Convert(const ContentValue& value, bool& target) const {
    target = Expect<bool>(value, "true or false");
}

void FieldReader::Convert(const ContentValue& value, int& target) const {
    const std::int64_t number = Expect<std::int64_t>(value, "a whole number");
    // Checked before the cast, which would otherwise change the number silently.
    if (!std::in_range<int>(number)) value.Fail(Record, fmt::format("{} is too large", Describe(value)));
    target = static_cast<int>(number);
}

void FieldReader::Convert(const ContentValue& value, float& target) const {
    // Whole numbers are accepted too, so an author can write 2 for 2.0.
    target = value.Is<std::int64_t>() ? static_cast<float>(std::get<std::int64_t>(value.Data))
                                      : static_cast<float>(Expect<double>(value, "a number"));
}

void FieldReader::Convert(const ContentValue& value, std::string& target) const {
    target = Expect<std::string>(value, "a text");
}

void FieldReader::Convert(const ContentValue& value, Rational& target) const {
    if (value.Is<std::int64_t>()) {
        target = Rational(std::get<std::int64_t>(value.Data));
        return;
    }
    const std::string& text = Expect<std::string>(value, "a fraction such as \"1/60\"");
    const std::optional<Rational> fraction = ParseFraction(text);
    if (!fraction) value.Fail(Record, fmt::format("'{}' is no fraction", text));
    target = *fraction;
}

void FieldReader::Convert(const ContentValue& value, Color& target) const {
    const std::string& text = Expect<std::string>(value, "a colour such as \"#c8553d\"");
    const std::optional<Color> color = Color::Parse(text);
    if (!color) value.Fail(Record, fmt::format("'{}' is no colour", text));
    target = *color;
}

void FieldReader::Convert(const ContentValue& value, ResourceItem& target) const {
    std::vector<ResourceItem> items;
    // Goes through the list overload, so a single good is also written as a table, such as { Wood
    // = 2 }. An empty table or one with two goods fails below.
    Convert(value, items);
    if (items.size() != 1) value.Fail(Record, fmt::format("{} takes exactly one good", Describe(value)));
    target = items.front();
}

// Being no template, this overload is preferred to the one for vector<T>. That is why goods are
// written as a table of name and amount, in the author's order, and not as an array.
void FieldReader::Convert(const ContentValue& value, std::vector<ResourceItem>& target) const {
    Expect<ContentValue::Table>(value, "a table of goods and amounts");
    target.clear();
    for (const ContentValue& line : value.Children) {
        ResourceItem& item = target.emplace_back();
        Convert(line.KeyAsValue(), item.Resource);
        Convert(line, item.Amount);
    }
}

void FieldReader::Convert(const ContentValue& value, const GameEntityData*& target) const {
    const std::string& name = Expect<std::string>(value, "the name of an entity");
    const auto found = Index.Entities.find(name);
    // The index is asked first; only a name that is neither there nor "None" is an error.
    if (found == Index.Entities.end() && name != NO_RECORD) value.Fail(Record, fmt::format("no entity '{}'", name));
    target = found == Index.Entities.end() ? nullptr : found->second;
}

void FieldReader::Convert(const ContentValue& value, const PopulationTierData*& target) const {
    const std::string& name = Expect<std::string>(value, "the name of a tier");
    const auto found = Index.Tiers.find(name);
    if (found == Index.Tiers.end() && name != NO_RECORD) value.Fail(Record, fmt::format("no tier '{}'", name));
    target = found == Index.Tiers.end() ? nullptr : found->second;
}

}  // namespace rz
