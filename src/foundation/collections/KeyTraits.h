#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace rz {

/// Mixes a hash so that its low bits depend on all of it: pointers and small numbers hash to themselves.
constexpr std::size_t SpreadHash(std::uint64_t hash) {
    return (hash * 0x9E3779B97F4A7C15) >> 32;
}

constexpr std::size_t CombineHashes(std::size_t first, std::size_t second) {
    return first * 1000003 + second;
}

/// How the keyed containers treat a key type. A key has `==`, and either a member `GetHashCode()` or a `std::hash`;
/// pairs of keys are keys too. Texts are looked up by view, so that a lookup allocates nothing.
template <class K>
struct KeyTraits {
    using View = std::conditional_t<std::same_as<K, std::string>, std::string_view, const K&>;

    static std::size_t Hash(View key) {
        if constexpr (std::is_enum_v<K>) {
            return static_cast<std::size_t>(key);
        } else if constexpr (requires { key.GetHashCode(); }) {
            return static_cast<std::size_t>(key.GetHashCode());
        } else if constexpr (requires { key.second; }) {
            return CombineHashes(KeyTraits<typename K::first_type>::Hash(key.first),
                                 KeyTraits<typename K::second_type>::Hash(key.second));
        } else {
            return std::hash<std::remove_cvref_t<View>>{}(key);
        }
    }

    /// The key as an error message shows it.
    static std::string Describe(View key) {
        if constexpr (std::same_as<K, std::string>) {
            return std::string(key);
        } else if constexpr (std::is_enum_v<K> || std::integral<K>) {
            return std::to_string(static_cast<std::int64_t>(key));
        } else {
            return "?";
        }
    }
};

[[noreturn]] void ThrowKeyNotFound(std::string_view key);
[[noreturn]] void ThrowRepeatedKey(std::string_view key);

}  // namespace rz
