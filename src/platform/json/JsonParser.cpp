#include <simdjson.h>

#include "platform/base/Error.h"
#include "platform/json/JsonValue.h"

namespace rz {
namespace {

JsonValue ToTree(simdjson::dom::element element);

JsonValue ToArray(simdjson::dom::array source) {
    JsonValue::Array items;
    items.reserve(source.size());
    for (const simdjson::dom::element item : source) items.push_back(ToTree(item));
    return JsonValue(std::move(items));
}

JsonValue ToObject(simdjson::dom::object source) {
    JsonValue::Object members;
    members.reserve(source.size());
    for (const auto [name, value] : source) members.emplace_back(name, ToTree(value));
    return JsonValue(std::move(members));
}

JsonValue ToTree(simdjson::dom::element element) {
    using Kind = simdjson::dom::element_type;
    switch (element.type()) {
        case Kind::ARRAY: return ToArray(element.get_array().value_unsafe());
        case Kind::OBJECT: return ToObject(element.get_object().value_unsafe());
        case Kind::INT64: return JsonValue(element.get_int64().value_unsafe());
        case Kind::UINT64:
        case Kind::DOUBLE: return JsonValue(element.get_double().value_unsafe());
        case Kind::STRING: return JsonValue(std::string(element.get_string().value_unsafe()));
        case Kind::BOOL: return JsonValue(element.get_bool().value_unsafe());
        default: return {};
    }
}

void Check(simdjson::error_code status) {
    if (status != simdjson::SUCCESS) throw Error("Malformed JSON: {}", simdjson::error_message(status));
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    simdjson::dom::parser parser;
    Check(parser.allocate(text.size(), MAX_DEPTH));
    const simdjson::padded_string padded(text);
    simdjson::dom::element root;
    Check(parser.parse(padded).get(root));
    return ToTree(root);
}

}  // namespace rz
