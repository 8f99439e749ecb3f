#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A resource's path is that of its source under assets/, without the ending. Each kind has its
// loader beside its class; all give none, and a line "Missing resource", when there is no such one.
class AnimationController;
class Font;
class Sprite;
class Texture;
struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
using ControllerPtr = std::shared_ptr<const AnimationController>;
using FontPtr = std::shared_ptr<const Font>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

std::optional<std::string> LoadText(std::string_view path);

/// Where the file `name` (with its ending) of the built data lies.
std::string ResourceFile(std::string_view name);
void LogMissingResource(std::string_view path);

}  // namespace platform
