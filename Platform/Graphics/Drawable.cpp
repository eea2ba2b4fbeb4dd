/*
 * Translates sorting layer names to indices and back, so that draw order compares as plain
 * integers while described fields carry names. One shared LayerList backs both lookups, and
 * SortKey reaches it through them.
 */
#include "Platform/Graphics/Drawable.h"

#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Fields.h"
#include "Platform/Scene/Resources.h"

#include <algorithm>

namespace platform {
namespace {

struct LayerList {
    std::vector<std::string> names{"Default"};

    LayerList() {
        // A missing resource reads as empty text and leaves just the two built-in layers. Lines
        // "Back", "# far" and "Front" give Default 0, Back 1, Front 2 and Overlay 3.
        for (const std::string& line : Split(Resources::ReadText("sorting_layers").value_or(""), '\n')) {
            const std::string_view name = Trim(line);
            if (!name.empty() && !name.starts_with('#')) names.emplace_back(name);
        }
        names.emplace_back("Overlay");
    }
};

AppStatic<LayerList> layers;

std::string NoSuchLayer(std::string_view name) {
    return fmt::format("no such sorting layer: \"{}\"", name);
}

} // namespace

std::optional<int> SortingLayers::IndexOf(std::string_view name) {
    // The first match wins, so a repeated name resolves to its lowest index.
    const auto found = std::ranges::find(layers->names, name);
    if (found == layers->names.end()) return std::nullopt;
    return static_cast<int>(found - layers->names.begin());
}

const std::string& SortingLayers::NameOf(int index) {
    if (index < 0 || index > Overlay()) throw OutOfRangeError(NoSuchLayer(ToText(index)));
    return layers->names[index];
}

int SortingLayers::Overlay() {
    return static_cast<int>(layers->names.size()) - 1;
}

void SortKey::SetLayer(std::string_view name) {
    const auto index = SortingLayers::IndexOf(name);
    if (!index) throw ArgumentError(NoSuchLayer(name));
    layer = *index;
}

void SortKey::Describe(Fields& fields) {
    std::string name = SortingLayers::NameOf(layer);
    fields("sortingLayer", name);
    fields("sortingOrder", order);
    // An unknown name is reported through the fields before SetLayer would raise ArgumentError for
    // it.
    if (!SortingLayers::IndexOf(name)) fields.Fail(NoSuchLayer(name));
    SetLayer(name);
}

void Drawable::Describe(Fields& fields) {
    Component::Describe(fields);
    key_.Describe(fields);
}

} // namespace platform
