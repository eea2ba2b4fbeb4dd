#include "Platform/Canvas/Text.h"

#include "Platform/Canvas/Canvas.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Graphics/DrawList.h"
#include "Platform/Graphics/Font.h"
#include "Platform/Scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Invalidate();
}

std::string Text::PlainText() const {
    return style_.richText ? TextLayout::WithoutTags(text_) : text_;
}

void Text::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style_.size, size) != size) Invalidate();
}

void Text::SetAlignment(TextAlignment alignment) {
    if (std::exchange(style_.alignment, alignment) != alignment) Invalidate();
}

void Text::SetVisibleCharacters(std::optional<int> count) {
    if (std::exchange(visibleCharacters_, count) != count) laidOutIn_.reset();
}

TextLayout& Text::GetLayout() {
    const Rect& box = Rectangle().LocalRect();
    if (laidOutIn_ != box) {
        layout_.Build(text_, style_, box);
        laidOutIn_ = box;
        const int count = static_cast<int>(layout_.Characters().size());
        for (int i = std::max(0, visibleCharacters_.value_or(count)); i < count; ++i)
            layout_.SetCharacterColor(i, Color::Clear());
    }
    return layout_;
}

int Text::LinkAt(Vec2 screenPoint) {
    return GetLayout().LinkAt(Canvas::ScreenToLocal(Object(), screenPoint));
}

LayoutSize Text::Measure(int axis) {
    if (axis == 0) {
        // Rounded up, so that a box of exactly this width never wraps the last word.
        if (!preferredWidth_) preferredWidth_ = std::ceil(TextLayout::Measure(text_, style_).x);
        return {.preferred = *preferredWidth_};
    }
    const float width = Rectangle().Size().x;
    if (!wrappedSize_ || wrappedSize_->x != width)
        wrappedSize_ = Vec2(width, TextLayout::Measure(text_, style_, width).y);
    return {.preferred = wrappedSize_->y};
}

namespace {

/// A letter of this many units is over a third of the canvas's width, larger than any heading; anything larger, or one
/// of no size, is a slip of the keyboard that would show nothing or a screen of one letter.
constexpr float largestSize = 256;

/// `zeroFits`: whether 0 is a size, as for a text that never shrinks.
void RequireSize(Fields& fields, std::string_view name, float size, bool zeroFits) {
    if (!fields.IsReadingAuthored() || ((size > 0 || (zeroFits && size == 0)) && size <= largestSize)) return;
    fields.FailAt(name,
                  fmt::format("expected a size {} {}, found {}", zeroFits ? "from 0 to" : "above 0 and no more than",
                              ToText(largestSize), ToText(size)));
}

} // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text_);
    fields("font", style_.font);
    fields("size", style_.size);
    RequireSize(fields, "size", style_.size, false);
    fields("minSize", style_.minSize);
    RequireSize(fields, "minSize", style_.minSize, true);
    fields("alignment", style_.alignment);
    fields("wrap", style_.wrap);
    fields("richText", style_.richText);
    fields("lineSpacing", style_.lineSpacing);
    fields("outlineWidth", style_.outlineWidth);
    fields("outlineColor", style_.outlineColor);
}

void Text::Paint(DrawList& list, Color color, const Sprite*) {
    if (!text_.empty()) list.AddText(GetLayout(), color);
}

void Text::Invalidate() {
    laidOutIn_.reset();
    preferredWidth_.reset();
    wrappedSize_.reset();
    MarkLayout();
}

} // namespace platform
