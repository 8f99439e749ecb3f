#pragma once

#include <string>

namespace platform {

/// The built data: `data` beside the program, or else `../share/<name>`. Throws a `Failure` that
/// says where it looked.
std::string FindResourceFolder(const std::string& name);
/// `$XDG_DATA_HOME/<name>`.
std::string FindSaveFolder(const std::string& name);
/// The user's pictures folder.
std::string FindGalleryFolder();

}  // namespace platform
