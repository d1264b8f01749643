#pragma once

namespace rz {

class JsonValue;
class JsonWriter;

/// An object whose state lives on in the save file.
class IJsonSerializableObject {
public:
    virtual ~IJsonSerializableObject() = default;

    /// Writes the members into a JSON object that the caller has opened and will close.
    virtual void WriteAsJson(JsonWriter& writer) const = 0;
    /// Restores the state on top of the constructed defaults. A document that does not fit throws.
    virtual void LoadFromJson(const JsonValue& json) = 0;
};

}  // namespace rz
