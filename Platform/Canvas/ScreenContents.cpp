#include "Platform/Canvas/ScreenContents.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Fields.h"
#include "Platform/Core/Service.h"
#include "Platform/Core/Strings.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Localization/LocalizedText.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

std::shared_ptr<Sprite> SpriteSet::Numbered(int number) const {
    if (pattern_.empty() || number < first_ || number > last_) return nullptr;
    return Resources::Load<Sprite>(fmt::format(fmt::runtime(pattern_), number));
}

std::shared_ptr<Sprite> SpriteSet::Named(std::string_view name) const {
    const std::shared_ptr<Sprite>* sprite = named_.Find(name);
    return sprite ? *sprite : nullptr;
}

std::vector<std::shared_ptr<Sprite>> SpriteSet::All() const {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int number = first_; !pattern_.empty() && number <= last_; ++number) {
        if (auto sprite = Numbered(number)) sprites.push_back(std::move(sprite));
    }
    for (const std::shared_ptr<Sprite>& sprite : named_.Values()) {
        if (sprite) sprites.push_back(sprite);
    }
    return sprites;
}

void SpriteSet::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("pattern", pattern_);
    fields("first", first_);
    fields("last", last_);
    fields("named", named_);
}

ScreenContents::ScreenContents(const SceneObject& tree, Parts parts) : parts_(parts) {
    AddTree(tree);
}

void ScreenContents::AddPicture(const std::shared_ptr<Sprite>& sprite) {
    if (sprite && std::ranges::find(pictures_, sprite) == pictures_.end()) pictures_.push_back(sprite);
}

void ScreenContents::AddPictures(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    for (const auto& sprite : sprites) AddPicture(sprite);
}

void ScreenContents::AddTree(const SceneObject& tree) {
    const SceneObject* outer = std::exchange(tree_, &tree);
    AddPictures(PicturesIn(tree, parts_));
    Visit(tree, Vec2(1));
    tree_ = outer;
}

void ScreenContents::Visit(const SceneObject& object, Vec2 scale) {
    for (const auto& component : object.Components()) {
        if (const auto* text = dynamic_cast<const Text*>(component.get()); text && scale.x > 0 && scale.y > 0) {
            std::string shown = text->GetText();
            if (const auto localized = object.Get<LocalizedText>(); localized && !localized->Term().empty()) {
                shown = Localization::Translate(localized->Term());
                if (const auto parameters = object.Get<LocalizedParameters>()) shown = parameters->Fill(shown);
            } else if (shown.starts_with("TXT_")) {
                shown = Localization::Translate(shown);
            }
            // Places that are still open are filled in by code, mostly with numbers.
            if (shown.find('{') != std::string::npos) {
                AddPattern(*text, shown);
            } else {
                AddText(*text, shown);
                if (std::ranges::any_of(shown, [](char c) { return c >= '0' && c <= '9'; })) AddNumbers(*text);
            }
        }
        if (const auto* foreseer = dynamic_cast<const ForeseesContents*>(component.get())) foreseer->AddContents(*this);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.LocalAngles() != Vec3(0) || (parts_ == Parts::Active && !child.IsActive())) continue;
        Visit(child, scale * Vec2(child.LocalScale()));
    }
}

bool ScreenContents::IsActiveWithin(const SceneObject& object) const {
    for (const SceneObject* at = &object; at && at != tree_;) {
        if (!at->IsActive()) return false;
        const Ref<SceneObject> parent = at->Parent();
        at = parent ? parent.Get() : nullptr;
    }
    return true;
}

std::optional<TextLook> ScreenContents::LookOf(const Text& label) const {
    // Its scale within the tree; a label outside it is taken at its own.
    Vec2 scale(1);
    for (const SceneObject* object = &label.Object(); object && object != tree_;) {
        if (object->LocalAngles() != Vec3(0)) return std::nullopt;
        scale *= Vec2(object->LocalScale());
        const Ref<SceneObject> parent = object->Parent();
        object = parent ? parent.Get() : nullptr;
    }
    if (!(scale.x > 0) || !(scale.y > 0)) return std::nullopt;
    const TextStyle& style = label.Style();
    return TextLook{style.font, style.size, style.outlineWidth, false, std::max(scale.x, scale.y)};
}

void ScreenContents::AddText(const Text& label, std::string_view text) {
    AddText(label, text, true);
}

void ScreenContents::AddText(const Text& label, std::string_view text, bool fitted) {
    std::optional<TextLook> look = LookOf(label);
    if (!look || text.empty()) return;
    const TextStyle& style = label.Style();
    // What is bold is rasterised thicker, and either look may show the other's characters.
    look->bold = style.richText &&
                 (text.find("<b>") != std::string_view::npos || label.GetText().find("<b>") != std::string::npos);
    // The pages of a book or the rows of a list are copies of one template, and each foresees the same texts in the
    // same boxes: one look and one fitting of each is enough, so that a screen's contents stay cheap to gather again.
    const Rect box = label.Rectangle().LocalRect();
    std::string added =
        fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|", static_cast<const void*>(style.font.get()), style.size,
                    style.minSize, static_cast<int>(style.alignment), style.wrap, style.richText, style.lineSpacing,
                    style.outlineWidth, look->scale, look->bold, box.width, box.height, fitted);
    added += text;
    if (!textsAdded_.insert(std::move(added)).second) return;
    const std::string shown = style.richText ? TextLayout::WithoutTags(text) : std::string(text);
    AddCharacters(*look, shown);
    if (!fitted || !(style.minSize > 0) || style.minSize >= style.size) return;
    // A text that shrinks to fit its box asks for its glyphs at the size that it shrinks to. The box that a layout
    // gives it once it shows may be wider than it is here, where the text may fit, so both sizes are read.
    TextLayout layout;
    layout.Build(text, style, box);
    if (layout.Style().size == style.size) return;
    look->size = layout.Style().size;
    look->outlineWidth = layout.Style().outlineWidth;
    AddCharacters(*look, shown);
}

void ScreenContents::AddNumbers(const Text& label) {
    // Which numbers is not known, so neither is how far they shrink: most fit.
    AddText(label, numberCharacters, false);
}

void ScreenContents::AddTerm(const Text& label, std::string_view term) {
    AddText(label, term.starts_with("TXT_") ? Localization::Translate(term) : std::string(term));
}

void ScreenContents::AddPattern(const Text& label, std::string_view pattern) {
    std::string literal;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '{') {
            literal += pattern[at];
            continue;
        }
        const std::size_t end = pattern.find('}', at);
        if (end == std::string_view::npos) break;
        at = end;
    }
    AddText(label, literal);
    AddNumbers(label);
}

void ScreenContents::AddCharacters(const TextLook& look, std::string_view text) {
    auto same = std::ranges::find(glyphs_, look, &TextGlyphs::look);
    if (same == glyphs_.end()) same = glyphs_.insert(glyphs_.end(), TextGlyphs{look, {}});
    for (const char32_t character : ToCodePoints(text)) {
        // Spaces and breaks take no glyph.
        if (character <= U' ' || same->characters.find(character) != std::u32string::npos) continue;
        same->characters.push_back(character);
    }
    if (same->characters.empty()) glyphs_.erase(same);
}

PicturesToShow::PicturesToShow(std::vector<std::shared_ptr<Sprite>> pictures) {
    auto* renderer = FindService<Renderer>();
    if (!renderer) return;
    std::erase(pictures, nullptr);
    pictures_ = std::move(pictures);
    renderer->PrefetchToShow(pictures_);
}

bool PicturesToShow::IsReady() const {
    auto* renderer = FindService<Renderer>();
    if (!renderer || renderer->HasAtHand(pictures_)) return true;
    renderer->PrefetchToShow(pictures_);
    return false;
}

SceneAhead::SceneAhead(const std::string& name) {
    const SceneObject& tree = Scene::Prepare(name);
    // Its glyphs are left to its first frame, which rasterises only those that it shows: read ahead for each of its
    // looks, they would take room in the first page of the atlas that its pictures need, and then the frames of the
    // scene draw from two pages in turn.
    if (FindService<Renderer>()) pictures_ = PicturesToShow(ScreenContents(tree, Parts::Active).Pictures());
}

void ReadAhead(const SceneObject& tree) {
    if (FindService<Renderer>()) ReadAhead(ScreenContents(tree));
}

void ReadAhead(const ScreenContents& contents) {
    auto* renderer = FindService<Renderer>();
    if (!renderer) return;
    renderer->Prefetch(contents.Pictures());
    renderer->PrefetchGlyphs(contents.Glyphs());
}

void ReadAhead(std::string_view templatePath) {
    if (!FindService<Renderer>()) return;
    if (const auto original = LoadTemplate(templatePath)) ReadAhead(*original);
}

} // namespace platform
