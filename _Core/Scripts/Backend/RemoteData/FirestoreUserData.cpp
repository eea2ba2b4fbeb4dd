/*
 * Lists the fields of the player's document in a single Describe that serves reading and writing
 * alike, so both directions share the same names. Currencies, Stats and Attributes pass through
 * map converters, and the other fields go straight through.
 */
#include "_Core/Scripts/Backend/RemoteData/FirestoreUserData.h"

#include "_Core/Scripts/Backend/RemoteData/MapConverters.h"

namespace kessor::remotedata {

void FirestoreUserData::Describe(Fields& fields) {
    // A plain field that the document lacks keeps the value it had, and these two lists start out
    // empty, not none. They are cleared first so that a missing list reads as none. The converted
    // maps need no reset, because DescribeConverted assigns them on every read.
    if (fields.IsReading()) {
        TutorialPlayeds.reset();
        InviteRewardIds.reset();
    }
    fields("ProfileId", ProfileId);
    fields("LoginDay", LoginDay);
    fields("TutorialPlayeds", TutorialPlayeds);
    DescribeConverted<StringDoubleMapConverter>(fields, "Currencies", Currencies);
    DescribeConverted<StringDoubleMapConverter>(fields, "Stats", Stats);
    DescribeConverted<StringStringMapConverter>(fields, "Attributes", Attributes);
    fields("Progresses", Progresses);
    fields("QuestGroups", QuestGroups);
    fields("Stores", Stores);
    fields("Shops", Shops);
    fields("Items", Items);
    fields("ChestKeys", ChestKeys);
    fields("OnlineReward", OnlineReward);
    fields("Arena", Arena);
    fields("TotalPurchase", TotalPurchase);
    fields("InviteLink", InviteLink);
    fields("InviteCount", InviteCount);
    fields("InviteRewardIds", InviteRewardIds);
}

std::string FirestoreUserData::ToString() const {
    const auto text = [](const auto& map) { return platform::ToJson(map).ToString(); };
    return fmt::format("{}|{}|{}|{}|{}|{}", ProfileId, LoginDay, TotalPurchase, text(Currencies), text(Stats),
                       text(Attributes));
}

} // namespace kessor::remotedata
