/*
 * Runs on the desktop platform, where the callback selects house adverts before it starts the
 * game.
 */
#include "platform/desktop/desktop.h"
#include "scenes/adverts/house_advert.h"
#include "scenes/game.h"

int main() {
  return platform::RunOnDesktop("WeX", [] {
    wex::UseHouseAdverts();
    wex::StartGame();
  });
}
