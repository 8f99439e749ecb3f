/*
 * Finds which fixtures overlap without making contacts for them. Each update recomputes the
 * bounds, sorts them by left edge and marks in bit words the pairs whose bounds overlap. Then it
 * compares those words with the last update's, and tests closely only the pairs whose answer may
 * have changed. A member keeps its index for as long as it is there, because the bit positions
 * stand for it; a removed one leaves a vacancy for a later one. Working out the points of a touch
 * uses none of this state.
 */
#include "platform/physics/touches.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace platform {
namespace {

bool IsRound(const b2Fixture* fixture) { return fixture->GetType() == b2Shape::e_circle; }
const b2CircleShape* CircleOf(const b2Fixture* fixture) {
  return static_cast<const b2CircleShape*>(fixture->GetShape());
}
const b2PolygonShape* BoxOf(const b2Fixture* fixture) {
  return static_cast<const b2PolygonShape*>(fixture->GetShape());
}
const b2Transform& PlaceOf(const b2Fixture* fixture) { return fixture->GetBody()->GetTransform(); }
bool IsUprightBox(const b2Fixture* fixture) {
  // The first normal of an upright box points straight up or down, so its x is exactly 0.
  return !IsRound(fixture) && BoxOf(fixture)->m_normals[0].x == 0;
}

/// For two whose bounds overlap. As with blocking, one of them must be free to move.
bool Meet(const b2Fixture* a, const b2Fixture* b) {
  const auto moves = [](const b2Fixture* each) {
    return each->GetBody()->GetType() == b2_dynamicBody;
  };
  if (a->GetBody() == b->GetBody() || !(moves(a) || moves(b))) return false;
  // Two upright boxes fill their bounds, so the overlap of the bounds is already the answer. A
  // circle leaves the corners of its bounds empty, so any pair with one needs the exact test.
  return (IsUprightBox(a) && IsUprightBox(b)) ||
         b2TestOverlap(a->GetShape(), 0, b->GetShape(), 0, PlaceOf(a), PlaceOf(b));
}

}  // namespace

void Touches::Add(b2Fixture* fixture) {
  // A search for null finds the first vacant place.
  const auto index = static_cast<unsigned>(std::ranges::find(members, nullptr, &Member::fixture) -
                                           members.begin());
  // With no vacancy, room grows by a whole word. When 64 places are full, `index` is 64, the
  // members grow to 128, and each gets a second word of marks.
  if (index == members.size()) {
    irregular.push_back(0);
    members.resize(irregular.size() * kWordBits);
    for (Member& member : members) member.neighbours.resize(irregular.size());
  }
  members[index].fixture = fixture;
  // The bounds are still unset and the order is broken; `Sweep` mends both before it reads them.
  extents.push_back({.member = index});
}

void Touches::Remove(b2Fixture* fixture) {
  // The fixture must have been added before, as the index is used as found.
  const auto index = static_cast<unsigned>(std::ranges::find(members, fixture, &Member::fixture) -
                                           members.begin());
  members[index].fixture = nullptr;
  std::ranges::fill(members[index].neighbours, Neighbours{});
  // The place will be given out again. A `touching` bit left here would pass to the next fixture
  // in it, whose first touch would then go unannounced. `near` is already 0, since `Settle`
  // empties it.
  for (Member& member : members) {
    Neighbours& marks = member.neighbours[index / kWordBits];
    marks.wereNear &= ~BitOf(index);
    marks.touching &= ~BitOf(index);
  }
  std::erase_if(extents, [index](const Extent& each) { return each.member == index; });
}

void Touches::Update(const Filter& canTouch, const Listener& tell) {
  Sweep();
  for (unsigned index = 0; index < members.size(); ++index) {
    if (members[index].fixture) Settle(index, canTouch, tell);
  }
  // Only now, since `Settle` reads it for every member.
  refilter = false;
}

/// Marks the pairs whose bounds overlap.
void Touches::Sweep() {
  std::ranges::fill(irregular, 0);
  for (auto& [bounds, member] : extents) {
    const b2Fixture* fixture = members[member].fixture;
    fixture->GetShape()->ComputeAABB(&bounds, PlaceOf(fixture), 0);
    if (!IsUprightBox(fixture)) irregular[member / kWordBits] |= BitOf(member);
  }
  std::ranges::sort(extents, {}, [](const Extent& each) { return each.bounds.lowerBound.x; });
  for (auto a = extents.begin(); a != extents.end(); ++a) {
    const auto [reach, own] = *a;
    // In order of left edges, the first one that starts beyond this right edge ends the search: if
    // `a` spans 0 to 2, a start at 1.5 is looked at, and one at 3 stops the loop.
    for (auto b = a + 1; b != extents.end() && b->bounds.lowerBound.x <= reach.upperBound.x; ++b) {
      // Without a branch, which could not be predicted.
      const Word overlap = (b->bounds.lowerBound.y <= reach.upperBound.y) &
                           (reach.lowerBound.y <= b->bounds.upperBound.y);
      // The pair is filed under the lower index. For 5 and 3, `later` is 5 and `earlier` is 5 + 3
      // - 5 = 3.
      const unsigned later = std::max(own, b->member);
      const unsigned earlier = own + b->member - later;
      members[earlier].neighbours[later / kWordBits].near |= overlap * BitOf(later);
    }
  }
}

/// Looks closely at those of a member's pairs that can have changed.
void Touches::Settle(unsigned index, const Filter& canTouch, const Listener& tell) {
  b2Fixture* fixture = members[index].fixture;
  const bool allInDoubt = refilter || (irregular[index / kWordBits] & BitOf(index));
  // Earlier words hold only earlier members, which have this pair in their own marks.
  for (unsigned word = index / kWordBits; word < irregular.size(); ++word) {
    Neighbours& marks = members[index].neighbours[word];
    // Emptied for the next `Sweep`, which only adds bits.
    const Word near = std::exchange(marks.near, 0);
    // In doubt are pairs that came near or parted, and near pairs that can miss each other within
    // their bounds. With `near` 0110, `wereNear` 0011 and `irregular` 0010, that is 0101 | 0010 =
    // 0111. Two upright boxes that stay near are skipped, unless the filter's answers may have
    // changed.
    Word doubtful =
        (near ^ std::exchange(marks.wereNear, near)) | (allInDoubt ? near : near & irregular[word]);
    // Each round clears the lowest set bit, the one that `countr_zero` has just found.
    for (; doubtful != 0; doubtful &= doubtful - 1) {
      const unsigned otherIndex = word * kWordBits + std::countr_zero(doubtful);
      b2Fixture* other = members[otherIndex].fixture;
      const Word bit = BitOf(otherIndex);
      // A pair that has parted is settled by its bit alone, without asking the filter.
      const bool touches = (near & bit) && canTouch(fixture, other) && Meet(fixture, other);
      if (touches == ((marks.touching & bit) != 0)) continue;
      marks.touching ^= bit;
      tell(fixture, other, touches);
    }
  }
}

int Touches::Describe(b2Fixture* a, b2Fixture* b, b2WorldManifold& described) {
  // Box2D takes the polygon before the circle, so the two are swapped and the normal is turned
  // back to point from `a` to `b`. Without points there is no normal to turn, as `Initialize` then
  // sets none.
  if (IsRound(a) && !IsRound(b)) {
    const int points = Describe(b, a, described);
    if (points > 0) described.normal = -described.normal;
    return points;
  }
  b2Manifold manifold;
  if (IsRound(a)) {
    b2CollideCircles(&manifold, CircleOf(a), PlaceOf(a), CircleOf(b), PlaceOf(b));
  } else if (IsRound(b)) {
    b2CollidePolygonAndCircle(&manifold, BoxOf(a), PlaceOf(a), CircleOf(b), PlaceOf(b));
  } else {
    b2CollidePolygons(&manifold, BoxOf(a), PlaceOf(a), BoxOf(b), PlaceOf(b));
  }
  described.Initialize(&manifold, PlaceOf(a), a->GetShape()->m_radius, PlaceOf(b),
                       b->GetShape()->m_radius);
  return manifold.pointCount;
}

}  // namespace platform
