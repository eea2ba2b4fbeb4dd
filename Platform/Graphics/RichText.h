#pragma once

#include "Platform/Graphics/TextLayout.h"

#include <string_view>
#include <vector>

namespace platform {

/// Appends the characters of a text, with the size, weight and colour that its tags give them but with no place yet,
/// and its links. A tag that is never closed lasts to the end; one that is malformed is ordinary text.
void ReadRichText(std::string_view text, const TextStyle& style, std::vector<TextCharacter>& characters,
                  std::vector<TextLink>& links);

} // namespace platform
