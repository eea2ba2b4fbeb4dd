#pragma once

/// Enters every class of the game that data can name in the type registry.
void RegisterGameTypes();
