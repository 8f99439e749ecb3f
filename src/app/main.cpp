#include "platform/desktop/desktop.h"
#include "scenes/game.h"

int main() { return platform::RunOnDesktop("WeX", wex::StartGame); }
