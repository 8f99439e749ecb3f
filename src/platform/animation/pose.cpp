/*
 * Turns a clip's keys into values on scene objects. Binding finds the object of each track, and a
 * renderer or group where a colour or picture is keyed; applying then samples the kept tracks at
 * one time and writes the results. Bindings point into the clip's own track list, so the clip must
 * outlive them and its list must not change meanwhile.
 */
#include "platform/animation/pose.h"

#include "platform/log.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// Maps progress between two keys, 0 to 1, to the share of the change made so far. `Overshoot`
// passes 1 and comes back: at 0.5 it gives 1 + 0.25 * (2.7 * -0.5 + 1.7) = 1.0875. `Step` gives 0,
// which holds the earlier value until the next key's time.
float Eased(Ease ease, float t) {
  constexpr float kSpring = 1.7f;
  switch (ease) {
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::Overshoot:
      return 1 + (t - 1) * (t - 1) * ((kSpring + 1) * (t - 1) + kSpring);
    case Ease::Step:
      break;
  }
  return 0;
}

// Not `Lerp`, which would cut an overshoot short.
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) { return Lerp(a, b, t); }
// Switches and pictures have nothing in between, so the earlier key's value holds whatever the
// ease.
bool Mix(bool a, bool /*b*/, float /*t*/) { return a; }
SpritePtr Mix(const SpritePtr& a, const SpritePtr& /*b*/, float /*t*/) { return a; }

template <class Value>
Value Sample(const Clip::Track& track, float time) {
  const auto& keys = std::get<Keys<Value>>(track.keys);
  if (time < keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Passing over every key already reached leaves from.time <= time < keys[i].time, so the
    // division below never has a zero span, even where two keys share a time. With keys at 0, 0.5
    // and 1, time 0.75 lands between the last two with t = 0.5.
    if (time >= keys[i].time) continue;
    const auto& from = keys[i - 1];
    const float t = (time - from.time) / (keys[i].time - from.time);
    return Mix(from.value, keys[i].value, Eased(keys[i].ease, t));
  }
  return keys.back().value;
}

bool NeedsRenderer(Clip::Property property) {
  using enum Clip::Property;
  return property == Tint || property == Alpha || property == Picture;
}

}  // namespace

void Pose::Bind(const Clip& clip, SceneObject& root) {
  bindings.clear();
  for (const Clip::Track& track : clip.tracks) {
    Binding binding{.track = &track, .object = root.FindChild(track.path)};
    if (!binding.object) {
      throw Failure("the clip '" + clip.name + "' finds no '" + track.path + "' in " + root.Name());
    }
    if (NeedsRenderer(track.property)) {
      binding.renderer = binding.object->Get<Renderer>();
      if (!binding.renderer) binding.group = binding.object->Get<SortingGroup>();
    }
    if (std::visit([](const auto& keys) { return keys.size() == 1; }, track.keys)) {
      // One key gives the same value at any time, so `Pose::Apply` need not repeat it, and other
      // code may change the property afterwards without being overwritten by this track.
      binding.Apply(0);
    } else {
      bindings.push_back(binding);
    }
  }
}

void Pose::Apply(float time) const {
  for (const Binding& binding : bindings) binding.Apply(time);
}

void Pose::Binding::Apply(float time) const {
  SceneObject* target = object.Get();
  // A track whose object is gone is skipped, and the rest still apply.
  if (!target) return;
  switch (track->property) {
    case Clip::Property::Position:
      target->SetLocalPosition({Sample<Vec2>(*track, time), target->LocalPosition().z});
      break;
    case Clip::Property::Rotation:
      target->SetLocalRotation(Sample<float>(*track, time));
      break;
    case Clip::Property::Scale:
      target->SetLocalScale({Sample<Vec2>(*track, time), target->LocalScale().z});
      break;
    case Clip::Property::Tint:
      // This writes the whole colour, alpha included, so when both are applied an `Alpha` track on
      // the same object must come after the `Tint` track.
      Tint() = Sample<Color>(*track, time);
      break;
    case Clip::Property::Alpha:
      // An overshooting ease can carry the value past 1, hence the clamp.
      Tint().a = Clamp01(Sample<float>(*track, time));
      break;
    case Clip::Property::Picture:
      dynamic_cast<PictureRenderer&>(*renderer).sprite = Sample<SpritePtr>(*track, time);
      break;
    case Clip::Property::Switch:
      target->SetActive(Sample<bool>(*track, time));
      break;
  }
}

}  // namespace platform
