#include "foundation/json/JsonFiles.h"

#include <atomic>

#include "foundation/json/JsonMembers.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/system/Disk.h"
#include "platform/system/Log.h"

namespace rz {
namespace {

/// A save is about as long as the one before it, or as the document it was loaded from; room for that and a little
/// more spares regrowing the text, which for a while holds the old text and the new one twice as large.
std::atomic<std::size_t> lastLength = 0;

std::string Serialize(const IJsonSerializableObject& value, bool indented, std::string_view preamble = {}) {
    const std::size_t previous = lastLength.load(std::memory_order_relaxed);
    JsonWriter writer(indented, preamble, previous + previous / 16);
    WriteObject(writer, value);
    std::string document = writer.Finish();
    lastLength.store(document.size(), std::memory_order_relaxed);
    return document;
}

/// A partial backup would be listed, and could be restored over a sound save.
void WriteWholeOrNothing(const FilePath& filename, std::string_view bytes) {
    try {
        Files::Write(filename, bytes);
    } catch (const std::exception&) {
        if (Files::Exists(filename)) Files::Delete(filename);
        throw;
    }
}

}  // namespace

void WriteToTextFile(const IJsonSerializableObject& value, const FilePath& filename, bool indented) {
    Files::Write(filename, Serialize(value, indented));
}

std::optional<std::string> SerializeToMemoryStream(const IJsonSerializableObject& value, bool indented) {
    try {
        return Serialize(value, indented, Utf8::BYTE_ORDER_MARK);
    } catch (const std::exception& failure) {
        Log::Error("Error in SerializeToMemoryStream!");
        Log::Exception(failure);
        return std::nullopt;
    }
}

FileWriteTask WriteToTextFileAsync(std::optional<std::string> memoryStream, const FilePath& filename) {
    return FileWriteTask(Task<void>([bytes = std::move(memoryStream), filename] {
        if (!bytes) throw Error("There is nothing to write to {}", filename.filename().string());
        WriteWholeOrNothing(filename, *bytes);
    }));
}

bool FileWriteTask::TakeResult() {
    try {
        task.TakeResult();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Error in WriteToTextFileAsync!");
        ranOutOfRoom = IsNoRoomToWrite(failure);
        ranOutOfRoom ? Log::Error(failure.what()) : Log::Exception(failure);
        return false;
    }
}

JsonValue LoadFromText(std::string_view json) {
    json = Trim(Utf8::WithoutByteOrderMark(json));
    JsonValue document = json.empty() ? JsonValue() : JsonValue::Parse(json);
    if (document.IsNull()) return JsonValue::EmptyObject();
    if (!document.IsObject()) throw Error("The JSON document is not an object");
    return document;
}

JsonValue LoadFromTextFile(const FilePath& filename) {
    return LoadFromText(Files::ReadText(filename));
}

Task<JsonValue> LoadFromTextFileAsync(const FilePath& filename) {
    return Task<JsonValue>([filename] {
        const std::string text = Files::ReadText(filename);
        lastLength.store(text.size(), std::memory_order_relaxed);
        return LoadFromText(text);
    });
}

void SaveToTextFile(const JsonValue& value, const FilePath& filename, bool indented) {
    JsonWriter writer(indented);
    writer.WriteValue(value);
    Files::Write(filename, writer.Finish());
}

}  // namespace rz
