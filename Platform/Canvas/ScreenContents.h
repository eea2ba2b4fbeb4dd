#pragma once

#include "Platform/Canvas/Button.h"
#include "Platform/Core/OrderedMap.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace platform {

class Text;

/// Pictures that a screen's code puts into its images, declared in the screen's template, so that the code and
/// whatever reads the screen ahead take them from one place. Numbered members follow a pattern, as
/// "sprites/play_screen/dragons/{}" from 1 to 23; named ones are listed. Reading a screen ahead takes none of them by
/// itself: which members show depends on the game, so the component that picks them says which (`ForeseesContents`).
class SpriteSet final : public Component {
public:
    /// Empty outside the numbers, or when no sprite has that path.
    std::shared_ptr<Sprite> Numbered(int number) const;
    /// Empty for a name that the set does not list.
    std::shared_ptr<Sprite> Named(std::string_view name) const;
    /// Every member that exists, numbered ones first.
    std::vector<std::shared_ptr<Sprite>> All() const;

    /// "pattern", "first", "last" and "named".
    void Describe(Fields& fields) override;

private:
    std::string pattern_;
    int first_ = 1;
    int last_ = 0;
    OrderedMap<std::string, std::shared_ptr<Sprite>> named_;
};

/// What a tree will draw once it shows: the sprites of its images, buttons and sprite renderers, the members of sprite
/// sets that its components foresee, and for each look of its texts, the characters that they show in the current
/// language.
class ScreenContents {
public:
    /// Gathers what the tree and the components in it that foresee more (`ForeseesContents`) will show. With
    /// `Parts::Active`, only what it shows as it wakes, as a scene about to load: its active parts, and what the
    /// components in those parts foresee for their first frame.
    explicit ScreenContents(const SceneObject& tree, Parts parts = Parts::All);

    /// Which parts of the tree it gathers from.
    Parts Gathered() const { return parts_; }
    /// Whether an object of the tree that is being gathered, asleep or not, is active below its root.
    bool IsActiveWithin(const SceneObject& object) const;

    const std::vector<std::shared_ptr<Sprite>>& Pictures() const { return pictures_; }
    const std::vector<TextGlyphs>& Glyphs() const { return glyphs_; }

    void AddPicture(const std::shared_ptr<Sprite>& sprite);
    void AddPictures(const std::vector<std::shared_ptr<Sprite>>& sprites);
    /// Characters that code will put into a label of the tree, such as names from a table. Tags are left out.
    void AddText(const Text& label, std::string_view text);
    /// The digits and signs of numbers, as a price, a count or a time shows them.
    void AddNumbers(const Text& label);
    /// A term in the current language, or a text that is no term as it stands.
    void AddTerm(const Text& label, std::string_view term);
    /// What a "{0}" pattern writes: its own characters, and numbers in its places.
    void AddPattern(const Text& label, std::string_view pattern);
    /// What a tree outside this one shows within it, such as the template of the entries of a list.
    void AddTree(const SceneObject& tree);

    /// What number formats write, besides letters of units.
    static constexpr std::string_view numberCharacters = "0123456789.,:%+-";

private:
    void Visit(const SceneObject& object, Vec2 scale);
    /// `fitted`: at the size that the text shrinks to in the label's box, if it may shrink.
    void AddText(const Text& label, std::string_view text, bool fitted);
    /// Empty when the label never shows at rest in the tree, as when it is turned.
    std::optional<TextLook> LookOf(const Text& label) const;
    void AddCharacters(const TextLook& look, std::string_view text);

    const SceneObject* tree_ = nullptr;
    Parts parts_ = Parts::All;
    std::vector<std::shared_ptr<Sprite>> pictures_;
    std::vector<TextGlyphs> glyphs_;
    /// Each text added, with what decides its look and its fitting.
    std::unordered_set<std::string> textsAdded_;
};

/// A component whose code fills in what its template cannot hold, from tables or other templates. Reading its tree
/// ahead asks it for that: all that it may show, or with `Parts::Active`, what it shows in its first frame.
class ForeseesContents {
public:
    virtual void AddContents(ScreenContents& contents) const = 0;

protected:
    ~ForeseesContents() = default;
};

/// Pictures about to show, decoded from the next frame on before what is only read ahead, and taking the room that they
/// need, as those of a frame that shows them would. Whoever is to show them waits until they are ready, with the old
/// picture standing meanwhile, so that no frame shows them missing. Without a window they are always ready.
class PicturesToShow {
public:
    PicturesToShow() = default;
    explicit PicturesToShow(std::vector<std::shared_ptr<Sprite>> pictures);

    /// Whether a frame that showed them now would find all of them at hand. Those that went meanwhile are asked for
    /// again, and those at hand count as used.
    bool IsReady() const;

private:
    std::vector<std::shared_ptr<Sprite>> pictures_;
};

/// A scene built asleep ahead of its load (`Scene::Prepare`), with the pictures of its first frame being decoded, so
/// that the frames before the load go on showing the scene that stands while they are read, and the scene's first
/// frame waits for none of them. Without a window it only builds the scene.
class SceneAhead {
public:
    /// Raises as the scene's load would fail, for a scene that is missing or malformed.
    explicit SceneAhead(const std::string& name);

    /// Whether a frame that showed the scene now would find all of its pictures at hand; always, without a window.
    bool IsReady() const { return pictures_.IsReady(); }

private:
    PicturesToShow pictures_;
};

/// Has the renderer decode the pictures of a tree and rasterise its glyphs in its spare time, so that the screen
/// finds them at hand when it opens. Without a window it does nothing.
void ReadAhead(const SceneObject& tree);
void ReadAhead(const ScreenContents& contents);
/// The same for a template, which is read now if it has not been. A path with no template reads nothing.
void ReadAhead(std::string_view templatePath);

} // namespace platform
