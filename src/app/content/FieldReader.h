#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/content/ContentValue.h"
#include "core/content/Researchable.h"
#include "core/resources/ResourceItem.h"
#include "foundation/Rational.h"
#include "platform/base/Color.h"
#include "platform/base/Enum.h"
#include "platform/base/Error.h"

/// Reads the member from the key of the same name.
#define RZ_READ(fields, record, member) (fields).Read(#member, (record).member)

namespace rz {

class GameEntityData;
class PopulationTierData;

/// The records that others can point to. They all exist before any is filled, so order does not matter.
struct RecordIndex {
    std::map<std::string, GameEntityData*, std::less<>> Entities;
    std::map<std::string, PopulationTierData*, std::less<>> Tiers;
};

/// Reads the members of one table into typed fields, and in the end refuses the members that nobody asked for.
class FieldReader {
public:
    /// `record` is how errors name the record that the table belongs to.
    FieldReader(const ContentValue& table, std::string record, const RecordIndex& index);

    /// Leaves the target as it is when the key is absent.
    template <class T>
    bool Read(std::string_view key, T& target) {
        const ContentValue* value = Take(key);
        if (value) Convert(*value, target);
        return value != nullptr;
    }

    template <class T>
    void Require(std::string_view key, T& target) {
        if (!Read(key, target)) Fail(fmt::format("{} is missing", key));
    }

    /// Hands the table under the key, if there is one, to `read`.
    template <class Function>
    void ReadTable(std::string_view key, Function read) {
        if (const ContentValue* value = Take(key)) Descend(*value, read);
    }

    /// For an array of tables: calls `read(entry, fields)` on a new entry for each.
    template <class T, class Function>
    void ReadRows(std::string_view key, std::vector<T>& target, Function read) {
        const ContentValue* rows = Take(key);
        if (!rows) return;
        Expect<ContentValue::Array>(*rows, "a list");
        for (const ContentValue& row : rows->Children) {
            Descend(row, [&](FieldReader& fields) { read(target.emplace_back(), fields); });
        }
    }

    /// For a table of tables: the same, with each member's name going to the entry's `name` field.
    template <class T, class Name, class Function>
    void ReadNamedRows(std::string_view key, std::vector<T>& target, Name T::*name, Function read) {
        const ContentValue* rows = Take(key);
        if (!rows) return;
        Expect<ContentValue::Table>(*rows, "a table");
        for (const ContentValue& row : rows->Children) {
            T& entry = target.emplace_back();
            Convert(row.KeyAsValue(), entry.*name);
            Descend(row, [&](FieldReader& fields) { read(entry, fields); });
        }
    }

    /// Fails on the first member that was not read.
    void Finish() const;
    [[noreturn]] void Fail(std::string_view problem) const { Table.Fail(Record, problem); }
    /// "file:line".
    [[nodiscard]] std::string Place() const;

private:
    const ContentValue* Take(std::string_view key);

    template <class Function>
    void Descend(const ContentValue& table, Function read) const {
        FieldReader fields(table, Record, Index);
        read(fields);
        fields.Finish();
    }

    template <class T>
    const T& Expect(const ContentValue& value, std::string_view what) const {
        if (!value.Is<T>()) value.Fail(Record, fmt::format("{} must be {}", Describe(value), what));
        return std::get<T>(value.Data);
    }
    static std::string_view Describe(const ContentValue& value) {
        return value.Key.empty() ? std::string_view("each entry") : value.Key;
    }

    void Convert(const ContentValue& value, bool& target) const;
    void Convert(const ContentValue& value, int& target) const;
    void Convert(const ContentValue& value, float& target) const;
    void Convert(const ContentValue& value, std::string& target) const;
    void Convert(const ContentValue& value, Rational& target) const;
    void Convert(const ContentValue& value, Color& target) const;
    void Convert(const ContentValue& value, ResourceItem& target) const;
    void Convert(const ContentValue& value, std::vector<ResourceItem>& target) const;
    void Convert(const ContentValue& value, const GameEntityData*& target) const;
    void Convert(const ContentValue& value, const PopulationTierData*& target) const;

    template <NamedEnum E>
    void Convert(const ContentValue& value, E& target) const {
        const std::string& name = Expect<std::string>(value, "a name");
        const std::optional<E> found = FindEnum<E>(name);
        if (!found) value.Fail(Record, fmt::format("'{}' is no {}", name, TableOf(E{}).TypeName()));
        target = *found;
    }

    template <class T>
    void Convert(const ContentValue& value, std::vector<T>& target) const {
        Expect<ContentValue::Array>(value, "a list");
        target.clear();
        for (const ContentValue& element : value.Children) Convert(element, target.emplace_back());
    }

    template <class T>
    void Convert(const ContentValue& value, Researchable<T>& target) const {
        if (!value.Is<ContentValue::Table>()) return Convert(value, target.OriginalValue);
        Descend(value, [&](FieldReader& fields) {
            fields.Require("OriginalValue", target.OriginalValue);
            fields.Require("Research", target.Research);
        });
    }

    const ContentValue& Table;
    std::string Record;
    const RecordIndex& Index;
    std::vector<bool> Taken;
};

}  // namespace rz
