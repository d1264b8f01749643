#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

/// Integers and texts that belong to the device, not to a saved game. Changes are written when the frame ends.
namespace rz::Preferences {

/// Forgets everything and reads the file, which need not exist. With an empty path nothing is ever written.
void Open(const std::filesystem::path& file);

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// Writes the changes now. A failure is logged as a plain error and tried again at the next change or call.
bool Save();
/// Writes the file now, changed or not, to learn whether it can be written; false, and logged, if not.
bool Rewrite();
/// Whether the latest write failed.
bool HasFailedToSave();
/// Why the latest write failed, as the disk said; none when it did not fail.
std::exception_ptr SaveFailure();
/// `Save`, if anything has changed since it was last called.
void SaveChanges();

}  // namespace rz::Preferences
