#pragma once

#include "platform/log.h"
#include "platform/scene/component.h"

namespace wex {

/// A developer's marker, which only logs when it starts. The timings are in bench/.
class TimerTests : public platform::Component {
 public:
  void OnStarted() override { platform::Log("TimerTests::Start"); }
};

}  // namespace wex
