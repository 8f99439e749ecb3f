#pragma once

namespace wex {

/// For a scene's function: creates what lives for the whole run. That is "KeepAround", with the
/// profile and the session store, and the sound player. In a second scene the copies remove
/// themselves.
void CreateRunLongObjects();

}  // namespace wex
