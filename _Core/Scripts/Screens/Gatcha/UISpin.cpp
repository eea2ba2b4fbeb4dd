/*
 * Runs a prize wheel from button press to granted prize. Renew fetches the current wheel, binds it
 * to the slices and redraws. A press passes its checks, then PayFor draws and queues the slices in
 * turns_, DoSpin turns the wheel to the front one, and the completion handler grants it and pops
 * it from the queue. Busy, made of spining and multiSpinCount, keeps new turns from starting and
 * the wheel from being swapped meanwhile. If the screen goes early, SettleUnfinishedTurns grants
 * what is still queued.
 */
#include "_Core/Scripts/Screens/Gatcha/UISpin.h"

#include "Platform/Animation/Tween.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Navigation/ActionButton.h"
#include "_Core/Scripts/Monetization/Ads/UI/UIRewardAdsButton.h"
#include "_Core/Scripts/PlayerData/PrizeDraw.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserGatcha.h"
#include "_Core/Scripts/Screens/Gatcha/UISpinPointProgress.h"
#include "_Core/Scripts/Screens/Shop/UIPrice.h"
#include "_Core/Scripts/UI/Rewards/UIReward.h"
#include "_Core/Scripts/UI/UIComponents/UICountDownTime.h"

namespace kessor {

void UISpinItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("reward", reward);
}

// The config is kept as well as shown, because the draw reads its weight and the payment its id.
void UISpinItem::SetData(const std::shared_ptr<SpinItemConfig>& config) {
    config_ = config;
    if (reward) reward->SetData(config->reward);
}

void UISpin::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("cursor", cursor);
    fields("rotator", rotator);
    fields("progress", progress);
    fields("countDownTime", countDownTime);
    fields("price", price);
    fields("spinButton", spinButton);
    fields("spinRemainText", spinRemainText);
    fields("spinWithAdsButton", spinWithAdsButton);
    fields("spinWithAdsRemainText", spinWithAdsRemainText);
    fields("uiSpinWithAdsCountdownTime", uiSpinWithAdsCountdownTime);
    fields("spinWithAdsStatusText", spinWithAdsStatusText);
    fields("delayPerSpin", delayPerSpin);
    fields("multiSpinText", multiSpinText);
    fields("multiSpinPrice", multiSpinPrice);
    fields("multiSpinButton", multiSpinButton);
    fields("hideAdsIfFree", hideAdsIfFree);
    fields("round", round);
    fields("rotateDuration", rotateDuration);
    fields("rotationEase", rotationEase);
    fields("anglePadding", anglePadding);
    fields("spinSfx", spinSfx);
    fields("bigWinSfx", bigWinSfx);
    fields("refreshIn", refreshIn);
    fields("free", free);
    fields("nextIn", nextIn);
    fields("onSpinStart", onSpinStart);
    fields("onMultiSpinStart", onMultiSpinStart);
    fields("onMultiSpinStop", onMultiSpinStop);
    fields("onSpinStop", onSpinStop);
}

void UISpin::FirstFrame() {
    if (spinButton) spinButton->onClick.Add(this, &UISpin::Spin);
    if (multiSpinButton) multiSpinButton->onClick.Add(this, &UISpin::MultiSpin);
    if (spinWithAdsButton) spinWithAdsButton->onAdsRewarded.Add(this, &UISpin::OnSpinRewarded);
    if (uiSpinWithAdsCountdownTime) uiSpinWithAdsCountdownTime->OnEndCountdown.Add(this, &UISpin::UpdateUI);
    if (countDownTime) countDownTime->OnEndCountdown.Add(this, &UISpin::Renew);
    // The first build comes before the subscription, so changes that it makes are not reported
    // back to this screen.
    Renew();
    UserGatcha::Ins()->Subscribe(this, UserGatcha::kSpin);
    // Set last, so an enabling that comes before this point does nothing and the wheel is not
    // built before its handlers are attached.
    initialized = true;
}

void UISpin::WhenEnabled() {
    if (initialized) Renew();
}

void UISpin::Renew() {
    UserGatcha::Ins()->CreateOrUpdateSpinData();
    UpdateSpinDetail();
    UpdateUI();
}

// True means that the bound wheel was not the current one. Spin and MultiSpin then drop the press,
// so the player sees the new wheel and price before paying. While Busy, Renew leaves the old wheel
// bound.
bool UISpin::RenewIfReplaced() {
    if (spin == UserGatcha::Ins()->Spin()) return false;
    Renew();
    return true;
}

void UISpin::OnNotify(IObservable&, const Scopes&) {
    // A notification binds a wheel only when there is none yet. Replacing one is left to Renew.
    if (!spin) UpdateSpinDetail();
    UpdateUI();
}

void UISpin::UpdateSpinDetail() {
    const auto current = UserGatcha::Ins()->Spin();
    // What has been paid for is played out on the wheel that it was paid on.
    if (!current || current == spin || Busy()) return;
    spin = current;
    spinDetail = spin->Detail();
    spinItems = Object().FindAllInChildren<UISpinItem>();
    // Slices and prizes are paired by index. With 8 slices and 6 prizes the last 2 slices leave
    // the list, so they are neither given data nor drawn.
    if (const std::size_t prizes = spinDetail->spinItems.size(); spinItems.size() > prizes) {
        Log::Error("UISpin: the wheel has {} slices but only {} prizes", spinItems.size(), prizes);
        spinItems.resize(prizes);
    }
    for (std::size_t i = 0; i < spinItems.size(); ++i) spinItems[i]->SetData(spinDetail->spinItems[i]);
    if (progress) progress->SetSpin(spin);
}

void UISpin::UpdateUI() {
    // Nothing is redrawn during a rotation, so the buttons that DoSpin hid stay hidden. The
    // completion callback clears the flag before it calls its handler, whose own UpdateUI
    // therefore gets through.
    if (spining) return;
    if (!spin) {
        ShowSpinButtons(false);
        return EnableAdButton(false);
    }
    if (countDownTime) countDownTime->StartWithDuration(UserGatcha::Ins()->LastSeconds());
    if (price) UpdatePrice();
    if (progress && spinDetail->pointEnabled) progress->SetValue(spin->Point());
    UpdateAdTurn();
    UpdateMultiSpin();
}

void UISpin::UpdatePrice() {
    const PriceConfig& cost = spinDetail->cost;
    // A wheel with no currency or a zero cost has no paid button, unless a free turn is waiting.
    const bool shown = (cost.currencyId != -1 && cost.value > 0) || spin->FreeSpin();
    price->SetPrice(cost);
    // The zero must follow SetPrice, which would put the full cost back. Spin later asks this same
    // view whether the user can pay.
    if (spin->FreeSpin()) price->SetPriceValue(0);
    Elements::Show(price, shown);
    Elements::Show(spinButton, shown && !Busy());
    if (spinButton) spinButton->SetInteractable(price->UserCanPay() && spin->SpinAvailable());
    if (shown) Elements::SetText(spinRemainText, RemainText(spin->SpinRemain(), spinDetail->limitSpinAmount));
}

void UISpin::UpdateAdTurn() {
    // With hideAdsIfFree set, a free turn has to be used before the ad button is offered again.
    const bool hidden = hideAdsIfFree && spin->FreeSpin();
    Elements::Show(spinWithAdsButton, !hidden);
    if (hidden) return;

    const bool available = spin->SpinWithAdsAvailable();
    EnableAdButton(available && !Busy());
    const int limit = spinDetail->limitSpinWithAdsAmount;
    Elements::SetText(spinWithAdsRemainText, RemainText(spin->SpinWithAdsSpinRemain(), limit));

    // A limit of 0 means unlimited. With turns left, the wait is the pause before the next ad
    // turn, labelled nextIn. With a limit of 5 and 0 left, it is the time until the refresh,
    // labelled refreshIn.
    const bool turnsLeft = limit == 0 || spin->SpinWithAdsSpinRemain() > 0;
    const float wait =
        turnsLeft ? static_cast<float>(spin->NextSpinWithAdsSeconds()) : UserGatcha::Ins()->LastSeconds();
    Elements::SetText(spinWithAdsStatusText, turnsLeft ? nextIn : refreshIn);
    Elements::Show(spinWithAdsStatusText, wait > 0 && !available);
    Elements::Show(uiSpinWithAdsCountdownTime, wait > 0 && !available);
    if (uiSpinWithAdsCountdownTime) uiSpinWithAdsCountdownTime->StartWithDuration(wait);
}

void UISpin::UpdateMultiSpin() {
    Elements::SetText(multiSpinText, fmt::format("x{}", spinDetail->multiSpin));
    if (multiSpinPrice) {
        // The discount is the factor that is paid, not the part taken off: a cost of 100, 10 turns
        // and 0.9 give 900.
        multiSpinPrice->SetPrice(spinDetail->cost * static_cast<float>(spinDetail->multiSpin) *
                                 spinDetail->multiSpinDiscount);
    }
    if (!multiSpinButton) return;
    multiSpinButton->SetInteractable(multiSpinPrice && multiSpinPrice->UserCanPay() && spin->SpinAvailable());
    Elements::Show(multiSpinButton, !spin->FreeSpin() && !Busy() && spin->SpinAvailable());
}

// 3 left of 5 gives "3/5", while a limit of 0 gives the text in free, whatever is left.
std::string UISpin::RemainText(int left, int limit) const {
    return limit == 0 ? free : fmt::format("{0}/{1}", left, limit);
}

void UISpin::ShowSpinButtons(bool shown) {
    Elements::Show(spinButton, shown);
    Elements::Show(multiSpinButton, shown);
}

void UISpin::EnableAdButton(bool enabled) {
    if (!spinWithAdsButton) return;
    spinWithAdsButton->SetEnabled(enabled);
    if (const auto& button = spinWithAdsButton->button) {
        button->SetEnabled(enabled);
        if (!enabled) button->SetInteractable(false); // once enabled, the ad button decides this for itself again
    }
}

bool UISpin::CanStart() const {
    if (!rotator) Log::Error("Rotator can not be null!!!");
    // spinItems is filled only after a wheel has been bound, so a non-empty list also tells the
    // callers that spin and spinDetail are set.
    return rotator && !spinItems.empty() && !Busy();
}

void UISpin::Spin() {
    if (!CanStart() || RenewIfReplaced()) return;
    UpdateUI(); // a new day brings its free turn without telling anyone
    if (!price || !price->UserCanPay() || !spin->SpinAvailable()) return;
    // Read before paying, since the payment itself clears the free turn.
    const bool freeTurn = spin->FreeSpin();
    PayFor(1, freeTurn ? TurnSpends::Nothing : TurnSpends::PaidSpin, [&] {
        if (freeTurn) {
            spin->SetFreeSpin(false);
        } else {
            price->Pay(false);
        }
    });
    // The payment is already saved here, so the rotation only shows a result that is settled.
    DoSpin({this, &UISpin::HandleSpinDone});
}

void UISpin::OnSpinRewarded() {
    // This comes before CanStart because renewing may also bind the first wheel and fill the
    // slices that CanStart looks for.
    RenewIfReplaced(); // the ad has been watched, so its turn carries over to a new wheel
    if (!CanStart()) return;
    Elements::Show(spinWithAdsButton, false);
    PayFor(1, TurnSpends::AdSpin, [] {});
    DoSpin({this, &UISpin::HandleSpinDone});
}

void UISpin::MultiSpin() {
    if (!CanStart() || RenewIfReplaced() || !multiSpinPrice || !multiSpinPrice->UserCanPay()) return;
    if (spinDetail->multiSpin < 1 || !spin->SpinAvailable()) return;
    // Set before PayFor and DoSpin, so Busy holds through the whole batch, including the pauses
    // between rotations.
    multiSpinCount = spinDetail->multiSpin;
    // The whole batch counts as one turn.
    PayFor(multiSpinCount, TurnSpends::PaidSpin, [&] { multiSpinPrice->Pay(false); });
    onMultiSpinStart.Raise();
    DoSpin({this, &UISpin::HandleMultiSpinDone});
}

// A crash while the wheel turns then keeps the price, and the next start grants the prizes that it was paid for.
void UISpin::PayFor(int turns, TurnSpends firstSpends, const std::function<void()>& pay) {
    const Ref<UserGatcha> games = UserGatcha::Ins();
    // Price, draws and debts belong to one SaveClaim. Splitting them would allow a state where the
    // price is gone but no prize is owed.
    games->SaveClaim([&] {
        pay();
        for (int turn = 0; turn < turns; ++turn) {
            const Ref<UISpinItem> slice = CalculateSelectedItem();
            // Only the first turn carries the spend. A batch of 10 queues ten owed prizes, and
            // nine of them are marked Nothing.
            const TurnSpends spends = turn == 0 ? firstSpends : TurnSpends::Nothing;
            turns_.push_back({slice, games->Owe(spin, slice->Config()->id, spends)});
        }
        UserCurrency::Ins()->Save();
    });
}

// Draws by weight among the bound slices and records nothing. The caller has to keep the result,
// as a second call may give another slice.
Ref<UISpinItem> UISpin::CalculateSelectedItem() const {
    return DrawPrize(spinItems, [](const Ref<UISpinItem>& item) { return item->Config()->weight; });
}

void UISpin::DoSpin(const Handler<UISpinItem&>& onCompleted) {
    if (spinSfx) spinSfx->Play();
    spining = true;
    // The front turn is only looked at here. It stays queued until GrantTurn, so a screen that
    // closes during the rotation still finds it.
    selectedItem = turns_.empty() ? CalculateSelectedItem() : turns_.front().slice;
    ShowSpinButtons(false);
    EnableAdButton(false);
    onSpinStart.Raise();

    // The slice's angle relative to the rotator, which does not depend on where the last turn
    // stopped.
    const float sliceAngle = selectedItem->Object().Angles().z - rotator->Angles().z;
    Vec3 target = Object().Angles();
    // For a slice at 60 degrees, a random offset of 5 and 10 rounds, the target is -(60 + 5 +
    // 3600) = -3665. That equals -65 after full turns, so the slice rests at -5 degrees from the
    // pointer. anglePadding must stay below half a slice, or the pointer can end on a neighbour.
    target.z = -(sliceAngle + Random::Float(-anglePadding, anglePadding) + round * 360);
    dt = platform::Tweens::Rotate(rotator, target, rotateDuration)
             .SetEase(rotationEase)
             .OnComplete(this, [this, onCompleted] {
                 // Cleared before the handler runs, because UpdateUI returns at once while it is
                 // set.
                 spining = false;
                 if (spinSfx) spinSfx->Stop();
                 if (bigWinSfx && selectedItem->Config()->isBigReward) bigWinSfx->Play();
                 onCompleted(*selectedItem);
                 // This comes after the handler, so the prize is granted on the wheel that it was
                 // drawn on. In the middle of a batch Busy still holds, and the swap waits for the
                 // last turn.
                 RenewIfReplaced(); // the period ended during the turn
             });
}

// A turn that nobody paid for, started by another caller of DoSpin, is owed from its end.
void UISpin::GrantTurn(UISpinItem& item) {
    const Ref<UserGatcha> games = UserGatcha::Ins();
    std::shared_ptr<PaidTurn> paid;
    if (turns_.empty()) {
        paid = games->Owe(spin, item.Config()->id, TurnSpends::Nothing);
    } else {
        paid = turns_.front().paid;
        // Popping makes the next turn of a batch the front one, which DoSpin then shows.
        turns_.pop_front();
    }
    games->GrantTurn(paid);
}

void UISpin::HandleSpinDone(UISpinItem& item) {
    GrantTurn(item);
    // Both buttons are shown first, and UpdateUI then hides those that do not apply. In the other
    // order they would all stay visible.
    ShowSpinButtons(true);
    UpdateUI();
    onSpinStop.Raise(item);
}

void UISpin::HandleMultiSpinDone(UISpinItem& item) {
    // Counted down before UpdateUI, so that Busy is already false on the last turn. A batch of 3
    // goes 2, 1, 0 and ends on the third.
    const bool last = --multiSpinCount == 0;
    GrantTurn(item);
    if (last) ShowSpinButtons(true);
    UpdateUI();
    onSpinStop.Raise(item);
    if (last) return onMultiSpinStop.Raise();
    // The handle is kept so that a closing screen can cancel the pending turn.
    nextTurn_ = CallAfter(RealSeconds(delayPerSpin), this, [this] { DoSpin({this, &UISpin::HandleMultiSpinDone}); });
}

// Ends a running turn or batch without animation. Of 10 paid turns, closing during the fourth
// leaves 7 in the queue, and all 7 are granted. Afterwards Busy is false, so being called on
// quitting and again on destruction grants nothing twice.
void UISpin::SettleUnfinishedTurns() {
    if (!Busy() || !UserGatcha::Ins()) return;
    UserGatcha::Ins()->Unsubscribe(this);
    // The rotation and the pending call are stopped before granting, or their callbacks could
    // grant a turn again.
    dt.Kill();
    nextTurn_.Cancel();
    multiSpinCount = 0;
    if (std::exchange(spining, false)) {
        if (spinSfx) spinSfx->Stop();
        // An empty queue during a rotation means an unpaid turn, which GrantTurn first records as
        // owed.
        if (turns_.empty()) GrantTurn(*selectedItem);
    }
    for (const Turn& turn : std::exchange(turns_, {})) UserGatcha::Ins()->GrantTurn(turn.paid);
}

} // namespace kessor
