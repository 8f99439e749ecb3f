#pragma once

#include "services/vocabulary.h"

namespace wex {

/// "NetworkLobbyController": the lobby with its dialog, its reminder and its message panel.
Template LobbyTemplate();

}  // namespace wex
