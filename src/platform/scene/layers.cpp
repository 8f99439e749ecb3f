/*
 * Numbers the layers by their place in one list of names, which grows when a new name is asked
 * for.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <deque>

#include "platform/log.h"

namespace platform {
namespace {

// A deque, since growing at its end leaves the references that `LayerName` gave out valid.
std::deque<std::string>& Names() {
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

int LayerNamed(std::string_view name) {
  auto& names = Names();
  const auto layer = static_cast<int>(std::ranges::find(names, name) - names.begin());
  // Only an unknown name gets here, when all 32 bits of a mask are taken.
  if (layer == kLayerCount) throw Failure("there are too many physics layers");
  if (layer == std::ssize(names)) names.emplace_back(name);
  return layer;
}

const std::string& LayerName(int layer) { return Names().at(layer); }

}  // namespace platform
