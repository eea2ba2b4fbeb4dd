/*
 * Keeps a chosen index into a list of texts, shows the chosen text as the caption, and builds the
 * open list anew on each opening. Open copies the row template once per option, then sizes the
 * panel and picks the side it unfolds to. Clicking a row closes the list and goes through
 * SetValue, which updates the caption and tells the listeners.
 */
#include "Platform/Canvas/Dropdown.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Fields.h"
#include "Platform/Scene/Template.h"

#include <algorithm>

namespace platform {

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // A choice past the new end falls back to the first option, without raising onValueChanged.
    if (value_ >= std::ssize(options_)) value_ = 0;
    ShowCaption();
}

void Dropdown::AddOption(std::string option) {
    options_.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    // The lower bound is applied last, so that an empty list, whose last index would be -1, still
    // gives 0. With three options, 7 becomes 2.
    index = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    // The new value is stored before the listeners run, so they can read it from Value().
    if (std::exchange(value_, index) == index) return;
    ShowCaption();
    onValueChanged.Raise(index);
}

void Dropdown::Open() {
    if (options_.empty()) return;
    const Ref<SceneObject> rows = row_->Object().Parent();
    for (const Ref<SceneObject>& old : rows->Children()) {
        // Rows of the last opening go, but the template stays, since the new rows are copied from
        // it.
        if (old != &row_->Object()) old->DestroyNow();
    }
    for (int i = 0; i < std::ssize(options_); ++i) {
        const Ref<Button> row = Instantiate(row_, rows);
        row->Object().FindInChildren<Text>()->SetText(options_[i]);
        // Only the chosen row shows its background. The others are clear but still take clicks,
        // because alpha plays no part in TakesPointerAt.
        row->GetImage()->SetAlpha(i == value_ ? 1 : 0);
        row->onClick.Add(this, [this, i] {
            Close();
            SetValue(i);
        });
        row->Object().SetActive(true);
    }
    list_->SetActive(true);

    // The part of the panel that is not viewport. With a panel of 300 and a viewport of 280 it is
    // 20, so rows of 200 ask for 220, and rows of 500 are held to maxHeight_.
    const float frame = panel_->Size().y - rows->Parent()->Rectangle()->Size().y;
    const float height = std::min(maxHeight_, Layout::Measure(*rows, 1).preferred + frame);
    // World y is zero at the middle of the canvas, so its bottom is at minus half the height. A
    // list that would reach below that opens upwards instead.
    const bool upwards = Rectangle().WorldRect().y - height < -Canvas::Height / 2;
    const float edge = upwards ? 1 : 0;
    panel_->SetAnchors({0, edge}, {1, edge});
    // The pivot is the edge opposite to the anchors: opening upwards, the panel's bottom sits on
    // its parent's top, and the height set next extends it away from there.
    panel_->SetPivot({0.5f, 1 - edge});
    panel_->SetSize(1, height);
}

void Dropdown::Close() {
    if (list_) list_->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    // An open list closes even when the control does not accept input; opening needs
    // AcceptsInput().
    if (list_->IsActive()) {
        Close();
    } else if (AcceptsInput()) {
        Open();
    }
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", options_);
    fields("value", value_);
    fields("maxHeight", maxHeight_);
    fields.Required("caption", caption_);
    fields.Required("list", list_);
    fields.Required("panel", panel_);
    fields.Required("row", row_);
    fields("onValueChanged", onValueChanged);
}

void Dropdown::WhenEnabled() {
    Selectable::WhenEnabled();
    ShowCaption();
}

void Dropdown::WhenDisabled() {
    Selectable::WhenDisabled();
    Close();
}

void Dropdown::ShowCaption() {
    caption_->SetText(value_ >= 0 && value_ < std::ssize(options_) ? options_[value_] : "");
}

} // namespace platform
