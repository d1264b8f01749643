#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/IJsonSerializableObject.h"
#include "platform/json/JsonValue.h"
#include "platform/system/Files.h"
#include "platform/system/Task.h"

// Whole documents: one JSON object, written in UTF-8. A file is read in the encoding that its byte-order mark names,
// since an editor may have kept it in UTF-16.
namespace rz {

/// The direct write, without a byte-order mark. The document is complete before the file is touched; any failure
/// throws.
void WriteToTextFile(const IJsonSerializableObject& value, const FilePath& filename, bool indented = false);

/// The first half of the staged write: one consistent snapshot, with a byte-order mark. A failure is logged and
/// gives none.
std::optional<std::string> SerializeToMemoryStream(const IJsonSerializableObject& value, bool indented = false);

/// The background half of a staged write.
class [[nodiscard]] FileWriteTask {
public:
    explicit FileWriteTask(Task<void> task) : task(std::move(task)) {}

    bool IsCompleted() const { return task.IsCompleted(); }
    void Wait() const { task.Wait(); }
    RoutineWait Completion() const { return task.Completion(); }
    /// Waits, and tells whether the file is whole and on the disk. A failure is logged here, because only the main
    /// thread's log reaches the player. Once only.
    bool TakeResult();
    /// After a failed `TakeResult`: the disk was full or refused writing. That is logged as an error only, so that the
    /// game can tell the player and go on.
    [[nodiscard]] bool HasRunOutOfRoom() const { return ranOutOfRoom; }

private:
    Task<void> task;
    bool ranOutOfRoom = false;
};

/// A write that fails leaves no partial file, and without a buffer the file is not touched.
FileWriteTask WriteToTextFileAsync(std::optional<std::string> memoryStream, const FilePath& filename);

/// A text without a value, or with only null, is an empty object. Anything else that is no object throws.
JsonValue LoadFromText(std::string_view json);
JsonValue LoadFromTextFile(const FilePath& filename);
/// Reads and parses on a worker; the task's result throws what the load threw. The next staged write makes room for a
/// document as long as this one.
Task<JsonValue> LoadFromTextFileAsync(const FilePath& filename);

void SaveToTextFile(const JsonValue& value, const FilePath& filename, bool indented = false);

}  // namespace rz
