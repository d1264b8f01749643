#pragma once

#include <optional>

#include "foundation/collections/Dictionary.h"
#include "foundation/collections/ListWithDictionaryItem.h"

namespace rz {

/// A table of content records in authored order, indexed by key on the first lookup. Records never move, so other
/// content may point at them.
template <class K, class Record>
class ListWithDictionary {
    using KeyView = typename KeyTraits<K>::View;

public:
    std::vector<const Record*> List;

    /// Takes a record in and returns it for filling; its key counts from the next lookup on.
    Record& Add(std::unique_ptr<Record> record) {
        Record& added = *record;
        owned.push_back(std::move(record));
        List.push_back(&added);
        _Dictionary.reset();
        return added;
    }
    Record& Add(Record record) { return Add(std::make_unique<Record>(std::move(record))); }
    Record& Add() { return Add(std::make_unique<Record>()); }

    /// The index. Building it throws when two records share a key.
    const rz::Dictionary<K, const Record*>& Dictionary() const {
        if (!_Dictionary) {
            _Dictionary.emplace();
            for (const Record* record : List) _Dictionary->Add(record->_Key(), record);
        }
        return *_Dictionary;
    }

    /// The record of a key that must be there.
    const Record* operator[](KeyView key) const { return Dictionary()[key]; }
    /// The record, or null.
    const Record* Find(KeyView key) const { return Dictionary().GetValueOrDefault(key); }

    /// For completing a record while the scene is assembled; once the game runs, records do not change.
    Record& Edit(KeyView key) { return const_cast<Record&>(*(*this)[key]); }

    void Clear() {
        List.clear();
        _Dictionary.reset();
        owned.clear();
    }

    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }

private:
    // Shared ownership lets a header hold a table of a record type that it has only declared.
    std::vector<std::shared_ptr<const Record>> owned;
    mutable std::optional<rz::Dictionary<K, const Record*>> _Dictionary;
};

}  // namespace rz
