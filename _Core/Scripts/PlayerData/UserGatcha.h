#pragma once

#include "_Core/Scripts/Definitions/GatchaAsset.h"
#include "_Core/Scripts/PlayerData/LocalData.h"

namespace kessor {

/// The current prize wheel: the spins left today and its point track. Drawing and granting prizes are the screen's.
class Spin final {
public:
    Spin() = default;
    explicit Spin(const SpinDetail& detail) : id(detail.id) {}

    int Id() const { return id; }
    const SpinDetail* Detail() const { return GatchaAsset::Ins()->FindSpin(id); }

    bool FreeSpin() const { return freeSpin; }
    void SetFreeSpin(bool available);
    int SpinRemain() const { return spinRemain; }
    void SetSpinRemain(int count);
    bool SpinAvailable() const;
    /// Spends paid spins, if a spin is available.
    void UpdateSpinRemain(int amount);

    int SpinWithAdsSpinRemain() const { return spinWithAdsRemain; }
    void SetSpinWithAdsSpinRemain(int count);
    double NextSpinWithAdsSeconds() const { return (nextSpinWithAdsTime - DateTime::Now()).TotalSeconds(); }
    bool SpinWithAdsAvailable() const;
    /// Spends ad spins, if one is available, and starts the wait for the next.
    void UpdateSpinWithAdsRemain(int amount);
    void ResetSpinWithAdsTime() { nextSpinWithAdsTime = DateTime::Now(); }

    int Point() const { return point; }
    void AddPoint(int value);
    /// Both know only which milestones were claimed: comparing the points and granting the reward are the caller's.
    bool CanClaim(int milestone) const { return std::ranges::count(claimedPoints, milestone) == 0; }
    void DoClaim(int milestone);
    void SetPointClaimeds(int points, std::vector<int> claimed);

    void Describe(Fields& fields);

    /// The points before and after.
    Event<int, int> onPointUpdated;

private:
    const SpinDetail& Authored() const { return platform::Deref(Detail()); }

    int id = 0;
    bool freeSpin = false;
    int point = 0;
    std::vector<int> claimedPoints;
    int spinRemain = 0;
    int spinWithAdsRemain = 0;
    DateTime nextSpinWithAdsTime;
};

/// What a turn of the wheel takes off the day's allowance once it has been played: a free turn has already spent the
/// free spin, and the later turns of a batch count with its first.
enum class TurnSpends { Nothing, PaidSpin, AdSpin };
ENUM_NAMES(TurnSpends, Nothing, PaidSpin, AdSpin)

/// A turn of the wheel that has been paid for and drawn, and whose prize is not granted yet. It is saved together with
/// its price, so that a turn that a crash cuts off is granted at the next start.
class PaidTurn final {
public:
    PaidTurn() = default;
    PaidTurn(const std::shared_ptr<kessor::Spin>& paidOn, int prizeId, TurnSpends spent)
        : spinId(paidOn->Id()), itemId(prizeId), spends(spent), wheel(paidOn) {}

    void Describe(Fields& fields);

private:
    friend class UserGatcha;

    int spinId = 0;
    int itemId = 0;
    TurnSpends spends = TurnSpends::Nothing;
    /// Where the turn is counted. Empty after a restart that no longer has the wheel it was paid on: then only its
    /// prize is granted.
    std::weak_ptr<kessor::Spin> wheel;
};

/// One place on the board, and the prize that was drawn into it.
class LuckyBox final {
public:
    int Id() const { return id; }
    bool Opened() const { return id != -1; }
    void Open(int configId) { id = configId; }
    /// Null while the box is closed or the player has no board.
    const LuckyBoxConfig* Config() const;

    void Describe(Fields& fields);

private:
    int id = -1;
};

/// The current board of lucky boxes: one box for each prize, and each prize drawn once.
class LuckyBoxes final {
public:
    LuckyBoxes() = default;
    explicit LuckyBoxes(const LuckyBoxesDetail& detail);

    int Id() const { return id; }
    const LuckyBoxesDetail* Detail() const { return GatchaAsset::Ins()->FindNineBoxes(id); }
    const std::vector<std::shared_ptr<LuckyBox>>& Boxes() const { return boxes; }

    /// Draws one of the prizes left, by weight, for SetBoxOpened to record. Null when none is left.
    const LuckyBoxConfig* OpenRandomBox() const;
    void SetBoxOpened(LuckyBox& box, const LuckyBoxConfig& config);

    void Describe(Fields& fields);

    Event<LuckyBox&> onBoxOpened;

private:
    int id = 0;
    std::vector<std::shared_ptr<LuckyBox>> boxes;
    std::vector<int> openedBoxIds;
};

/// The player's two games of chance, kept on the device only. Each runs for some days, and the end of either period
/// drops both.
class UserGatcha final : public BaseUserData {
public:
    /// The scope of the wheel's points.
    static constexpr char kSpin[] = "Spin";

    static Ref<UserGatcha> Ins() { return LocalData::Get<UserGatcha>(); }

    /// Either may be null.
    std::shared_ptr<kessor::Spin> Spin() const { return spin; }
    std::shared_ptr<kessor::LuckyBoxes> LuckyBoxes() const { return luckyBoxes; }
    float LastSeconds() const { return SecondsUntil(endTime); }
    float LastLuckyBoxSeconds() const { return SecondsUntil(luckyBoxTime); }

    /// Gives the wheel its spins for a day.
    void RefreshSpinData();
    /// Makes a wheel if there is none, and gives one whose period is over another.
    void CreateOrUpdateSpinData();
    void UpdateNewDayLogin();

    /// Notes a turn whose prize has been drawn, for the caller to save with its price.
    std::shared_ptr<PaidTurn> Owe(const std::shared_ptr<kessor::Spin>& wheel, int prizeId, TurnSpends spends);
    /// Counts the turn on its wheel, adds its point and grants its prize, in one write with the currencies. A turn is
    /// granted once; this does nothing for one that has been.
    void GrantTurn(const std::shared_ptr<PaidTurn>& turn);
    /// Grants the turns that the last run was cut off before granting.
    void GrantLeftOverTurns();

    void Describe(Fields& fields) override;

    Event<kessor::Spin&, int> onPointRewardClaimed;

private:
    static float SecondsUntil(DateTime time) { return static_cast<float>((time - DateTime::Now()).TotalSeconds()); }

    void OnInit() override;
    void OnLoad() override;
    void EndPeriod();

    int type = 0;
    std::shared_ptr<kessor::Spin> spin;
    std::shared_ptr<kessor::LuckyBoxes> luckyBoxes;
    DateTime endTime;
    DateTime luckyBoxTime;
    std::vector<std::shared_ptr<PaidTurn>> paidTurns;
    /// Those of the paid turns that were loaded with the module, which no screen of this run is playing.
    std::vector<std::shared_ptr<PaidTurn>> leftOver;
};

} // namespace kessor
