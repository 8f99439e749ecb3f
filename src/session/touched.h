#pragma once

#include "platform/scene/component.h"

namespace wex {

/// Marks an object, and does nothing.
class touched : public platform::Component {};

}  // namespace wex
