#pragma once

#include "Platform/Scene/Component.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DrawList;

/// The layers of the resource "sorting_layers", from back to front. "Default" is the first and "Overlay" the last.
namespace SortingLayers {

std::optional<int> IndexOf(std::string_view name);
const std::string& NameOf(int index);
int Overlay();

} // namespace SortingLayers

/// A place in the draw order: the greater is in front.
struct SortKey {
    int layer = 0;
    int order = 0;

    /// Raises ArgumentError for an unknown layer.
    void SetLayer(std::string_view name);
    /// "sortingLayer" and "sortingOrder".
    void Describe(Fields& fields);
    auto operator<=>(const SortKey&) const = default;
};

/// A component that is drawn while it is live, in the order of its key. Among equal keys, the one that comes later in
/// the hierarchy is in front.
class Drawable : public Component {
public:
    const std::string& SortingLayer() const { return SortingLayers::NameOf(key_.layer); }
    /// Raises ArgumentError for an unknown layer.
    void SetSortingLayer(std::string_view name) { key_.SetLayer(name); }
    int SortingOrder() const { return key_.order; }
    void SetSortingOrder(int order) { key_.order = order; }

    virtual SortKey DrawOrder() const { return key_; }
    /// The list arrives with this object's transform and no clip. Drawing must not change the scene.
    virtual void Draw(DrawList& list) = 0;

    /// "sortingLayer" and "sortingOrder".
    void Describe(Fields& fields) override;

private:
    SortKey key_;
};

} // namespace platform
