#pragma once

#include "scenes/figures/cutouts.h"

/// How each kind of figure moves. The clips loop, and their lengths are in seconds.
namespace wex::figures {

/// The sizes in which the cut-outs are rasterised. Only `Small` has the views from the side and
/// back.
enum class Size { Small, Medium, Large };
/// Such as "Sprites/Figures/Small/Tobin/".
std::string FolderOf(Size size, std::string_view figure);
std::string NameOf(Villager who, Dress dress);

Cutouts VillagerCutouts(Villager who, Dress dress, Size size);
platform::Clip VillagerWalk(const Cutouts& cutouts, Direction direction);
/// Any pose but `Attack`.
platform::Clip VillagerPose(const Cutouts& cutouts, Pose pose);

Cutouts ZombieCutouts(int hue, Size size);
/// `Idle`, `Walk` or `Attack`.
platform::Clip ZombiePose(const Cutouts& cutouts, Pose pose);
void RegisterZombieControllers();

/// `UNKNOWN` hovers on the spot.
platform::Clip GhostFlight(Size size, Direction direction);

}  // namespace wex::figures
