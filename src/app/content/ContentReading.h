#pragma once

#include <algorithm>
#include <initializer_list>

#include "app/content/ContentDocument.h"
#include "app/content/FieldReader.h"
#include "platform/scene/SceneObject.h"

namespace rz {

struct Sprite;

/// One run of the content reader: what its steps share.
struct ContentReading {
    const ContentDocument& Document;
    SceneObject& Managers;
    RecordIndex Index;

    template <class Function>
    void ReadRecord(std::string_view section, std::string_view name, const ContentValue& record, Function read) const {
        FieldReader fields(record, fmt::format("{}.{}", section, name), Index);
        read(fields);
        fields.Finish();
    }

    /// Calls `read(key, fields)` for every value of the enumeration but the skipped ones, in ascending order.
    template <NamedEnum E, class Function>
    void ReadEach(std::string_view section, Function read, std::initializer_list<E> skipped = {E::None}) const {
        constexpr std::string_view ANY = "*";
        const auto isWanted = [&](E key) { return std::ranges::count(skipped, key) == 0; };
        for (const ContentValue& record : Document.Records(section)) {
            const std::optional<E> key = FindEnum<E>(record.Key);
            if (record.Key == ANY || (key && isWanted(*key))) continue;
            record.Fail(fmt::format("{}.{}", section, record.Key),
                        fmt::format("'{}' is no {}", record.Key, TableOf(E{}).TypeName()));
        }
        for (const E key : EnumValues<E>()) {
            if (!isWanted(key)) continue;
            const std::string name = EnumName(key);
            const ContentValue* record = Document.Find(section, name);
            if (!record) record = Document.Find(section, ANY);
            if (!record) throw Error("{}.{}: the record is missing", section, name);
            ReadRecord(section, name, *record, [&](FieldReader& fields) { read(key, fields); });
        }
    }
};

/// Every value of an enumeration but `None`.
template <NamedEnum E>
std::vector<E> RealValues() {
    std::vector<E> values = EnumValues<E>();
    std::erase(values, E::None);
    return values;
}

/// The two looks of one picture.
struct Looks {
    const Sprite* Human = nullptr;
    /// Null where the one picture serves both looks.
    const Sprite* Orc = nullptr;

    /// `folder/name` and `folder/name.orc`.
    static Looks Of(std::string_view folder, std::string_view name);
};

// The steps, in the order in which they run: each may look at what the earlier ones filled.

void DeclareEntities(ContentReading& reading);
void ReadTiers(ContentReading& reading);
void ReadEntities(const ContentReading& reading);
void ReadRegions(const ContentReading& reading);
void ReadResearch(const ContentReading& reading);
void ReadUnits(const ContentReading& reading);
void ReadShips(const ContentReading& reading);
void ReadPerks(const ContentReading& reading);
void ReadGameSettings(const ContentReading& reading);
void FillGoodLists(const ContentReading& reading);
void FillIconTables(const ContentReading& reading);
void ReadNameLists(const ContentSources& sources, SceneObject& managers);

}  // namespace rz
