/*
 * Keeps a row of pages and brings the content to rest on the current one. Turning a page only
 * changes page_ and raises the event; Glide then moves the content towards RestingPlace.
 * ArrangePages records the page count and viewport width it worked with, and Glide arranges again
 * when either differs.
 */
#include "Platform/Canvas/Pager.h"

#include "Platform/Core/Fields.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A drag turns the page when it covers this share of one, or ends this fast.
constexpr float turningShare = 0.2f;
constexpr float turningSpeed = 400;
constexpr float snapSeconds = 0.09f;

} // namespace

Pager::Pager() {
    SetHorizontal(true);
    SetVertical(false);
}

void Pager::AddPage(const Ref<SceneObject>& page) {
    page->SetParent(Content()->Object());
    ArrangePages();
}

void Pager::GoToPage(int page) {
    // The order matters: without pages the upper limit is -1, and the outer max brings it back to
    // 0.
    page = std::max(0, std::min(page, PageCount() - 1));
    if (std::exchange(page_, page) != page) onPageChanged.Raise(page);
}

void Pager::JumpToPage(int page) {
    GoToPage(page);
    ArrangePages();
}

void Pager::OnEndDrag(const PointerEvent& event) {
    if (!IsDragging()) return;
    ScrollView::OnEndDrag(event);
    if (pageWidth_ <= 0) return;
    const float pages = (RestingPlace() - Content()->AnchoredPosition().x) / pageWidth_;
    // Content at -390 with page 1 of width 300 current is 0.3 pages on; adding 0.8 gives 1.1, cut
    // to one turn. At 0.1 pages the sum is 0.9, so none.
    int turn = static_cast<int>(pages + std::copysign(1 - turningShare, pages));
    if (turn == 0 && std::abs(Velocity().x) > turningSpeed) turn = Velocity().x < 0 ? 1 : -1;
    GoToPage(page_ + turn);
}

void Pager::OnScroll(const PointerEvent& event) {
    const float notches = event.scroll.x - event.scroll.y;
    if (notches != 0) GoToPage(page_ + (notches > 0 ? 1 : -1));
}

void Pager::Describe(Fields& fields) {
    ScrollView::Describe(fields);
    fields("page", page_);
    fields("onPageChanged", onPageChanged);
    fields.Operation("NextPage", this, &Pager::NextPage);
    fields.Operation("PreviousPage", this, &Pager::PreviousPage);
    fields.Operation("GoToPage", this, &Pager::GoToPage);
}

void Pager::Glide(float seconds) {
    // The arranged count starts at -1, so the first call always arranges.
    if (arrangedPages_ != PageCount() || pageWidth_ != Viewport().Size().x) JumpToPage(page_);
    float place = Content()->AnchoredPosition().x;
    if (place == RestingPlace()) return;
    float speed = Velocity().x;
    place = SmoothDamp(place, RestingPlace(), speed, snapSeconds, seconds);
    // Landing exactly on the resting place lets the equality test above end the glide.
    const bool arrived = std::abs(place - RestingPlace()) < 0.25f;
    SetVelocity({arrived ? 0 : speed, 0});
    Content()->SetAnchoredPosition({arrived ? RestingPlace() : place, 0});
}

void Pager::ArrangePages() {
    arrangedPages_ = PageCount();
    pageWidth_ = Viewport().Size().x;
    RectTransform& content = *Content();
    for (int i = 0; i < arrangedPages_; ++i) {
        RectTransform& page = *content.Object().Child(i).GetOrAdd<RectTransform>();
        // Read before the anchors change and set again after, so the page keeps its size.
        const Vec2 size = page.Size();
        page.SetAnchors({0, 0.5f}, {0, 0.5f});
        page.SetPivot(Vec2(0.5f));
        page.SetSizeDelta(size);
        page.SetAnchoredPosition({(static_cast<float>(i) + 0.5f) * pageWidth_, 0});
    }
    content.SetAnchors({0, 0}, {0, 1});
    // With the pivot on the left edge, moving by whole page widths lines a slot up with the
    // viewport.
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({static_cast<float>(arrangedPages_) * pageWidth_, 0});
    content.SetAnchoredPosition({RestingPlace(), 0});
    StopMovement();
}

} // namespace platform
