#pragma once

#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Font;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENUM_NAMES(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Everything about a text's look but its colour. Sizes are in canvas units.
struct TextStyle {
    /// Null means the default font.
    std::shared_ptr<Font> font;
    float size = 32;
    /// When above 0, the text shrinks as far as this size to fit its box.
    float minSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    /// Whether <color=...>, <b>, <size=...> and <link=...> are obeyed. Any other tag is shown as it is.
    bool richText = true;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    bool operator==(const TextStyle&) const = default;
};

/// One character of a laid-out text, tags aside. White space and line breaks count.
struct TextCharacter {
    char32_t codePoint = 0;
    /// The pen on the baseline.
    Vec2 origin{0};
    /// As wide as its advance and as high as its line.
    Rect box;
    float size = 0;
    bool bold = false;
    /// From a tag or SetCharacterColor; without one it takes the colour that the text is drawn with.
    std::optional<Color> color;

    bool IsVisible() const;
};

struct TextLink {
    std::string id;
    int firstCharacter = 0;
    int characterCount = 0;
};

/// UTF-8 text broken into lines and placed in a box, in the box's own space. DrawList::AddText draws it.
class TextLayout {
public:
    /// Text that does not fit overflows the box.
    void Build(std::string_view text, const TextStyle& style, const Rect& box);

    /// The size that a text wants at the style's full size: wrapped to `width` if given and the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, std::optional<float> width = {});
    /// What a reader sees of a rich text.
    static std::string WithoutTags(std::string_view text);

    /// As it was built: with its font filled in, and its size and outline after shrinking.
    const TextStyle& Style() const { return style_; }
    Vec2 Size() const { return size_; }
    int LineCount() const { return lineCount_; }

    const std::vector<TextCharacter>& Characters() const { return characters_; }
    /// Holds until the next Build. Raises OutOfRangeError.
    void SetCharacterColor(int index, std::optional<Color> color);

    const std::vector<TextLink>& Links() const { return links_; }
    /// The index of the link at a point, or -1.
    int LinkAt(Vec2 point) const;

    /// A box without width, as high as the line, before a character; past the last one, at the end of the text.
    Rect CaretAt(int index) const;
    /// The caret position nearest to a point, from 0 to the number of characters.
    int CaretNear(Vec2 point) const;

private:
    TextStyle style_;
    std::vector<TextCharacter> characters_;
    std::vector<TextLink> links_;
    Vec2 size_{0};
    Rect endCaret_;
    int lineCount_ = 0;
};

} // namespace platform
