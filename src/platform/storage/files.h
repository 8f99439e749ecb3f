#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Where the file `name` of the save folder lies.
std::string SaveFilePath(std::string_view name);

bool FileExists(const std::string& path);
/// None when there is no such file, or it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// Replaces the file whole or not at all, and makes its folder. Throws a `Failure` when it cannot.
void WriteFile(const std::string& path, std::string_view bytes);
/// False when there is no such file. Throws a `Failure` when there is one and it stays.
bool RemoveFile(const std::string& path);
/// Removes the drafts that `WriteFile` left, in the folder and the folders in it, for processes
/// that are gone, as after a crash during a write.
void SweepDrafts(const std::string& folder);

}  // namespace platform
