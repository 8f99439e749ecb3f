#include "scenes/kit/kit.h"
#include "session/slider_clicked.h"
#include "session/slider_drag.h"

namespace wex::kit {
namespace {

/// The track takes presses over this height, far more than it is drawn.
constexpr float kHeight = 88;
/// How far inside the track's ends the knob stops.
constexpr float kEndMargin = 20;

/// Stretches the coloured part of the track up to the knob. It starts before the knob does, and
/// tells it the track's length in the world, which is not known while the scene is being built.
class SliderFill : public platform::Component {
 public:
  explicit SliderFill(SceneObject& knob) : knob(knob) {}

  void OnStarted() override {
    const float reach = -Object().LocalPosition().x - kEndMargin;
    SliderDrag& drag = *knob->Get<SliderDrag>();
    drag.maximumPos = reach * Object().WorldScale().x;
    drag.miniumPos = -drag.maximumPos;
  }

  void FrameStep() override {
    Object().Get<platform::Widget>()->size.x =
        knob->LocalPosition().x - Object().LocalPosition().x + kEndMargin;
  }

 private:
  Ref<SceneObject> knob;
};

}  // namespace

SceneObject& AddSlider(SceneObject& parent, std::string name, Vec2 at, float width) {
  const float reach = width / 2 - kEndMargin;
  SceneObject& track =
      AddImage(parent, name + "Track", "Sprites/Kit/SliderTrack", at, {width, kHeight});
  SceneObject& fill =
      AddImage(track, "Fill", "Sprites/Kit/SliderFill", {-width / 2, 0}, {2 * kEndMargin, kHeight});
  SceneObject& knob = AddImage(track, std::move(name), "Sprites/Kit/SliderKnob", {-reach, 0});

  fill.Get<platform::Widget>()->pivot = {0, 0.5f};
  fill.Add<SliderFill>(knob);

  track.Get<platform::Image>()->takesPointer = true;
  track.Add<sliderClicked>().slider = knob;

  knob.Get<platform::Image>()->takesPointer = true;
  knob.Add<SliderDrag>();
  return knob;
}

}  // namespace wex::kit
