/*
 * Turns the gains of one stat into pass experience, levels and claimable rewards, and starts each
 * new season from level 1. Stat changes arrive through the subscriptions to UserData made on load;
 * the handlers update the counters and claim lists, then announce the change. The module's events
 * in turn feed the mirror methods, which copy the state into the document's Arena record, while a
 * sync goes the other way and overwrites the local state. lastValue links experience to the stat,
 * so it has to follow whenever the level and experience are replaced from elsewhere.
 */
#include "_Core/Scripts/PlayerData/UserArena.h"

#include "_Core/Scripts/Backend/Sync/SyncArena.h"
#include "_Core/Scripts/Definitions/LayerAsset.h"
#include "_Core/Scripts/PlayerData/RewardConsumer.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {
namespace {

constexpr char kArena[] = "Arena";

const ArenaAsset& Arena() {
    return *ArenaAsset::Ins();
}

int RequireStat() {
    return UserData::Stat(Arena().requireStatId).AsInt();
}

} // namespace

void UserArena::Describe(Fields& fields) {
    fields("season", season);
    fields("nextSeasonTime", nextSeasonTime);
    fields("leagueReward", leagueReward);
    fields("layerId", layerId);
    fields("paidPremium", paidPremium);
    fields("level", level);
    fields("exp", exp);
    fields("claims", claims);
    fields("premiumClaims", premiumClaims);
}

void UserArena::OnInit() {
    RemotableUserData::OnInit();
    // A season that is already due lets the first UpdateSeason on the device's clock start one at
    // once.
    nextSeasonTime = DateTime::Now();
}

void UserArena::OnLoad() {
    // Unmasking fails for a damaged number: better now, when the entry can be set aside, than in the middle of play.
    for (const SafeInt* masked : {&leagueReward, &level, &exp}) masked->Value();

    // Read before subscribing, so that what the stat held before loading isn't counted as new
    // experience.
    lastValue = RequireStat();
    UserData::Ins()->Subscribe(platform::ToText(Arena().requireStatId), {this, &UserArena::OnRequireUpdated}, true);
    UserData::Ins()->Subscribe(platform::ToText(Arena().premiumStatId), {this, &UserArena::OnPremiumUpdated}, true);

    Mirror(onUpdated, &UserArena::OnUpdated);
    Mirror(onNewSeason, &UserArena::OnNewSeason);
    Mirror(onLeagueRewardClaimed, &UserArena::OnLeagueRewardClaimed);
}

void UserArena::Announce() {
    DirtyAndNotify();
    onUpdated.Raise();
}

// Seasons

Task<> UserArena::UpdateSeason() {
    if (!GlobalConfig::SyncArena()) {
        if (nextSeasonTime > DateTime::Now()) co_return;
        season = platform::SaturatingAdd(season, 1);
        // Counted from today's date and not from the present moment, so the hour at which the
        // season is started doesn't shift its end.
        nextSeasonTime = DateTime::Today().AddDays(Arena().seasonDuration);
        co_return UpdateNewSeason();
    }

    const auto info = co_await SyncArena::GetArena();
    // Without an answer the running season and its end stay as they are.
    if (!info) co_return;
    nextSeasonTime = info->nextSeasonTime;
    if (info->season == season) co_return;

    // The league has to be read before UpdateNewSeason, which sets the require stat to 0, and
    // before season is overwritten. A season of 0 means that none was played, so -1 is stored and
    // there is nothing to claim.
    const LeagueDetail* league = Arena().FindLeagueByStatValue(UserData::Stat(Arena().leagueStatId).AsInt());
    leagueReward.SetValue(season != 0 && league ? league->league : -1);
    season = info->season;
    UpdateNewSeason();
}

void UserArena::UpdateNewSeason() {
    layerId = Arena().ActiveLayerId();
    level.SetValue(1);
    exp.SetValue(0);
    // The fields are reset before the stats, because setting a stat notifies this module's own
    // handlers. They then find a gain of 0 and a premium stat that isn't 1.
    lastValue = 0;
    paidPremium = false;
    claims.clear();
    premiumClaims.clear();
    UserData::SetStat(Arena().premiumStatId, 0);
    UserData::SetStat(Arena().requireStatId, 0);
    DirtyAndNotify();
    onNewSeason.Raise();
}

// Experience

int UserArena::Require() const {
    const BattlePassLevel* current = Arena().FindLevel(Level());
    return (current ? *current : *Arena().finalLevel).requireValue;
}

std::string UserArena::RequireDescription() const {
    return platform::FormatPattern(Arena().requireDescription, Require());
}

// For example, at level 1 with 30 experience, a stat that goes from 100 to 250 gains 150 and makes
// 180 spare. If level 1 needs 100 and level 2 needs 120, level 1 becomes claimable, and the player
// stands at level 2 with 80.
void UserArena::OnRequireUpdated() {
    int reached = Level();
    // No season has begun. lastValue can stay behind, since UpdateNewSeason sets it to 0.
    if (reached == -1) return;
    const int value = RequireStat();
    // lastValue moves even when the stat falls: that gains 0, and later rises count from the lower
    // value. Subtracting as double avoids integer overflow.
    const double gain = std::max(0.0, static_cast<double>(value) - std::exchange(lastValue, value));
    int spare = platform::Saturate<int>(EXP() + gain);

    // From MaxLevel on nothing is taken off, so the experience builds up towards the final reward.
    for (; reached < Arena().MaxLevel(); ++reached) {
        const BattlePassLevel* current = Arena().FindLevel(reached);
        if (!current || spare < current->requireValue) break;
        spare -= current->requireValue;
        // The reward belongs to the level just completed, not to the one being entered.
        AddCanClaim(reached, false);
        if (paidPremium) AddCanClaim(reached, true);
    }
    level.SetValue(reached);
    exp.SetValue(spare);
    Announce();
}

void UserArena::OnPremiumUpdated() {
    if (paidPremium || UserData::Stat(Arena().premiumStatId).AsInt() != 1) return;
    paidPremium = true;
    // Premium bought late also opens the levels already completed: at level 4 these are 1, 2 and
    // 3. The current level follows when it is completed.
    for (int passed = 1, reached = Level(); passed < reached; ++passed) AddCanClaim(passed, true);
    Announce();
}

// Rewards

bool UserArena::CanClaimReward(int levelNumber, bool premium) const {
    return std::ranges::count(premium ? premiumClaims : claims, levelNumber) > 0;
}

void UserArena::AddCanClaim(int levelNumber, bool premium) {
    if (!CanClaimReward(levelNumber, premium)) (premium ? premiumClaims : claims).push_back(levelNumber);
}

// A level found in the layer replaces the authored one for both tracks. If it has no reward for
// the track asked for, the result is null, without falling back to the authored level.
const RewardDetail* UserArena::GetReward(const BattlePassLevel* passLevel, bool premium) const {
    if (!passLevel) return nullptr;
    const auto ofTrack = [premium](const auto& entry) { return (premium ? entry.premiumReward : entry.reward).get(); };
    const LayerDetail* layer = Arena().GetLayerById(layerId);
    const BattlePassLevelLayer* layered = layer ? Arena().GetLevelLayer(layer, passLevel->level) : nullptr;
    return layered ? ofTrack(*layered) : ofTrack(*passLevel);
}

void UserArena::ClaimReward(int levelNumber, bool premium) {
    if (!CanClaimReward(levelNumber, premium)) return;
    SaveClaim([&] {
        // The number leaves the list before the reward is consumed, so code that the payout calls
        // can't claim it again. A level without a reward on this track is used up in the same way.
        std::erase(premium ? premiumClaims : claims, levelNumber);
        if (const auto* reward = GetReward(Arena().FindLevel(levelNumber), premium)) {
            RewardConsumer::ConsumeReward(*reward);
        }
    });
    Announce();
}

bool UserArena::CanClaimFinalReward() const {
    return IsMaxLevel() && EXP() >= Arena().finalLevel->requireValue;
}

void UserArena::ClaimFinalReward() {
    if (!CanClaimFinalReward()) return;
    SaveClaim([&] {
        RewardConsumer::ConsumeReward(*Arena().finalLevel->reward);
        exp.SetValue(0);
        // The level keeps counting past MaxLevel. IsMaxLevel stays true there, so the next final
        // reward only needs the experience to fill again from 0.
        level.SetValue(platform::SaturatingAdd(Level(), 1));
    });
    Announce();
}

void UserArena::ClaimLeagueReward() {
    if (!CanClaimLeagueReward()) return;
    // A league that can't be found leaves the reward unclaimed, and the event isn't raised.
    if (const LeagueDetail* league = Arena().FindLeague(LeagueReward())) {
        SaveClaim([&] {
            leagueReward.SetValue(-1);
            RewardConsumer::ConsumeReward(*league->reward);
        });
        onLeagueRewardClaimed.Raise();
    }
    DirtyAndNotify();
}

// The cloud mirror

void UserArena::OnNewSeason(FirestoreUserData& document) const {
    remotedata::RemoteArena record;
    record.Season = season;
    record.LeagueClaim = LeagueReward();
    record.Premium = paidPremium;
    record.Level = Level();
    record.Exp = EXP();
    record.NextRefreshTime = nextSeasonTime;
    record.Claims = claims;
    record.PremiumClaims = premiumClaims;
    // The request has to be added before the record is moved into the document.
    document.AddRequest(kArena, record);
    document.Arena = std::move(record);
}

// Changes single fields of a record that must already exist; OnNewSeason creates it. Each line
// updates the document's copy and the request together, so the two agree.
void UserArena::OnUpdated(FirestoreUserData& document) const {
    auto& record = document.Arena;
    if (!record) return;
    document.AddRequest(kArena, "Premium", record->Premium = paidPremium);
    document.AddRequest(kArena, "Level", record->Level = Level());
    document.AddRequest(kArena, "Exp", record->Exp = EXP());
    document.AddRequest(kArena, "Claims", record->Claims = claims);
    document.AddRequest(kArena, "PremiumClaims", record->PremiumClaims = premiumClaims);
}

void UserArena::OnLeagueRewardClaimed(FirestoreUserData& document) const {
    if (document.Arena) document.AddRequest(kArena, "LeagueClaim", document.Arena->LeagueClaim = LeagueReward());
}

void UserArena::OnRemoteDataCreated(FirestoreUserData& document) {
    if (season != 0) OnNewSeason(document);
}

void UserArena::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.Arena) {
        // Season 0 with a due time of now makes UpdateSeason treat the player as new, in either
        // mode, and keeps it from giving a league reward.
        season = 0;
        nextSeasonTime = DateTime::Now();
        UpdateSeason();
        return;
    }
    const remotedata::RemoteArena& record = *document.Arena;
    paidPremium = record.Premium;
    season = record.Season;
    level.SetValue(record.Level);
    exp.SetValue(record.Exp);
    leagueReward.SetValue(record.LeagueClaim);
    claims = OrEmpty(record.Claims);
    premiumClaims = OrEmpty(record.PremiumClaims);
    // The level and experience just taken over stand as they are; only what the stat gains from
    // here on adds to them.
    lastValue = RequireStat();
    if (!GlobalConfig::SyncArena()) nextSeasonTime = record.NextRefreshTime;
}

} // namespace kessor
