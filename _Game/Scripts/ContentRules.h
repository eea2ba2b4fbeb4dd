#pragma once

#include <future>
#include <string>
#include <vector>

/// The rules of the game's content that no reader of one file can see, since they hold between files or between a file
/// and the tables: the field's pool and every dragon picture set hold each dragon level, a plain label shows no term's
/// key, each game event that a view waits for is raised by something and each that a button raises is awaited, and the
/// built pictures are whole.
/// Each problem reads "file > object: Component: field: what was expected, what was found". The content check and the
/// title's check of what the boot left both apply them, so that such content stops the start rather than plays broken.
/// `pictures` is what `CheckPicturesSoon` found, or else the built pictures are looked at now.
std::vector<std::string> CheckContentRules(std::future<std::vector<std::string>> pictures = {});

/// Looks at the built pictures' files on a thread of its own, a few milliseconds of reading that need not hold up a
/// frame.
std::future<std::vector<std::string>> CheckPicturesSoon();
