#include <simdjson.h>

#include "platform/base/Error.h"
#include "platform/json/JsonValue.h"

namespace rz {
namespace {

namespace ondemand = simdjson::ondemand;

void Check(simdjson::error_code status) {
    if (status != simdjson::SUCCESS) throw Error("Malformed JSON: {}", simdjson::error_message(status));
}

/// Takes a result apart, or throws its error.
template <class T>
T Take(simdjson::simdjson_result<T>&& result) {
    T value;
    Check(std::move(result).get(value));
    return value;
}

template <class Source>
JsonValue ToTree(Source& source, int depth);

JsonValue ToArray(ondemand::array source, int depth) {
    JsonValue::Array items;
    for (auto item : source) {
        ondemand::value value = Take(std::move(item));
        items.push_back(ToTree(value, depth));
    }
    return JsonValue(std::move(items));
}

JsonValue ToObject(ondemand::object source, int depth) {
    JsonValue::Object members;
    for (auto entry : source) {
        ondemand::field field = Take(std::move(entry));
        // The unescaped name lives in the parser's buffer only until the next text is read.
        std::string name(Take(field.unescaped_key()));
        ondemand::value value = field.value();
        members.emplace_back(std::move(name), ToTree(value, depth));
    }
    return JsonValue(std::move(members));
}

/// The whole document is read in one pass, as a tree, so every part of it is checked; what would not parse throws.
template <class Source>
JsonValue ToTree(Source& source, int depth) {
    using Kind = ondemand::json_type;
    switch (Take(source.type())) {
        case Kind::array:
            if (depth >= JsonValue::MAX_DEPTH) Check(simdjson::DEPTH_ERROR);
            return ToArray(Take(source.get_array()), depth + 1);
        case Kind::object:
            if (depth >= JsonValue::MAX_DEPTH) Check(simdjson::DEPTH_ERROR);
            return ToObject(Take(source.get_object()), depth + 1);
        case Kind::number:
            switch (Take(source.get_number_type())) {
                case ondemand::number_type::signed_integer: return JsonValue(Take(source.get_int64()));
                case ondemand::number_type::unsigned_integer:
                    return JsonValue(static_cast<double>(Take(source.get_uint64())));
                default: return JsonValue(Take(source.get_double()));
            }
        case Kind::string: return JsonValue(std::string(Take(source.get_string())));
        case Kind::boolean: return JsonValue(Take(source.get_bool()));
        default:
            if (!Take(source.is_null())) Check(simdjson::INCORRECT_TYPE);
            return {};
    }
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    // Reading on demand keeps no tape of the whole document beside the tree that is built from it.
    ondemand::parser parser;
    Check(parser.allocate(text.size(), MAX_DEPTH));
    const simdjson::padded_string padded(text);
    ondemand::document document = Take(parser.iterate(padded));
    JsonValue tree = ToTree(document, 0);
    // Past the end of the document there is no location.
    if (document.current_location().error() == simdjson::SUCCESS) Check(simdjson::TRAILING_CONTENT);
    return tree;
}

}  // namespace rz
