/*
 * Keeps a zombie's list of past lives and turns it into text. Entries are appended in order,
 * either ready-made or built from the current game number, and ToString writes one line for each.
 */
#include "platform/graphics/renderer.h"
#include "platform/strings.h"
#include "playfield/zombie.h"
#include "services/dont_destroy.h"
#include "services/wex_helper.h"

namespace wex {

void Zombie::AddZombieHistory(const std::optional<ZombieHistory>& history) {
  if (history) {
    zombieHistoryList.push_back(*history);
  } else {
    WexHelper::AddDebug("z::zah, zh is null so returning.  Zombie Name: " + Object().Name());
  }
}

void Zombie::AddZombieHistory(int /*game*/, int round) {
  // The game argument is ignored; the number comes from DontDestroy, or is 0 while there is no
  // instance.
  const int game = DontDestroy::Instance ? DontDestroy::Instance->GameNumber : 0;
  zombieHistoryList.push_back({.GameNumber = game, .GameRound = round, .SuperZombie = SuperZombie});
}

std::string Zombie::ToString() const {
  // Describes the moment of the call, so it is the same on each line, whatever held when the entry
  // was made.
  std::string state = ", INACTIVE";
  if (Object().Active()) {
    const auto group = Object().Get<platform::SortingGroup>();
    state = !group ? ", NO SORTING GROUP"
                   : ", Sorting layer Name: " + group->SortingLayer() +
                         ", Sorting Order: " + std::to_string(group->sortingOrder);
  }
  std::string text = "Zombie: '" + Object().Name() + "', this is your life:\r\n";
  for (const ZombieHistory& each : zombieHistoryList) {
    text += "Game Number: " + std::to_string(each.GameNumber) +
            ", Game Round: " + std::to_string(each.GameRound) +
            ", SuperZombie: " + platform::BoolText(each.SuperZombie) +
            ", Reset: " + std::to_string(each.Reset) + state + "\r\n";
  }
  return text;
}

}  // namespace wex
