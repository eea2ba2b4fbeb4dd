/*
 * Runs the rules of the prize wheel and the lucky box board: what may be played, what a play uses
 * up, and when a period ends. The wheel and the board reach their owner through UserGatcha::Ins()
 * to mark it dirty, since they hold no pointer to it. A turn of the wheel passes through two
 * steps: Owe records it with its drawn prize, and GrantTurn later removes the record, counts the
 * turn and hands out the prize. OnLoad sets aside the turns still owed from the last run for
 * GrantLeftOverTurns.
 */
#include "_Core/Scripts/PlayerData/UserGatcha.h"

#include "_Core/Scripts/Foundation/ListExt.h"
#include "_Core/Scripts/PlayerData/PrizeDraw.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"

namespace kessor {
namespace {

template <class T>
void SetAndMarkDirty(T& field, T value) {
    field = value;
    UserGatcha::Ins()->dirty = true;
}

// Subtracts as double so that no pair of ints can overflow, then clamps: 3 left and 5 spent gives
// 0. An unlimited wheel, whose count starts at 0, stays at 0.
int LeftAfter(int remaining, int spent) {
    return std::max(0, platform::Saturate<int>(static_cast<double>(remaining) - spent));
}

} // namespace

void Spin::Describe(Fields& fields) {
    fields("id", id);
    fields("freeSpin", freeSpin);
    fields("point", point);
    fields("claimedPoints", claimedPoints);
    fields("spinRemain", spinRemain);
    fields("spinWithAdsRemain", spinWithAdsRemain);
    fields("nextSpinWithAdsTime", nextSpinWithAdsTime);
}

void Spin::SetFreeSpin(bool available) {
    SetAndMarkDirty(freeSpin, available);
}

void Spin::SetSpinRemain(int count) {
    SetAndMarkDirty(spinRemain, count);
}

void Spin::SetSpinWithAdsSpinRemain(int count) {
    SetAndMarkDirty(spinWithAdsRemain, count);
}

// A limit of 0 means unlimited, so the count matters only when a limit is set. An unused free spin
// is enough by itself.
bool Spin::SpinAvailable() const {
    return freeSpin || Authored().limitSpinAmount == 0 || spinRemain > 0;
}

bool Spin::SpinWithAdsAvailable() const {
    return Authored().adsEnabled && NextSpinWithAdsSeconds() <= 0 &&
           (Authored().limitSpinWithAdsAmount == 0 || spinWithAdsRemain > 0);
}

void Spin::UpdateSpinRemain(int amount) {
    if (SpinAvailable()) SetSpinRemain(LeftAfter(spinRemain, amount));
}

void Spin::UpdateSpinWithAdsRemain(int amount) {
    if (!SpinWithAdsAvailable()) return;
    // The wait may start only after the check above, since a time in the future makes
    // SpinWithAdsAvailable false. With an interval of 30 and 3 ad spins left, the next is due in
    // 30 seconds and 2 remain.
    if (const int wait = Authored().spinWithAdsInterval; wait > 0)
        nextSpinWithAdsTime = DateTime::Now().AddSeconds(wait);
    SetSpinWithAdsSpinRemain(LeftAfter(spinWithAdsRemain, amount));
}

void Spin::AddPoint(int value) {
    // A negative value takes points away, but not below zero: 2 points and -5 give 0, and
    // listeners get (2, 0).
    const int last = std::exchange(point, std::max(0, platform::SaturatingAdd(point, value)));
    UserGatcha::Ins()->DirtyAndNotify(UserGatcha::kSpin);
    onPointUpdated.Raise(last, point);
}

void Spin::DoClaim(int milestone) {
    if (!CanClaim(milestone)) return;
    // Recorded before the event is raised, so a listener that asks CanClaim already gets false.
    claimedPoints.push_back(milestone);
    UserGatcha::Ins()->dirty = true;
    UserGatcha::Ins()->onPointRewardClaimed.Raise(*this, milestone);
}

void Spin::SetPointClaimeds(int points, std::vector<int> claimed) {
    point = points;
    claimedPoints = std::move(claimed);
}

// The wheel pointer isn't stored. OnLoad finds it again by spinId.
void PaidTurn::Describe(Fields& fields) {
    fields("spinId", spinId);
    fields("itemId", itemId);
    fields("spends", spends);
}

void LuckyBox::Describe(Fields& fields) {
    fields("id", id);
}

// A box keeps only its prize's id, so the prize is looked up on the player's current board. This
// relies on OnLoad having dropped a board whose detail is gone.
const LuckyBoxConfig* LuckyBox::Config() const {
    const auto board = UserGatcha::Ins()->LuckyBoxes();
    return board ? FindById(board->Detail()->boxes, id) : nullptr;
}

LuckyBoxes::LuckyBoxes(const LuckyBoxesDetail& detail) : id(detail.id) {
    ListExt::Fill(boxes, static_cast<int>(detail.boxes.size()), [] { return std::make_shared<LuckyBox>(); });
}

void LuckyBoxes::Describe(Fields& fields) {
    fields("id", id);
    fields("boxes", boxes);
    fields("openedBoxIds", openedBoxIds);
}

const LuckyBoxConfig* LuckyBoxes::OpenRandomBox() const {
    auto left = RecordsWhere(platform::Deref(Detail()).boxes, [&](const LuckyBoxConfig& config) {
        return std::ranges::count(openedBoxIds, config.id) == 0;
    });
    // The last prize needs no draw, so it comes out whatever its weight.
    if (left.size() <= 1) return left.empty() ? nullptr : left.front();
    return DrawPrize(std::move(left), &LuckyBoxConfig::weight);
}

void LuckyBoxes::SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& config) {
    // This list is what keeps OpenRandomBox from drawing the prize again. The id in the box only
    // shows what lies in that place.
    openedBoxIds.push_back(config.id);
    box.Open(config.id);
    UserGatcha::Ins()->dirty = true;
    onBoxOpened.Raise(box);
}

void UserGatcha::Describe(Fields& fields) {
    fields("type", type);
    fields("spin", spin);
    fields("luckyBoxes", luckyBoxes);
    fields("endTime", endTime);
    fields("luckyBoxTime", luckyBoxTime);
    fields("paidTurns", paidTurns);
}

void UserGatcha::OnInit() {
    BaseUserData::OnInit();
    // Today began before now, so the first period counts as over and the first new-day login can
    // make a wheel.
    endTime = DateTime::Today();
}

void UserGatcha::OnLoad() {
    // Must come before the loop, so that turns are tied only to a wheel that is kept. Later code
    // dereferences the detail without a check.
    if (spin && !spin->Detail()) spin.reset();
    if (luckyBoxes && !luckyBoxes->Detail()) luckyBoxes.reset();
    for (const auto& turn : paidTurns) {
        if (spin && spin->Id() == turn->spinId) turn->wheel = spin;
    }
    // Copied at load, so that a turn owed later in this run isn't mistaken for a left-over one.
    leftOver = paidTurns;
}

void UserGatcha::RefreshSpinData() {
    if (!spin) return;
    const SpinDetail& detail = *spin->Detail();
    spin->SetFreeSpin(detail.freePerDay);
    spin->SetSpinRemain(detail.limitSpinAmount);
    spin->SetSpinWithAdsSpinRemain(detail.limitSpinWithAdsAmount);
}

void UserGatcha::CreateOrUpdateSpinData() {
    const Ref<GatchaAsset> games = GatchaAsset::Ins();
    if (spin ? endTime > DateTime::Now() : games->spins.empty()) return;
    if (!spin) spin = std::make_shared<kessor::Spin>(*ListExt::Random(games->spins));
    RefreshSpinData();
    // Counted from the start of today, not from now: with a duration of 3, a period begun on
    // Monday afternoon ends as Thursday begins.
    endTime = DateTime::Today().AddDays(games->spinDuration);
}

// A paid turn holds its wheel weakly, so once nothing else keeps the wheel alive, the turn can no
// longer be counted and gives only its prize.
void UserGatcha::EndPeriod() {
    type = type == 0 ? 1 : 0;
    spin.reset();
    luckyBoxes.reset();
}

void UserGatcha::UpdateNewDayLogin() {
    const Ref<GatchaAsset> games = GatchaAsset::Ins();
    if (!games->spins.empty() && endTime <= DateTime::Now()) {
        // Has to come first: with the old wheel gone, CreateOrUpdateSpinData makes a new one and
        // moves endTime on.
        EndPeriod();
        CreateOrUpdateSpinData();
    } else {
        RefreshSpinData();
    }
    // This drops even a wheel made just now. The spin screen asks for another.
    if (!games->luckyBoxes.empty() && luckyBoxTime <= DateTime::Now()) {
        EndPeriod();
        luckyBoxes = std::make_shared<kessor::LuckyBoxes>(*ListExt::Random(games->luckyBoxes));
        luckyBoxTime = DateTime::Today().AddDays(games->luckyBoxDuration);
    }
    dirty = true;
}

std::shared_ptr<PaidTurn> UserGatcha::Owe(const std::shared_ptr<kessor::Spin>& wheel, int prizeId, TurnSpends spends) {
    dirty = true;
    return paidTurns.emplace_back(std::make_shared<PaidTurn>(wheel, prizeId, spends));
}

void UserGatcha::GrantTurn(const std::shared_ptr<PaidTurn>& turn) {
    // Turns are told apart by pointer, so the caller must pass the object that Owe returned or
    // that was loaded, not an equal copy.
    if (std::ranges::count(paidTurns, turn) == 0) return;
    // Looked up by the turn's own ids, so the prize is found even when the wheel is gone.
    const SpinDetail* detail = GatchaAsset::Ins()->FindSpin(turn->spinId);
    const SpinItemConfig* prize = detail ? detail->FindSpinItem(turn->itemId) : nullptr;
    SaveClaim([&] {
        std::erase(paidTurns, turn);
        if (const auto wheel = turn->wheel.lock()) {
            if (turn->spends == TurnSpends::PaidSpin) wheel->UpdateSpinRemain(1);
            if (turn->spends == TurnSpends::AdSpin) wheel->UpdateSpinWithAdsRemain(1);
            // Each turn earns its point, even one that spends nothing.
            if (detail && detail->pointEnabled) wheel->AddPoint(1);
        }
        if (prize) {
            RewardConsumer::ConsumeReward(*prize->reward, 1);
        } else {
            // The turn has already been erased, so a prize that no longer exists is logged once
            // and not tried again at every start.
            Log::Error("The prize {} of a paid turn is no longer on the wheel {}", turn->itemId, turn->spinId);
        }
        UserCurrency::Ins()->Save();
    });
}

void UserGatcha::GrantLeftOverTurns() {
    // Emptying the list first makes a second call do nothing. The loop walks the list taken out,
    // not paidTurns, from which GrantTurn erases.
    for (const auto& turn : std::exchange(leftOver, {})) GrantTurn(turn);
}

} // namespace kessor
