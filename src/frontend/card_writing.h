#pragma once

#include "frontend/profile_card.h"

/// Each shows one part of the profile, as it is now, on a card in the menu or among the results.
namespace wex::card {

void WriteName(const ProfileCard& card);
void WriteLevel(const ProfileCard& card);
void WriteExperience(const ProfileCard& card);
void WriteNextLevel(const ProfileCard& card);
void FillBar(const ProfileCard& card);

}  // namespace wex::card
