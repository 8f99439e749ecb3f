#pragma once

#include "bonuses/bonus_action_base.h"

namespace wex {

/// An effect object that lasts as long as its clip, or until the round is over.
class SimpleEffect : public BonusActionBase {
 public:
  void OnStarted() override { PlayClipToItsEnd(); }
  void FrameStep() override { EndOutsidePlay(); }
  void AudioFinished() override;
  void DestroySceneObject();
};

class Health : public SimpleEffect {};

class Syringe : public SimpleEffect {};

/// Pays a bag of coins, at once and for good.
class Money : public SimpleEffect {
 public:
  int minWorthOfCoinBag = 5;
  int maxWorthOfCoinBag = 10;
  /// What it has paid.
  int WorthOfCoinBag = 0;

  void OnStarted() override;
};

}  // namespace wex
