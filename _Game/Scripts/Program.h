#pragma once

#include "Platform/Scene/Application.h"

/// The game as a program: its name, its classes, its services and its first scene. The host adds the folders, the log
/// and, for tests, a clock and a random source.
platform::ApplicationSetup GameSetup();
