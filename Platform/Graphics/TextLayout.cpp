/*
 * Turns text with tags into placed characters. Build reads the tags, measures the advances, finds
 * a scale, breaks the lines and places the characters, in that order. Until the last step a
 * character's box holds only its advance at full size. Lines are ranges of indices into one list
 * of characters and follow each other without gaps. Carets and links are then looked up in the
 * placed boxes.
 */
#include "Platform/Graphics/TextLayout.h"

#include "Platform/Core/FrameCosts.h"
#include "Platform/Core/Strings.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Graphics/RichText.h"

#include <algorithm>
#include <limits>
#include <span>

namespace platform {
namespace {

constexpr float unlimited = std::numeric_limits<float>::infinity();
// A share of the character's size: bold at size 50 is 2 units wider.
constexpr float boldWidening = 0.04f;
// A box that was sized to a measured text must not wrap it because of rounding.
constexpr float slack = 0.01f;

bool IsSpace(char32_t codePoint) {
    return codePoint == ' ' || codePoint == '\t' || codePoint == 0x200b || codePoint == 0x3000;
}

// A line break counts here, being below a space. U+200B is both here and in IsSpace: it has no
// width, yet a line can break after it.
bool TakesNoRoom(char32_t codePoint) {
    return (codePoint < ' ' && codePoint != '\t') || (codePoint >= 0x200b && codePoint <= 0x200f) ||
           codePoint == 0xfeff;
}

// The range excludes end but includes the line's trailing spaces and line break, so that the next
// line begins at end.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without the spaces at its end.
    float width = 0;
    /// That of its largest character.
    float fontSize = 0;
};

/// A text broken into lines, measured at the style's full size.
struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size{0};
    // Set when a word was wider than a whole line; FittingScale refuses such a scale.
    bool splitsWord = false;
};

/// Leaves each character's advance in the width of its box.
void MeasureAdvances(std::span<TextCharacter> characters, const Font& font) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        TextCharacter& character = characters[i];
        if (TakesNoRoom(character.codePoint)) continue;
        float advance = character.codePoint == '\t' ? 4 * font.Advance(' ') : font.Advance(character.codePoint);
        // Lines are not known yet, so the last character of a line is kerned with the first of the
        // next as well.
        if (i + 1 < characters.size()) advance += font.Kerning(character.codePoint, characters[i + 1].codePoint);
        if (character.bold) advance += boldWidening;
        character.box.width = advance * character.size;
    }
}

// Walks on until a line break, the limit or the end, keeping in atLastGap the line as it was after
// the last space or hyphen. With advances of 10 and a limit of 35, "ab cd" reaches 40 at the c and
// goes back to "ab ", whose width is 20.
Line TakeLine(std::span<const TextCharacter> characters, std::size_t begin, float limit, bool& splitsWord) {
    Line line{begin, begin};
    Line atLastGap = line;
    float pen = 0;
    while (line.end < characters.size()) {
        const TextCharacter& character = characters[line.end];
        pen += character.box.width;
        if (character.IsVisible()) {
            // Only visible characters can overflow, so spaces may hang over the edge. The first
            // visible one is taken even if it is too wide; otherwise a line could stay empty and
            // BreakLines would never end.
            if (pen > limit + slack && line.width > 0) {
                // A gap with only spaces before it has no width and is no place to go back to.
                if (atLastGap.width > 0) return atLastGap;
                splitsWord = true;
                return line;
            }
            line.width = pen;
        }
        line.fontSize = std::max(line.fontSize, character.size);
        ++line.end;
        // Tested after the step forward, so the break belongs to the line that it ends.
        if (character.codePoint == '\n') break;
        // A hyphen right at the start or after a gap stays with what follows: "-5" is kept
        // together, while "well-known" may break after its hyphen.
        const bool hyphen = character.codePoint == '-' && line.end > atLastGap.end + 1;
        if (hyphen || IsSpace(character.codePoint)) atLastGap = line;
    }
    return line;
}

Paragraphs BreakLines(std::span<const TextCharacter> characters, const TextStyle& style, float width) {
    Paragraphs result;
    const std::size_t count = characters.size();
    for (std::size_t at = 0; at < count; at = result.lines.back().end) {
        result.lines.push_back(TakeLine(characters, at, style.wrap ? width : unlimited, result.splitsWord));
    }
    // Empty text, or text that ends in a line break, gets an empty last line for the caret to
    // stand on: "a\n" has two lines.
    if (count == 0 || characters.back().codePoint == '\n') result.lines.push_back({count, count, 0, style.size});
    for (const Line& line : result.lines) {
        const float spacing = &line == &result.lines.back() ? 1 : style.lineSpacing;
        result.size.x = std::max(result.size.x, line.width);
        result.size.y += line.fontSize * style.font->LineHeight() * spacing;
    }
    return result;
}

/// The largest share of the full size at which the text fits, with its words whole.
float FittingScale(std::span<const TextCharacter> characters, const TextStyle& style, Vec2 room) {
    // Widens the room instead of shrinking the text, so nothing is measured again: at a scale of
    // 0.5, a box 100 wide breaks lines at 200.
    const auto fits = [&](float scale) {
        const Paragraphs tried = BreakLines(characters, style, room.x / scale);
        return !tried.splitsWord && tried.size.x * scale <= room.x + slack && tried.size.y * scale <= room.y + slack;
    };
    if (style.minSize <= 0 || style.minSize >= style.size || fits(1)) return 1;
    // Bisects between a scale taken as fitting and one that does not fit. The smallest is not
    // tried itself, so at minSize the text may still overflow. From 0.5 to 1, seven steps come
    // within 0.004.
    float small = style.minSize / style.size;
    float large = 1;
    for (int step = 0; step < 7; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

} // namespace

bool TextCharacter::IsVisible() const {
    return !IsSpace(codePoint) && !TakesNoRoom(codePoint);
}

void TextLayout::Build(std::string_view text, const TextStyle& style, const Rect& box) {
    const CostSpan span(FrameCost::TextLayout);
    style_ = style;
    if (!style_.font) style_.font = Font::Default();
    const Font& font = *style_.font;
    characters_.clear();
    links_.clear();
    ReadRichText(text, style_, characters_, links_);
    MeasureAdvances(characters_, font);

    const float scale = FittingScale(characters_, style_, box.Size());
    const Paragraphs paragraphs = BreakLines(characters_, style_, box.width / scale);
    // Only now, because BreakLines needs the full size for an empty last line, and the line sizes
    // below are scaled separately.
    style_.size *= scale;
    style_.outlineWidth *= scale;
    size_ = paragraphs.size * scale;
    lineCount_ = static_cast<int>(paragraphs.lines.size());

    // The alignments are numbered row by row: Right is 5, so column 2 and row 1. Half of each is
    // the share of the free room left before the text.
    const int column = static_cast<int>(style_.alignment) % 3;
    const int row = static_cast<int>(style_.alignment) / 3;
    float top = box.Max().y - (box.height - size_.y) * float(row) / 2;
    for (const Line& line : paragraphs.lines) {
        const float height = line.fontSize * scale * font.LineHeight();
        const float baseline = top - line.fontSize * scale * font.Ascent();
        float pen = box.x + (box.width - line.width * scale) * float(column) / 2;
        for (TextCharacter& character : std::span(characters_).subspan(line.begin, line.end - line.begin)) {
            character.size *= scale;
            character.origin = {pen, baseline};
            // The new box is complete before it is assigned, so the width read here is still the
            // unscaled advance.
            character.box = {pen, top - height, character.box.width * scale, height};
            pen += character.box.width;
        }
        // Overwritten by each line, so the last one's end remains.
        endCaret_ = {pen, top - height, 0, height};
        top -= height * style_.lineSpacing;
    }
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, std::optional<float> width) {
    // Build counts the time: a span of its own here would count it twice.
    TextStyle fullSize = style;
    // Without a minimum the scale stays 1, so the box's height of 0 shrinks nothing.
    fullSize.minSize = 0;
    fullSize.wrap = style.wrap && width;
    TextLayout layout;
    layout.Build(text, fullSize, {0, 0, width.value_or(0), 0});
    return layout.Size();
}

std::string TextLayout::WithoutTags(std::string_view text) {
    std::vector<TextCharacter> characters;
    std::vector<TextLink> links;
    ReadRichText(text, {}, characters, links);
    std::string plain;
    for (const TextCharacter& character : characters) AppendCodePoint(plain, character.codePoint);
    return plain;
}

void TextLayout::SetCharacterColor(int index, std::optional<Color> color) {
    if (index < 0 || index >= std::ssize(characters_)) throw OutOfRangeError("The text has no such character");
    characters_[index].color = color;
}

int TextLayout::LinkAt(Vec2 point) const {
    for (int index = 0; index < std::ssize(links_); ++index) {
        const auto linked = std::span(characters_).subspan(links_[index].firstCharacter, links_[index].characterCount);
        // Tested character by character, so a link that runs over two lines is not hit beside
        // them.
        if (std::ranges::any_of(linked, [&](const auto& character) { return character.box.Contains(point); })) {
            return index;
        }
    }
    return -1;
}

Rect TextLayout::CaretAt(int index) const {
    if (characters_.empty() || index >= std::ssize(characters_)) return endCaret_;
    const Rect& box = characters_[std::max(index, 0)].box;
    return {box.x, box.y, 0, box.height};
}

int TextLayout::CaretNear(Vec2 point) const {
    int nearest = 0;
    std::pair least(unlimited, unlimited);
    for (int index = 0; index <= std::ssize(characters_); ++index) {
        const Vec2 offset = CaretAt(index).Center() - point;
        // Pairs compare the vertical distance first, so a caret on the nearest line wins however
        // far it is to the side. Of equal ones the first stays.
        if (const std::pair distance(std::abs(offset.y), std::abs(offset.x)); distance < least) {
            least = distance;
            nearest = index;
        }
    }
    return nearest;
}

} // namespace platform
