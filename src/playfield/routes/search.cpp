/*
 * Finds a route over the map's walkable cells. SearchRoute marks them in Unreached, numbers the
 * nodes that it reaches, lets OpenList choose the next to expand, and at the end follows the
 * parents back. The route therefore begins at its far end and finishes with the start. The arrays
 * have a fixed size, which suffices because Take gives out a cell only once.
 */
#include "playfield/routes/search.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace wex {
namespace {

/// Every cell once, and a start that may lie just off the grid.
constexpr int kMostNodes = kGridCells + 1;

struct Node {
  int x, y, g, parent;
};

/// The nodes that wait to be expanded, by their numbers: lowest F first, and of those the newest.
class OpenList {
 public:
  bool Empty() const { return size == 0; }

  void Push(int node, int f) {
    // One int holds both: F 7 gives 7 * 1024 + 1018 = 8186 for node 5 and 8185 for node 6, so the
    // newer leaves first. F must not be negative, or the remainder in Pop would not give back the
    // node.
    keys[size++] = f * kSlots + (kSlots - 1 - node);
    std::push_heap(keys.begin(), keys.begin() + size, std::greater{});
  }

  int Pop() {
    // pop_heap moves the smallest key to the end, where the lowered size then finds it.
    std::pop_heap(keys.begin(), keys.begin() + size--, std::greater{});
    return kSlots - 1 - keys[size] % kSlots;
  }

 private:
  static constexpr int kSlots = 1024;
  static_assert(kMostNodes <= kSlots);
  std::array<int, kMostNodes> keys;
  int size = 0;
};

/// The walkable cells that the search has not reached. A closed border saves the range checks.
class Unreached {
 public:
  Unreached(const MapRows& map, bool friendly) {
    for (int y = 0; y < std::min<int>(kGridRows, std::ssize(map)); ++y) {
      const char* row = map[y].data();
      const int columns = std::min<int>(kGridColumns, std::ssize(map[y]));
      for (int x = 0; x < columns; ++x) At(x, y) = IsWalkable(row[x], friendly);
    }
  }

  static bool CanStartAt(int x, int y) {
    return x >= -1 && x <= kGridColumns && y >= -1 && y <= kGridRows;
  }

  /// True only the first time.
  bool Take(int x, int y) { return std::exchange(At(x, y), false); }

 private:
  // A start may lie one cell off the grid, and its neighbours two. Those cells stay false, so Take
  // refuses them.
  static constexpr int kBorder = 2;
  bool& At(int x, int y) { return cells[y + kBorder][x + kBorder]; }
  bool cells[kGridRows + 2 * kBorder][kGridColumns + 2 * kBorder] = {};
};

}  // namespace

std::string Location::ToString() const {
  return "X: " + std::to_string(X) + ", Y: " + std::to_string(Y) + ", F: " + std::to_string(F) +
         ", G: " + std::to_string(G) + ", H: " + std::to_string(H);
}

Route SearchRoute(const MapRows& map, const Location& start, const Location& target,
                  bool friendly) {
  if (map.empty()) return {};
  if (!Unreached::CanStartAt(start.X, start.Y)) return {start};
  const auto distance = [&](int x, int y) { return CellDistance(x, y, target.X, target.Y); };

  Unreached unreached(map, friendly);
  std::array<Node, kMostNodes> nodes;
  OpenList open;
  int nodeCount = 1;
  nodes[0] = {start.X, start.Y, 0, 0};
  unreached.Take(start.X, start.Y);
  open.Push(0, 0);

  int current = 0;
  // On open ground from (0, 0) to (2, 0), the first expansion gives (1, 0) an F of 1 + 1 = 2, (1,
  // 1) 3 and (0, 1) 4. The second, of (1, 0), gives (2, 0) 2 + 0 = 2, which is popped next and
  // ends the search.
  for (int g = 1; !open.Empty(); ++g) {
    current = open.Pop();
    const Node from = nodes[current];
    if (from.x == target.X && from.y == target.Y) break;
    for (const IntPoint step : kNeighbourSteps) {
      const int x = from.x + step.x;
      const int y = from.y + step.y;
      if (!unreached.Take(x, y)) continue;
      nodes[nodeCount] = {x, y, g, current};
      open.Push(nodeCount++, g + distance(x, y));
    }
  }

  constexpr int kUsualLongestRoute = 100;
  Route route;
  route.reserve(kUsualLongestRoute);
  // Node 0 is the start, so a target on the start's own cell gives a route of the start alone.
  for (; current != 0; current = nodes[current].parent) {
    const Node& node = nodes[current];
    const int h = distance(node.x, node.y);
    route.push_back({.X = node.x, .Y = node.y, .F = node.g + h, .G = node.g, .H = h});
  }
  route.push_back(start);
  // Linked only now, because growth past the reserved length would move the elements and leave
  // earlier pointers dangling.
  for (std::size_t i = 0; i + 1 < route.size(); ++i) route[i].Parent = &route[i + 1];
  return route;
}

std::vector<Location> WalkableNeighbours(int x, int y, const MapRows& map, bool friendly) {
  std::vector<Location> squares;
  squares.reserve(kNeighbourSteps.size());
  for (const IntPoint step : kNeighbourSteps) {
    const Location next{.X = x + step.x, .Y = y + step.y};
    if (IsWalkable(CellAt(map, next.X, next.Y), friendly)) squares.push_back(next);
  }
  return squares;
}

int LowestF(const std::vector<Location>& list) {
  return list.empty() ? -1 : std::ranges::min_element(list, {}, &Location::F)->F;
}

// The result points into the list itself, and holds only while the list is neither changed nor
// destroyed.
const Location* FirstWithF(const std::vector<Location>& list, int f) {
  const auto found = std::ranges::find(list, f, &Location::F);
  return found == list.end() ? nullptr : &*found;
}

const Location* FirstOnCellOf(const std::vector<Location>& list, const Location& location) {
  const auto found = std::ranges::find_if(
      list, [&](const Location& each) { return each.X == location.X && each.Y == location.Y; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace wex
