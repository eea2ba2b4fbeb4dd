#pragma once

/// Enters the game's screens, their parts and its audio in the type registry.
void RegisterScreenTypes();
