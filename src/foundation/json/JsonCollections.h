#pragma once

#include <algorithm>

#include "foundation/collections/CountDictionary.h"
#include "foundation/collections/Items.h"
#include "foundation/json/JsonMembers.h"

// Collections in a save file. Objects may be held by value, pointer or owning pointer; keys and plain values go
// through `Transformer`. Deserialize... replaces a container, Populate... fills one in; both need their member, so
// a caller asks `json.Has(name)` first where a collection is optional.
namespace rz {

/// The "key" of a dictionary entry, and its "key2" where the key is a pair.
template <class K>
struct JsonEntryKey {
    static void Write(JsonWriter& writer, const K& key) { WritePropertyNameAndValue(writer, "key", key); }
    static K Read(const JsonValue& entry) { return RequiredValue<K>(entry, "key"); }
};

template <class First, class Second>
struct JsonEntryKey<std::pair<First, Second>> {
    static void Write(JsonWriter& writer, const std::pair<First, Second>& key) {
        WritePropertyNameAndValue(writer, "key", key.first);
        WritePropertyNameAndValue(writer, "key2", key.second);
    }
    static std::pair<First, Second> Read(const JsonValue& entry) {
        return {RequiredValue<First>(entry, "key"), RequiredValue<Second>(entry, "key2")};
    }
};

template <class Sequence>
void WriteObjectList(JsonWriter& writer, JsonName identifier, const Sequence& list) {
    writer.WritePropertyName(identifier);
    writer.WriteStartArray();
    for (const auto& element : list) WriteObject(writer, Items::Target(element));
    writer.WriteEndArray();
}

/// An array of entries, each with its key and a "value" that `writeValue(value)` writes.
template <class K, class V, class WriteValue>
void WriteEntries(JsonWriter& writer, JsonName identifier, const Dictionary<K, V>& dictionary, WriteValue writeValue) {
    writer.WritePropertyName(identifier);
    writer.WriteStartArray();
    for (const auto& [key, value] : dictionary) {
        writer.WriteStartObject();
        JsonEntryKey<K>::Write(writer, key);
        writer.WritePropertyName("value");
        writeValue(value);
        writer.WriteEndObject();
    }
    writer.WriteEndArray();
}

template <class K, class V>
void WriteObjectDictionary(JsonWriter& writer, JsonName identifier, const Dictionary<K, V>& dictionary) {
    WriteEntries(writer, identifier, dictionary, [&](const V& value) { WriteObject(writer, Items::Target(value)); });
}

template <class K, class V>
void WriteDictionary(JsonWriter& writer, JsonName identifier, const Dictionary<K, V>& dictionary) {
    WriteEntries(writer, identifier, dictionary, [&](const V& value) { Transformer<V>::Write(writer, value); });
}

template <class K>
void WriteCountDictionary(JsonWriter& writer, JsonName identifier, const CountDictionary<K>& counter) {
    WriteDictionary(writer, identifier, counter);
}

template <class Sequence>
void WriteArray(JsonWriter& writer, JsonName identifier, const Sequence& list) {
    writer.WritePropertyName(identifier);
    Transformer<std::vector<Items::Of<Sequence>>>::Write(writer, list);
}

template <class T>
void WriteHashSet(JsonWriter& writer, JsonName identifier, const HashSet<T>& set) {
    WriteArray(writer, identifier, set);
}

template <class T>
void DeserializeObjectList(const JsonValue& json, std::string_view identifier, std::vector<T>& result) {
    result.clear();
    for (const JsonValue& node : json[identifier].Items()) {
        T element = Items::Create<T>();
        Items::Target(element).LoadFromJson(AsObject(node));
        result.push_back(std::move(element));
    }
}

/// A repeated key throws.
template <class K, class V>
void DeserializeDictionary(const JsonValue& json, std::string_view identifier, Dictionary<K, V>& targetDict) {
    targetDict.Clear();
    for (const JsonValue& entry : json[identifier].Items()) {
        targetDict.Add(JsonEntryKey<K>::Read(entry), RequiredValue<V>(entry, "value"));
    }
}

template <class K>
void DeserializeCountDictionary(const JsonValue& json, std::string_view identifier, CountDictionary<K>& targetDict) {
    DeserializeDictionary(json, identifier, targetDict);
}

template <class T>
void DeserializeHashSet(const JsonValue& json, std::string_view identifier, HashSet<T>& result) {
    result = RequiredValue<HashSet<T>>(json, identifier);
}

template <class T = int>
std::vector<T> DeserializeArray(const JsonValue& json, std::string_view identifier) {
    return RequiredValue<std::vector<T>>(json, identifier);
}

/// Adds to what the dictionary already holds.
template <class K, class V>
void DeserializeObjectDictionary(const JsonValue& json, std::string_view identifier, Dictionary<K, V>& targetDict) {
    for (const JsonValue& entry : json[identifier].Items()) {
        const K key = JsonEntryKey<K>::Read(entry);
        V value = Items::Create<V>();
        Items::Target(value).LoadFromJson(AsObject(entry, "value"));
        targetDict.Add(key, std::move(value));
    }
}

/// Loads the elements that both the list and the file have.
template <class List>
void PopulateObjectList(const JsonValue& json, std::string_view identifier, List& target) {
    const JsonValue::Array& nodes = json[identifier].Items();
    for (std::size_t i = 0; i < std::min(nodes.size(), std::size(target)); ++i) {
        Items::Target(target[i]).LoadFromJson(AsObject(nodes[i]));
    }
}

/// Loads the values whose keys both the dictionary and the file have.
template <class K, class V>
void PopulateObjectDictionary(const JsonValue& json, std::string_view identifier, Dictionary<K, V>& targetDict) {
    for (const JsonValue& entry : json[identifier].Items()) {
        if (V* value = targetDict.Find(JsonEntryKey<K>::Read(entry))) {
            Items::Target(*value).LoadFromJson(AsObject(entry, "value"));
        }
    }
}

template <class T>
void PopulateHashSet(const JsonValue& json, std::string_view identifier, HashSet<T>& target, bool clear = true) {
    if (clear) target.Clear();
    target.UnionWith(DeserializeArray<T>(json, identifier));
}

/// Overwrites the elements that both the array and the file have.
template <class Array>
void PopulateArray(const JsonValue& json, std::string_view identifier, Array& target) {
    const JsonValue::Array& nodes = json[identifier].Items();
    for (std::size_t i = 0; i < std::min(nodes.size(), std::size(target)); ++i) {
        target[i] = Transformer<Items::Of<Array>>::Read(nodes[i]);
    }
}

/// Appends the elements of an array node.
template <class T>
void Populate(const JsonValue& node, std::vector<T>& target) {
    for (const JsonValue& item : node.Items()) target.push_back(Transformer<T>::Read(item));
}

}  // namespace rz
