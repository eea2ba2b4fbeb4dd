/*
 * Declares a scroller cell that stands for one milestone of a `StatProgressGroup`. `SetData` takes
 * the group and the milestone together, and both public claim calls end in the private `Claim`,
 * told apart only by its flag. `UpdateUI`, `SetUnlockContents` and `PlayShowAnimation` are
 * virtual, so a derived cell can change how it looks without touching the claim path.
 */
#pragma once

#include "Platform/Canvas/CellScroller.h"
#include "_Core/Scripts/Engine.h"

class UIProgressReward;
class UIUnlockContents;

namespace platform {
class Text;
class TweenAnimation;
} // namespace platform

namespace kessor {

class ProgressDetail;
class StatProgressGroup;
class UnlockContentDetail;

/// One milestone of a progress road, with its free and its premium reward to claim. Every part is optional.
class UIStatProgress : public platform::CellView {
public:
    void SetData(std::shared_ptr<StatProgressGroup> claims, const ProgressDetail& milestone);
    const ProgressDetail& Detail() const { return platform::Deref(detail_); }
    int RequireValue() const;

    virtual void UpdateUI();
    virtual void SetUnlockContents(const std::vector<const UnlockContentDetail*>& contents);
    virtual void PlayShowAnimation();
    void DoClaimReward() { Claim(false); }
    void DoClaimPremiumReward() { Claim(true); }

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;

private:
    void Claim(bool premium);

    Ref<platform::Text> nameText;
    Ref<platform::Text> requireValueText;
    Ref<UIUnlockContents> unlockContents;
    Ref<UIProgressReward> reward;
    Ref<UIProgressReward> premiumReward;
    std::vector<Ref<platform::TweenAnimation>> showAnimations;
    std::shared_ptr<StatProgressGroup> group;
    // Not owned, and null at first. `Detail()` dereferences it, so a milestone must be set before
    // that call and must outlive its use here.
    const ProgressDetail* detail_ = nullptr;
};

} // namespace kessor
