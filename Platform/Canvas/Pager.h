#pragma once

#include "Platform/Canvas/ScrollView.h"

namespace platform {

/// A sideways scroll view that comes to rest on whole pages. The pages are the content's children; the pager centres
/// each in a slot as wide as the viewport.
class Pager : public ScrollView {
public:
    /// Raised with the new page as soon as the pager heads for it.
    SceneEvent<int> onPageChanged;

    Pager();

    /// Makes the object the last page. It keeps its size.
    void AddPage(const Ref<SceneObject>& page);
    int PageCount() const { return Content()->Object().ChildCount(); }
    int CurrentPage() const { return page_; }

    /// Both clamp to the pages that exist; one glides and the other is there at once.
    void GoToPage(int page);
    void JumpToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }

    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    /// "page" and "onPageChanged", and the operations "NextPage", "PreviousPage" and "GoToPage".
    void Describe(Fields& fields) override;

protected:
    void Glide(float seconds) override;

private:
    void ArrangePages();
    float RestingPlace() const { return -static_cast<float>(page_) * pageWidth_; }

    int page_ = 0;
    int arrangedPages_ = -1;
    float pageWidth_ = 0;
};

} // namespace platform
