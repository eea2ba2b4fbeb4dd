/*
 * Splits a text into characters and resolves its tags on the way. Sizes and colours are kept on
 * stacks, so that a closing tag brings back the value outside it, while bold is a depth and a link
 * a mere flag. Each character takes the innermost values open at that point. A tag that is not
 * understood changes nothing and is read again as plain characters.
 */
#include "Platform/Graphics/RichText.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Core/Strings.h"

namespace platform {
namespace {

constexpr float largestTaggedSize = 1000;

// Takes quotes off only when both ends have the same one; a lone quote or a mismatched pair stays
// part of the value.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// "40", "150%", "+4" or "-4".
std::optional<float> ReadSize(std::string_view value, float baseSize) {
    // The comparison counts as 0 or 1, so it cuts off just the percent sign.
    const bool percent = value.ends_with('%');
    const auto number = ParseFloat(value.substr(0, value.size() - percent));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    const bool relative = value[0] == '+' || value[0] == '-';
    // With a base of 40, "150%" gives 60, "+4" gives 44 and "-50" gives -10, which is raised to 1.
    // Percent is tested first, so a sign in front of a percentage does not make it relative to the
    // base.
    const float size = percent ? baseSize * *number / 100 : relative ? baseSize + *number : *number;
    return Clamp(size, 1.0f, largestTaggedSize);
}

// A value that could not be read leaves the stack alone and returns false, which makes the tag
// ordinary text.
template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

/// The tags that are open at some point of a text.
struct OpenTags {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    bool link = false;

    /// False for what is no tag of ours.
    bool Obey(std::string_view tag, float baseSize, int position, std::vector<TextLink>& links) {
        const std::size_t equals = tag.find('=');
        if (equals != std::string_view::npos) {
            const std::string name = ToLower(tag.substr(0, equals));
            const std::string_view value = Unquoted(tag.substr(equals + 1));
            if (name == "color") return Push(colors, Color::Parse(value));
            if (name == "size") return Push(sizes, ReadSize(value, baseSize));
            if (name != "link") return false;
            // The link starts at the next character to be appended, with a count of 0 that grows
            // as characters follow. Links do not nest: a second opening tag starts a new one, and
            // one closing tag ends the linking.
            links.push_back({std::string(value), position, 0});
            link = true;
        } else if (const std::string name = ToLower(tag); name == "b") {
            ++bold;
        } else if (name == "/b") {
            // A closing tag with nothing to close is still swallowed, without effect. The same
            // goes for colours and sizes.
            if (bold > 0) --bold;
        } else if (name == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (name == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (name == "/link") {
            link = false;
        } else {
            return false;
        }
        return true;
    }
};

} // namespace

void ReadRichText(std::string_view text, const TextStyle& style, std::vector<TextCharacter>& characters,
                  std::vector<TextLink>& links) {
    OpenTags open;
    while (!text.empty()) {
        if (style.richText && text[0] == '<') {
            // Another "<" before the ">" means that this one opens no tag. In "1 < 2 <b>" the
            // first is therefore shown and the second obeyed.
            const std::size_t end = text.find_first_of("<>", 1);
            if (end != std::string_view::npos && text[end] == '>' &&
                open.Obey(text.substr(1, end - 1), style.size, static_cast<int>(characters.size()), links)) {
                text.remove_prefix(end + 1);
                continue;
            }
        }
        // Only one character is taken, even from a refused tag, so a tag further along is still
        // found.
        TextCharacter& character = characters.emplace_back();
        character.codePoint = TakeCodePoint(text);
        character.size = open.sizes.empty() ? style.size : open.sizes.back();
        character.bold = open.bold > 0;
        if (!open.colors.empty()) character.color = open.colors.back();
        // The flag is set only after a link has been appended, so there is a last one to count
        // for.
        if (open.link) ++links.back().characterCount;
    }
}

} // namespace platform
