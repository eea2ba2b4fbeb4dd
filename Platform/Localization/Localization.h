#pragma once

#include "Platform/Core/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct TranslationOptions {
    /// Puts right-to-left writing into the order and the letter shapes in which it is drawn.
    bool fixRightToLeft = true;
    /// A language code to use in place of the current one.
    std::string language = {};
};

/// The player-facing texts, by term. They come from every table in the resource folder "texts", where a term has
/// either one text, which is English, or a text for each language code:
///
///     {"TXT_FREE": "Free", "TXT_LEFT": {"en": "{count} left", "de": "Noch {count}"}}
namespace Localization {

inline constexpr std::string_view DefaultLanguage = "en";

/// Reads the tables unless that is done; the first look-up does so too. Tables that disagree on a term are a DataError.
void Initialize();
bool IsInitialized();

/// Asked with a table's path before a newer copy of it, at that path in the data folder, is laid over the shipped
/// one. Without a callback no such copy is read.
void SetUpdatePermission(std::function<bool(const std::string& source)> allow);

const std::string& CurrentLanguage();
/// A code that no table has is ignored. The choice is not stored.
void SetLanguage(std::string_view code);
/// The codes that the tables use.
const std::vector<std::string>& Languages();
Event<>& LanguageChanged();

bool HasTerm(std::string_view term);
/// None for an unknown term. A term without a text in the language gives the English one.
std::optional<std::string> TryTranslate(std::string_view term, const TranslationOptions& options = {});
/// An unknown term stands for itself.
std::string Translate(std::string_view term, const TranslationOptions& options = {});

/// Line by line, keeping markup tags whole. A text without right-to-left letters comes back as it is.
std::string FixRightToLeft(std::string_view text);

} // namespace Localization
} // namespace platform
