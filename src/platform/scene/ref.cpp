#include "platform/scene/ref.h"

#include <deque>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

struct Slots {
  std::deque<std::uint64_t> generations;
  std::vector<std::uint64_t*> free;
};

/// Never destroyed: a handle in a static field may be read at any time.
Slots& AllSlots() {
  static auto* const slots = new Slots;
  return *slots;
}

std::uint64_t* TakeSlot() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) return &slots.generations.emplace_back();
  std::uint64_t* slot = slots.free.back();
  slots.free.pop_back();
  return slot;
}

}  // namespace

Tracked::Tracked() : slot(TakeSlot()), generation(*slot) {}

Tracked::~Tracked() { Retire(); }

void Tracked::Retire() {
  if (Destroyed()) return;
  ++*slot;
  AllSlots().free.push_back(slot);
}

void ThrowNoneRef() { throw Failure("a handle that is none was used"); }

}  // namespace platform
