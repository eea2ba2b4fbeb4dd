#pragma once

#include "Platform/Scene/Application.h"

#include <string>
#include <vector>

/// The game as a program: its name, its classes, its services and its first scene. The host adds the folders, the log
/// and, for tests, a clock and a random source.
platform::ApplicationSetup GameSetup();

/// Every problem with the game's data, each as "file: place: what was expected, what was found": what the loaders
/// reject, names that point nowhere, and what the tables would give the game without a word. It needs a running
/// application that has no scene yet.
std::vector<std::string> CheckGameContent();
