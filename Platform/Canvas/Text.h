#pragma once

#include "Platform/Canvas/Graphic.h"
#include "Platform/Graphics/DrawList.h"
#include "Platform/Graphics/TextLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A label, plain or with tags. It is laid out again only when its text, style or rectangle has changed, and it is no
/// touch target unless made one.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    /// What a reader sees: the text without its tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    float FontSize() const { return style_.size; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return style_.alignment; }
    void SetAlignment(TextAlignment alignment);

    /// Shows only the first characters, each in its final place, for a typing effect. None shows them all.
    void SetVisibleCharacters(std::optional<int> count);

    /// The placed characters and links, up to date. Colours set on it hold until the text is next laid out.
    TextLayout& GetLayout();
    /// The index of the link under a screen point, or -1.
    int LinkAt(Vec2 screenPoint);

    /// On one line, and wrapped to the rectangle's width.
    float PreferredWidth() { return Measure(0).preferred; }
    float PreferredHeight() { return Measure(1).preferred; }

    LayoutSize Measure(int axis) override;
    /// "text", "font", "size", "minSize", "alignment", "wrap", "richText", "lineSpacing", "outlineWidth",
    /// "outlineColor".
    void Describe(Fields& fields) override;

protected:
    void Paint(DrawList& list, Color color, const Sprite* stateSprite) override;

private:
    void Invalidate();

    std::string text_;
    TextStyle style_;
    std::optional<int> visibleCharacters_;
    TextLayout layout_;
    std::optional<Rect> laidOutIn_;
    std::optional<float> preferredWidth_;
    /// The width that was asked about, and the height that the text takes in it.
    std::optional<Vec2> wrappedSize_;
};

} // namespace platform
