#pragma once

#include "platform/scene/component.h"

namespace platform {

/// The screen as the game sees it, whatever the window's size.
int ScreenWidth();
int ScreenHeight();
Vec2 ScreenSize();
Rect WholeScreen();

/// An orthographic view, centred on its object. What lies behind it (a smaller z) is not drawn.
class Camera : public Component {
 public:
  explicit Camera(float orthographicSize = 5) : orthographicSize(orthographicSize) {}

  /// Half the visible height in world units.
  float orthographicSize;
  Color background{0, 0, 0, 1};

  /// The first camera that is switched on; the scene is drawn through it.
  static Ref<Camera> Main();

  /// Width over height.
  float Aspect() const;
  /// What it sees of the world.
  Rect View() const;
  Vec2 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const;

  void OnShown() override;
};

/// Draws the scene and the last GUI pass through the real renderer, at the screen's size.
TexturePtr CaptureScreen();

}  // namespace platform
