#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/animation/clip.h"
#include "scenes/figures/figures.h"
#include "services/direction.h"

/// How figures are put together from cut-outs, and how their movements become clips.
namespace wex::figures {

/// The drawn views. Those from the side look to the right, and are mirrored for the left.
enum class View { Front, FrontSide, Side, BackSide, Back };
View ViewOf(Direction direction);
bool LooksLeft(Direction direction);
/// The picture of a part in a view, such as "HeadSide".
std::string InView(std::string_view part, View view);

/// One figure's pictures, in one of the sizes in which they are rasterised.
struct Cutouts {
  std::string folder;
  /// The drawing's units to one unit of the world.
  float unit = 36;
};

/// Where a cut-out is, in the drawing's units from the point between the feet.
struct Part {
  /// In the figure's folder. Without one the part is not shown.
  std::string picture;
  Vec2 at;
  float angle = 0;
  Vec2 scale{1, 1};
};
inline constexpr Vec2 kFlipped{-1, 1};

/// A figure at one moment. `armLeft` is behind the body and `armRight` before it.
struct Stance {
  Part legLeft, legRight, armLeft, body, head, armRight;
  Vec2 shadow{1, 1};
  float opacity = 1;

  /// Tips all above the hips anticlockwise about them.
  Stance& Lean(float degrees);
  /// Moves all above the hips.
  Stance& Bob(Vec2 offset);
  /// Moves the whole figure off the ground.
  Stance& Lift(float height);
};

/// A stance for each moment of a clip, from 0 to 1.
using Movement = std::function<Stance(float)>;
/// Swings between -1 and 1 once as `turns` rises by 1.
float Swing(float turns);

/// Samples a movement `samples` times. What holds still costs nothing while the clip plays.
platform::Clip Record(std::string name, float length, int samples, const Cutouts& cutouts,
                      bool mirrored, const Movement& movement);

/// Gives `figure` its sorting group and its seven parts.
Rig Assemble(SceneObject& figure);
/// Gives an assembled figure its animator, and has it strike the first stance.
void Animate(SceneObject& figure, platform::ControllerPtr controller);

}  // namespace wex::figures
