#pragma once

// Kept free of Qt so the Windows backend compiles with the plain system headers.

namespace ampelle {

// Whether the system keeps per-user settings in its registry (Windows)
// rather than in files under the user's configuration folder.
bool settingsInRegistry();

} // namespace ampelle
