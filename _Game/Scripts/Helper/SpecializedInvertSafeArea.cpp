/*
 * Works out the full area that a safe area's panel was cut from, and sets this rectangle's offsets
 * to reach its edges. FirstFrame applies this once and listens to onApplied, so that Apply runs
 * again whenever the safe area does, until WhenDestroyed stops listening.
 */
#include "_Game/Scripts/Helper/SpecializedInvertSafeArea.h"

#include "_Core/Scripts/Foundation/Scene/SafeArea.h"

void SpecializedInvertSafeArea::FirstFrame() {
    if (!ParentSafeArea) ParentSafeArea = Object().FindInParents<kessor::SafeArea>();
    if (!ParentSafeArea) return;
    ParentSafeArea->onApplied.Add(this, &SpecializedInvertSafeArea::Apply);
    Apply();
}

void SpecializedInvertSafeArea::WhenDestroyed() {
    if (ParentSafeArea) ParentSafeArea->onApplied.Remove(this, &SpecializedInvertSafeArea::Apply);
}

void SpecializedInvertSafeArea::Apply() {
    const RectTransform& panel = *ParentSafeArea->Panel();
    const Vec2 size = accountForSizeDelta ? panel.Size() - panel.SizeDelta() : panel.Size();
    // A panel 800 high without a size delta, anchored from 0.1 to 0.9, gives 800 / 0.8 = 1000, so
    // the vertical offsets below become -100 and 100.
    const Vec2 whole = size / (panel.AnchorMax() - panel.AnchorMin());

    RectTransform& own = Rectangle();
    if (!squareRatio) own.SetAnchors(Vec2(0), Vec2(1));
    if (ParentSafeArea->ApplyBottom()) own.SetOffsetMin(-whole * panel.AnchorMin());
    if (ParentSafeArea->ApplyTop()) own.SetOffsetMax(whole * (1.0f - panel.AnchorMax()));
    // The height is read after the offsets are set, because they change it.
    if (squareRatio) own.SetSizeDelta(own.SizeDelta() + Vec2(own.Size().y, 0));
}

void SpecializedInvertSafeArea::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("squareRatio", squareRatio);
    fields("ParentSafeArea", ParentSafeArea);
    fields("accountForSizeDelta", accountForSizeDelta);
}
