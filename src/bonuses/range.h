#pragma once

#include <string>

#include "bonuses/bonus_action_base.h"

namespace wex {

/// The reticle that shows how far an aimed bonus reaches. Its pictures are one unit across.
class Range : public BonusActionBase {
 public:
  SpritePtr rangeImage1, rangeImage2, rangeImage3;

  void OnStarted() override;
  void FrameStep() override;
  void AudioFinished() override;
  /// Waits for its clip to end first.
  void DestroySceneObject();

  Vec3 GetPosition() const { return Object().Position(); }
  void SetPosition(Vec3 position) { Object().SetPosition(position); }
  void SetOpacity(float alpha);
  /// Its whole width: it reaches half as far.
  float GetRangeRadius() const { return rangeRadius; }
  void SetRangeRadius(float width);
  /// "Range" is a circle and "RangeSquare" a square.
  void SetSpriteName(std::string name) { spriteName = std::move(name); }
  /// Held between 1 and 3.
  void SetRangeImageNo(int number);
  void ChangeRangeImage(int step);
  bool InsideRange(Vec3 position) const;

 private:
  platform::Routine CheckPlaying(float clipLength);

  float rangeRadius = 1;
  float opacity = 1;
  std::string spriteName = "Range";
  int currentRangeNo = 0;
};

}  // namespace wex
