#pragma once

#include "frontend/profile_card.h"

/// Each shows one part of the profile, as it is now, on a card in the menu or among the results.
namespace wex::card {

void WriteName(const ProfileCard& card);
void WriteLevel(const ProfileCard& card);
void WriteExperience(const ProfileCard& card);
void WriteNextLevel(const ProfileCard& card);
void FillBar(const ProfileCard& card);

// The same for a level and experience that are being counted up to what the profile holds.
void WriteLevel(const ProfileCard& card, int level);
void WriteExperience(const ProfileCard& card, int xp, int threshold);
void WriteNextLevel(const ProfileCard& card, int level);
void FillBar(const ProfileCard& card, int xp, int threshold);

}  // namespace wex::card
