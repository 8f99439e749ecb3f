#pragma once

#include <string>
#include <string_view>

/// One copy of the program at a time on a save folder. The first run to ask holds the folder until
/// it ends, or its process does, however that ends: the system lets go of the lock then.
namespace platform {

/// True when this run holds the save folder, from now on or already; false while another holds it.
bool HoldSaveFolder();
/// Leaves a short text for the copies that are refused while this run holds the folder, such as the
/// language to speak to them in. Does nothing when this run does not hold it.
void LeaveNoteForLaterCopies(std::string_view note);
/// What the run that holds the folder has left there; empty when it left nothing.
std::string NoteOfTheHolder();

}  // namespace platform
