/*
 * Chained calls fill in a clip: each returns the same clip, so a whole animation can be written as
 * one expression. The keyed calls share one template, where the key type settles which alternative
 * the variant holds and the property tag says how it is applied later. Nothing is sorted or
 * checked here, so keys have to arrive in order of time.
 */
#include "platform/animation/clip.h"

namespace platform {
namespace {

template <class Value>
Clip& AddTrack(Clip& clip, std::string path, Clip::Property property, Keys<Value> keys) {
  // A track without keys is dropped, since sampling reads its first and last key without asking
  // whether there are any.
  if (!keys.empty()) clip.tracks.push_back({std::move(path), property, std::move(keys)});
  return clip;
}

}  // namespace

Clip& Clip::Looping() {
  loop = true;
  return *this;
}

Clip& Clip::Position(std::string path, Keys<Vec2> keys) {
  return AddTrack(*this, std::move(path), Property::Position, std::move(keys));
}

Clip& Clip::Rotation(std::string path, Keys<float> keys) {
  return AddTrack(*this, std::move(path), Property::Rotation, std::move(keys));
}

Clip& Clip::Scale(std::string path, Keys<Vec2> keys) {
  return AddTrack(*this, std::move(path), Property::Scale, std::move(keys));
}

Clip& Clip::Tint(std::string path, Keys<Color> keys) {
  return AddTrack(*this, std::move(path), Property::Tint, std::move(keys));
}

Clip& Clip::Alpha(std::string path, Keys<float> keys) {
  return AddTrack(*this, std::move(path), Property::Alpha, std::move(keys));
}

Clip& Clip::Picture(std::string path, Keys<SpritePtr> keys) {
  return AddTrack(*this, std::move(path), Property::Picture, std::move(keys));
}

Clip& Clip::Switch(std::string path, Keys<bool> keys) {
  return AddTrack(*this, std::move(path), Property::Switch, std::move(keys));
}

Clip& Clip::Event(float time, std::string eventName, std::string argument) {
  events.push_back({time, std::move(eventName), std::move(argument)});
  return *this;
}

}  // namespace platform
