/*
 * Holds all preferences as texts in one map and writes that whole map to one file. The setters
 * change the map and raise two flags, and the file is touched only by `Save`, which `Rewrite` and
 * `SaveChanges` go through. `Open` names the file; until it has, the path is empty, and saving
 * succeeds without writing.
 */
#include "platform/system/Preferences.h"

#include <map>

#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

// The file holds one "key=value" a line; a backslash escapes itself and, as "\n", a line break.
namespace rz::Preferences {
namespace {

std::map<std::string, std::string, std::less<>> values;
FilePath storeFile;
// Cleared by each `Save`, even one that fails, so `SaveChanges` does not retry a failing disk
// every time. `isUnsaved` stays set until a write succeeds.
bool hasChanged = false;
bool isUnsaved = false;
bool hasFailedToSave = false;
std::exception_ptr saveFailure;

std::string Escape(std::string_view value) {
    std::string line;
    for (const char c : value) line += c == '\n' ? "\\n" : c == '\\' ? "\\\\" : std::string(1, c);
    return line;
}

std::string Unescape(std::string_view line) {
    std::string value;
    for (size_t i = 0; i < line.size(); ++i) {
        // A backslash that ends the line has nothing to escape and is kept. Two backslashes and an
        // n give one backslash and an n, not a line break.
        const bool isEscape = line[i] == '\\' && i + 1 < line.size();
        if (isEscape) ++i;
        value += isEscape && line[i] == 'n' ? '\n' : line[i];
    }
    return value;
}

}  // namespace

void Open(const FilePath& file) {
    values.clear();
    storeFile = file;
    hasChanged = isUnsaved = hasFailedToSave = false;
    saveFailure = nullptr;
    if (!Files::Exists(file)) return;
    const std::string text = Files::Read(file);
    for (const std::string_view line : Split(text, '\n')) {
        const size_t equals = line.find('=');
        // The first "=" splits the line, so a value may contain more of them, but a key may not.
        // If a key occurs twice, the first line wins.
        if (equals != std::string_view::npos) values.emplace(line.substr(0, equals), Unescape(line.substr(equals + 1)));
    }
}

bool Has(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    return ParseNumber<int>(GetString(key)).value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SetString(std::string_view key, std::string_view value) {
    // `Has` is needed because a missing key also reads as empty: storing an empty text under a new
    // key is a change.
    if (Has(key) && GetString(key) == value) return;
    values.insert_or_assign(std::string(key), std::string(value));
    hasChanged = isUnsaved = true;
}

void Remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) hasChanged = isUnsaved = true;
}

bool Save() {
    hasChanged = false;
    if (!isUnsaved || storeFile.empty()) return true;
    std::string text;
    for (const auto& [key, value] : values) text += key + "=" + Escape(value) + "\n";
    saveFailure = nullptr;
    try {
        Files::Replace(storeFile, text);
        isUnsaved = false;
    } catch (const Error& failure) {
        Log::Error(failure.what());
        saveFailure = std::current_exception();
    }
    hasFailedToSave = isUnsaved;
    return !isUnsaved;
}

bool Rewrite() {
    if (storeFile.empty()) return true;
    // Without this `Save` would return early when nothing has changed, and the disk would not be
    // tried.
    isUnsaved = true;
    return Save();
}

bool HasFailedToSave() {
    return hasFailedToSave;
}

std::exception_ptr SaveFailure() {
    return hasFailedToSave ? saveFailure : nullptr;
}

void SaveChanges() {
    if (hasChanged) Save();
}

}  // namespace rz::Preferences
