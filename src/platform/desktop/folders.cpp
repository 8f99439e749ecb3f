/*
 * Works out where the game's data, its saves and the user's pictures live, from the program's own
 * place, the environment and the desktop's settings. Only the data folder is checked for, and its
 * absence throws; the other paths are returned without a look at the disk and may not exist yet.
 */
#include "platform/desktop/folders.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A variable that is not set, or is not an absolute path, does not count.
fs::path FolderFromVariable(const char* variable, const fs::path& otherwise) {
  const char* value = SDL_getenv(variable);
  return value && value[0] == '/' ? value : otherwise;
}

fs::path Home() {
  // A user id without an entry gives null, and then the current folder stands in.
  const passwd* user = getpwuid(getuid());
  return FolderFromVariable("HOME", user ? user->pw_dir : ".");
}

fs::path ProgramFolder() {
  // SDL allocates this string, so it has to go back through `SDL_free`.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
  return folder ? folder.get() : ".";
}

}  // namespace

std::string FindResourceFolder(const std::string& name) {
  const fs::path beside = ProgramFolder() / "data";
  // Normalising works on the text alone: `/usr/bin/../share/name` becomes `/usr/share/name`, which
  // also reads better in the message below.
  const fs::path installed = (ProgramFolder() / "../share" / name).lexically_normal();
  for (const fs::path& folder : {beside, installed}) {
    // With an error code, a folder that cannot be examined counts as missing instead of throwing,
    // so the next one is still tried.
    std::error_code unreadable;
    if (fs::exists(folder / "sprites.tsv", unreadable)) return folder;
  }
  throw Failure("Cannot find the game's data: looked in " + beside.string() + " and " +
                installed.string());
}

std::string FindSaveFolder(const std::string& name) {
  return FolderFromVariable("XDG_DATA_HOME", Home() / ".local/share") / name;
}

std::string FindGalleryFolder() {
  constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kInHome = "$HOME/";
  std::ifstream settings(FolderFromVariable("XDG_CONFIG_HOME", Home() / ".config") /
                         "user-dirs.dirs");
  for (std::string line; getline(settings, line);) {
    if (!line.starts_with(kSetting)) continue;
    const std::string rest = line.substr(kSetting.size());
    // Cuts at the closing quote: `$HOME/Art"` becomes `$HOME/Art`, which the next line turns into
    // `Art` in the home folder. A value that is neither of that form nor absolute is passed over.
    std::string folder = rest.substr(0, rest.rfind('"'));
    if (folder.starts_with(kInHome)) return Home() / folder.substr(kInHome.size());
    if (folder.starts_with('/')) return folder;
  }
  return Home() / "Pictures";
}

}  // namespace platform
