/*
 * Plays the program as a person would, by posting touches, keys, text and wheel turns to the input
 * and running frames so that they take effect. Points are measured from the centre of the view;
 * ToScreen turns them into screen positions, and CenterOf gives an object's middle in the same
 * units. Press and DragTogether look things up through Candidates and use IsReachable to pick one
 * that a touch would really hit. VisibleTexts, Sees and Dump read the scene without changing it or
 * running a frame.
 */
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Collider.h"
#include "Platform/Canvas/Selectable.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Scene/Scene.h"
#include "Tests/Support/Harness.h"

#include <algorithm>

namespace {

using platform::Canvas;
using platform::Ref;
using platform::SceneObject;
using platform::TouchPhase;
using platform::Vec2;

Vec2 ToScreen(Vec2 point) {
    // Adding the view's position undoes the shift that CenterOf makes. With the view at (100, 0),
    // the point (30, 40) is (130, 40) in the world.
    return Canvas::WorldToScreen({point + Vec2(Canvas::View().position), 0});
}

Vec2 CenterOf(const SceneObject& object) {
    Vec2 center = object.Rectangle() ? object.Rectangle()->WorldRect().Center() : Vec2(object.Position());
    // A box collider decides over the rectangle, since its middle may lie away from the object's
    // own. Its offset is local and has to go through ToWorld.
    if (const auto collider = object.Get<platform::BoxCollider2D>()) center = object.ToWorld({collider->Offset(), 0});
    return center - Vec2(Canvas::View().position);
}

bool IsOnScreen(Vec2 point) {
    // The view's centre is the origin here, so a view of 1080 by 1920 reaches from -540 to 540
    // across and from -960 to 960 upwards.
    const Vec2 half = Canvas::View().Size() / 2.0f;
    return platform::Rect::FromCorners(-half, half).Contains(point);
}

std::vector<Ref<platform::Text>> ShownLabels() {
    auto labels = platform::Scene::FindAll<platform::Text>();
    std::erase_if(labels, [](const auto& label) { return label->GetText().empty() || !label->IsVisible(); });
    return labels;
}

void CollectActive(SceneObject& parent, std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& child : parent.Children()) {
        // Skips the whole branch below an inactive object. Parents come before their children, and
        // the root that the walk starts from is not listed.
        if (!child->IsActive()) continue;
        objects.push_back(child);
        CollectActive(*child, objects);
    }
}

std::vector<Ref<SceneObject>> ActiveObjects() {
    std::vector<Ref<SceneObject>> objects;
    CollectActive(platform::Stage::Current().Root(), objects);
    return objects;
}

/// Whether a tap on the middle of an object goes to it, to a part of it, or to the control that it is part of.
bool IsReachable(const Ref<SceneObject>& object) {
    const Vec2 center = CenterOf(*object);
    const Ref<SceneObject> hit = IsOnScreen(center) ? platform::Pointer::HitAt(ToScreen(center)) : nullptr;
    if (!hit) return false;
    if (hit->IsWithin(*object)) return true;
    // The hit may be a neighbour of the object within one control: a tap on a button's label can
    // land on the button's background. It counts if the object belongs to the control that handles
    // the hit. A click handler is looked for first, and a handler of presses only if there is
    // none.
    auto control = platform::Pointer::FindHandler<platform::PointerClickHandler>(hit);
    if (!control) control = platform::Pointer::FindHandler<platform::PointerDownHandler>(hit);
    return control && object->IsWithin(*control);
}

/// The best matches first.
std::vector<Ref<SceneObject>> Candidates(std::string_view wanted) {
    std::vector<Ref<SceneObject>> found;
    const auto labels = ShownLabels();
    for (const auto& label : labels) {
        // Whole texts come first, then names and path ends.
        if (label->PlainText() == wanted) found.emplace_back(label->Object());
    }
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        // The added slashes make only whole names match: "Row/Buy" finds "List/Row/Buy" but not
        // "List/BigRow/Buy".
        if (("/" + object->Path()).ends_with("/" + std::string(wanted))) found.push_back(object);
    }
    // Parts of texts count only when nothing matched in full, so "Play" does not bring in "Play
    // again" while a "Play" is there.
    if (!found.empty()) return found;
    for (const auto& label : labels) {
        if (platform::Contains(label->PlainText(), wanted)) found.emplace_back(label->Object());
    }
    return found;
}

std::string DumpLine(std::string_view kind, const SceneObject& object, std::string_view what) {
    const Vec2 center = CenterOf(object);
    return fmt::format("{:5} {:5.0f} {:5.0f}  {}\n", kind, center.x, center.y, what);
}

} // namespace

void Harness::TouchDown(Vec2 point) {
    // The frame that follows lets the program see this phase before the next one is posted.
    platform::Input::PostTouch(TouchPhase::Began, ToScreen(point));
    RunFrames();
}

void Harness::TouchMove(Vec2 point) {
    platform::Input::PostTouch(TouchPhase::Moved, ToScreen(point));
    RunFrames();
}

void Harness::TouchUp() {
    // Lets go where the pointer last was, so no point is needed.
    platform::Input::PostTouch(TouchPhase::Ended, platform::Input::PointerPosition());
    RunFrames();
}

void Harness::Tap(Vec2 point) {
    TouchDown(point);
    TouchUp();
    RunFrames();
}

void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
    TouchDown(from);
    // At least one move, however short the time. The default 0.25 seconds make 15 moves, and the
    // last lands exactly on `to`.
    const int steps = std::max(1, platform::RoundToEven(seconds / frameSeconds));
    for (int i = 1; i <= steps; ++i)
        TouchMove(platform::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    TouchUp();
    RunFrames();
}

void Harness::Press(std::string_view textOrName) {
    // Centres are read from the layout next, so pending changes have to be worked out first.
    platform::Layout::RebuildChanged();
    const auto candidates = Candidates(textOrName);
    if (candidates.empty()) throw platform::Error(fmt::format("Nothing on the screen is called \"{}\"", textOrName));
    // A covered first match gives way to a later one that can be reached.
    const auto reachable = std::ranges::find_if(candidates, IsReachable);
    if (reachable != candidates.end()) {
        Tap(CenterOf(**reachable));
        return;
    }
    // Nothing was tapped. The error speaks of the best match alone, and being off the screen comes
    // before being covered.
    const Vec2 center = CenterOf(*candidates.front());
    const Ref<SceneObject> cover = platform::Pointer::HitAt(ToScreen(center));
    throw platform::Error(fmt::format("\"{}\" {}", textOrName,
                                      !IsOnScreen(center) ? "is off the screen"
                                      : cover             ? "is covered by " + cover->Path()
                                                          : "takes no touches"));
}

void Harness::TapOn(const SceneObject& object) {
    platform::Layout::RebuildChanged();
    Tap(CenterOf(object));
}

bool Harness::DragTogether(std::string_view name) {
    auto candidates = Candidates(name);
    if (candidates.size() < 2) return false;
    const auto reachable = std::ranges::find_if(candidates, IsReachable);
    if (reachable == candidates.end()) throw platform::Error(fmt::format("Every \"{}\" is covered", name));
    // The object picked up has to be reachable, but the one it is dropped on may be covered. If
    // the third of three is the reachable one, it changes places with the first and is dragged
    // onto the second.
    std::iter_swap(reachable, candidates.begin());
    Drag(CenterOf(*candidates[0]), CenterOf(*candidates[1]), 0.15);
    return true;
}

void Harness::TurnWheel(Vec2 point, float notches) {
    // The wheel event carries no position, so the pointer is moved there first.
    TouchMove(point);
    platform::Input::PostWheel({0, notches});
    RunFrames();
}

void Harness::Type(std::string_view text) {
    platform::Input::PostText(text);
    RunFrames();
}

void Harness::PressKey(platform::Key key) {
    // Down and up go into separate frames, so the program sees the key held for one frame.
    for (const bool down : {true, false}) {
        platform::Input::PostKey(key, down);
        RunFrames();
    }
}

std::vector<std::string> Harness::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const auto& label : ShownLabels()) texts.push_back(label->PlainText());
    return texts;
}

bool Harness::Sees(std::string_view text) const {
    // Texts are searched one by one, so a phrase split over two labels is not found.
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& seen) { return platform::Contains(seen, text); });
}

std::string Harness::Dump() const {
    std::string lines;
    for (const auto& label : ShownLabels()) {
        // Line breaks are written out as \n to keep one entry to a line.
        lines += DumpLine("text", label->Object(), platform::ReplaceAll(label->PlainText(), "\n", "\\n"));
    }
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        const bool pressable =
            object->Get<platform::PointerClickHandler>() || object->Get<platform::PointerDownHandler>();
        if (!pressable || !IsReachable(object)) continue;
        const auto control = object->Get<platform::Selectable>();
        // The mark appears only on a control that has a Selectable refusing input.
        lines += DumpLine("press", *object, object->Path() + (control && !control->AcceptsInput() ? " (off)" : ""));
    }
    return lines;
}
