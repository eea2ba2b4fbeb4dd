/*
 * Runs a star rating: a star's button raises that star's number, the rating lights the stars up to
 * it and remembers it, and the rating button submits the remembered number. The first frame
 * selects `initStar`, so a submit without a choice still carries a rating.
 */
#include "_Core/Scripts/UI/UIComponents/UIRating.h"

#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Foundation/ApplicationExt.h"

namespace kessor {

void UIRatingStar::FirstFrame() {
    Object().Get<platform::ActionButton>()->onClick.Add(this, [this] { OnClick.Raise(star); });
}

void UIRatingStar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("star", star);
    fields("starNode", starNode);
}

void UIRating::FirstFrame() {
    for (const Ref<UIRatingStar>& view : stars) view->OnClick.Add(this, &UIRating::OnStartSelect);
    ratingButton->onClick.Add(this, &UIRating::DoRate);
    OnStartSelect(initStar);
}

void UIRating::OnStartSelect(int star) {
    for (const Ref<UIRatingStar>& view : stars) view->starNode->SetActive(view->star <= star);
    currentRating = star;
}

void UIRating::DoRate() {
    // Strictly more: with a threshold of 4, only a rating of 5 or above opens the store, while
    // `onRated` is raised either way.
    if (currentRating > openStoreStar) ApplicationExt::OpenStoreReview();
    onRated.Raise(currentRating);
}

void UIRating::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("initStar", initStar);
    fields("openStoreStar", openStoreStar);
    fields("stars", stars);
    fields.Required("ratingButton", ratingButton);
    fields("onRated", onRated);
}

} // namespace kessor
