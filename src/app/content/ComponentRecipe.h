#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "app/content/FieldReader.h"

/// Reads the member of the recipe's component from the key of the same name, and gives the value.
#define RZ_SET(fields, recipe, member) \
    (recipe).Read((fields), #member, &std::remove_reference_t<decltype(recipe)>::Target::member)

namespace rz {

/// The authored values of one component, parsed once and given to every instance.
template <class T>
class ComponentRecipe {
public:
    using Target = T;

    template <class Value, class Owner>
    void Set(Value Owner::*member, Value value) {
        Setters.push_back([member, value = std::move(value)](T& component) { component.*member = value; });
    }

    /// The authored value, or nothing when the component is to keep its default.
    template <class Value, class Owner>
    std::optional<Value> Read(FieldReader& fields, std::string_view key, Value Owner::*member) {
        Value value{};
        if (!fields.Read(key, value)) return std::nullopt;
        Set(member, value);
        return value;
    }

    void Apply(T& component) const {
        for (const auto& setter : Setters) setter(component);
    }

private:
    std::vector<std::function<void(T&)>> Setters;
};

}  // namespace rz
