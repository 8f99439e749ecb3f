#pragma once

#include <functional>

#include "platform/math.h"
#include "platform/resources.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace platform {

class Collider;
class SceneObject;
struct Contact;

struct PointerEvent {
  Vec2 position;  ///< on the screen
};

/// A behaviour of a scene object. The engine calls the public virtual operations at the moments
/// that they are named for; an override must stay public.
class Component : public Tracked {
 public:
  /// Valid from `SceneObject::Add` on, so not in a constructor.
  SceneObject& Object() const { return *object; }

  /// A component that is not enabled takes no steps, and is not drawn, heard or touched.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, on an object that is switched on.
  bool Running() const { return running; }

  /// Runs `routine` at once up to its first wait. It ends when the object is switched off or
  /// destroyed; on an object that is off it does not start.
  TaskId StartRoutine(Routine routine);
  /// Calls `call` after `seconds` of game time, also when the object is off by then.
  TaskId CallLater(float seconds, std::function<void()> call);
  /// Ends one routine or delayed call, if it is still pending.
  void StopTask(TaskId task);
  /// Ends all routines and delayed calls of this component.
  void StopAllTasks();

  /// When the object is first switched on, within that call and after the fields are set.
  virtual void OnCreated() {}
  /// Whenever it begins, and ceases, to be `Running`.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  /// Once, before its first step.
  virtual void OnStarted() {}
  virtual void PhysicsStep() {}
  virtual void FrameStep() {}
  virtual void GuiPass() {}
  /// When it is destroyed, if it was ever created.
  virtual void OnRemoved() {}
  virtual void OnAppQuit() {}

  virtual void OnContactBegin(const Contact& /*contact*/) {}
  virtual void OnContactEnd(const Contact& /*contact*/) {}
  /// As the two above, when either collider is a trigger.
  virtual void OnOverlapBegin(Collider& /*other*/) {}
  virtual void OnOverlapEnd(Collider& /*other*/) {}

  // The pointer on the object (see `Renderer::takesPointer`). `OnDragged` comes on every frame
  // while it is held, `OnDrag` when it has moved.
  virtual void OnPressed() {}
  virtual void OnDragged() {}
  virtual void OnReleased() {}
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

  /// For the platform's own components: after the object or an ancestor has moved. It comes again
  /// only once the world transform has been read, and must not itself read it.
  virtual void OnMoved() {}
  /// For the platform's own components: after the object's physics layer has changed.
  virtual void OnLayerChanged() {}

 protected:
  /// Assigning a component copies the fields of its own class, and not its place in the scene.
  Component& operator=(const Component& /*other*/) { return *this; }  // NOLINT: copies nothing

 private:
  friend class SceneIndex;
  friend class SceneObject;
  friend class Scheduler;
  friend class World;

  /// Which per-frame operations its class overrides; the others are never called.
  struct Overrides {
    bool physicsStep = false;
    bool frameStep = false;
    bool guiPass = false;
    bool onMoved = false;
  };

  SceneObject* object = nullptr;
  std::uint64_t serial = 0;
  Overrides overrides;
  int pendingTasks = 0;
  bool enabled = true;
  bool running = false;
  bool created = false;
  bool started = false;
  bool dying = false;
};

}  // namespace platform
