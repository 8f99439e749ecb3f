#pragma once

#include "services/vocabulary.h"

namespace wex {

class GameLogic;

/// Gives the session the items that it deals, and has their pictures made ready with the scene.
void SupplyBonuses(GameLogic& session);

// Items that no level deals.
Template DynamiteTemplate();
Template FireTemplate();
Template SmokeScreenTemplate();

}  // namespace wex
