#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/EnumOperations.h"
#include "foundation/collections/Dictionary.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/math/Randomness.h"
#include "foundation/text/DisplayText.h"
#include "platform/base/Handle.h"

// The shared functions. The headers above hold the arithmetic, the walks over enumerations, the random draws and the
// display formats; the rest is here.
namespace rz::Helper {

/// start, start + 1, ... up to but without stop; throws when stop lies below start.
std::vector<int> GenerateRange(int start, int stop);

template <class T>
std::vector<T> GenerateArray(int size, const T& defaultValue = T{}) {
    return std::vector<T>(static_cast<std::size_t>(size), defaultValue);
}

template <class K, class V>
V GetValueOrDefault(const Dictionary<K, V>& dict, const std::type_identity_t<K>& key,
                    std::type_identity_t<V> defaultValue = V{}) {
    return dict.GetValueOrDefault(key, std::move(defaultValue));
}

/// `values[i]`, or the default outside the array.
template <class Array>
Items::Of<Array> MapToArray(int i, const Array& values) {
    return ItemOrDefault(values, i);
}

template <Items::Indexed Array>
bool IsInRange(const Array& array, int i) {
    return HasIndex(array, i);
}

std::vector<std::string> Concat(std::vector<std::string> x, const std::vector<std::string>& y = {});

template <class Callback>
void ForRange(int endIndex, Callback callback, int startIndex = 0) {
    for (int i = startIndex; i < endIndex; ++i) callback(i);
}

/// The object, unless it is null or has been destroyed.
template <class T>
T* EngineNullCoalesce(T* object, std::type_identity_t<T>* defaultValue) {
    if constexpr (requires { object->IsAlive(); }) {
        if (object && !object->IsAlive()) return defaultValue;
    }
    return object ? object : defaultValue;
}

/// The name of the object's own class, in lower case and without its namespace.
const std::string& ClassToLowercaseClassname(const std::type_info& type);
template <class T>
const std::string& ClassToLowercaseClassname(const T& value) {
    return ClassToLowercaseClassname(typeid(value));
}

/// Pieces of `n` characters, the last one shorter; throws for an empty text or a size below 1.
std::vector<std::string> Chunks(std::string_view text, int n);

/// Restarts the stopwatch, and logs the message unless it is empty.
void StartMeasurement(std::string_view message = {});
/// Logs the time since the last restart with the message, unless that is empty, and restarts the stopwatch.
void Measure(std::string_view message);

/// Shows a folder in the device's file manager.
void OpenExplorer(std::string_view path);

}  // namespace rz::Helper
