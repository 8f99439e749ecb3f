#include "platform/physics/touches.h"

#include <algorithm>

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

}  // namespace

void Touches::Add(b2Fixture* fixture) { members.push_back({fixture, {}}); }

void Touches::Remove(b2Fixture* fixture) {
  const auto is = [fixture](const auto& each) { return each.fixture == fixture; };
  std::erase_if(members, is);
  for (Member& member : members) std::erase_if(member.partners, is);
}

void Touches::Update(const Filter& canTouch, const Listener& tell) {
  MeasureExtents();
  for (auto a = extents.begin(); a != extents.end(); ++a) {
    const b2AABB reach = a->bounds;
    for (auto b = a + 1; b != extents.end() && b->bounds.lowerBound.x <= reach.upperBound.x; ++b) {
      const float sharedHeight = std::min(reach.upperBound.y, b->bounds.upperBound.y) -
                                 std::max(reach.lowerBound.y, b->bounds.lowerBound.y);
      if (sharedHeight >= 0 && (a->dynamic || b->dynamic)) Meet(*a, *b, canTouch, tell);
    }
  }
  refilter = false;
  for (Member& member : members) {
    std::erase_if(member.partners, [&](const Partner& partner) {
      if (!partner.stillTouches) tell(member.fixture, partner.fixture, false);
      return !partner.stillTouches;
    });
    for (Partner& partner : member.partners) partner.stillTouches = false;
  }
}

void Touches::MeasureExtents() {
  // Otherwise they keep the last step's order, which is nearly right.
  if (extents.size() != members.size()) {
    extents.resize(members.size());
    for (int i = 0; i < std::ssize(extents); ++i) extents[i].member = i;
  }
  for (Extent& extent : extents) {
    const b2Fixture* fixture = members[extent.member].fixture;
    fixture->GetShape()->ComputeAABB(&extent.bounds, PlaceOf(fixture), 0);
    extent.dynamic = fixture->GetBody()->GetType() == b2_dynamicBody;
    extent.fillsBounds = !IsRound(fixture) && BoxOf(fixture)->m_normals[0].x == 0;
  }
  std::ranges::sort(extents, {}, [](const Extent& each) { return each.bounds.lowerBound.x; });
}

void Touches::Meet(const Extent& a, const Extent& b, const Filter& canTouch, const Listener& tell) {
  Member& elder = members[std::min(a.member, b.member)];
  b2Fixture* first = elder.fixture;
  b2Fixture* second = members[std::max(a.member, b.member)].fixture;
  if (!(a.fillsBounds && b.fillsBounds) && !b2TestOverlap(first->GetShape(), 0, second->GetShape(),
                                                          0, PlaceOf(first), PlaceOf(second))) {
    return;
  }
  const auto known = std::ranges::find(elder.partners, second, &Partner::fixture);
  if (known != elder.partners.end()) {
    known->stillTouches = !refilter || canTouch(first, second);
  } else if (first->GetBody() != second->GetBody() && canTouch(first, second)) {
    elder.partners.push_back({second, true});
    tell(first, second, true);
  }
}

int Touches::Describe(b2Fixture* a, b2Fixture* b, b2WorldManifold& described) {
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
