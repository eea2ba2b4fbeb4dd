#pragma once

#include "_Core/Scripts/Backend/RemoteData/Firestore.h"
#include "_Core/Scripts/Backend/RemoteData/RemoteRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace kessor::remotedata {

/// The player's cloud document. Each module owns some of its fields. A map, list or record that the stored document
/// lacks reads as none, whatever a new object holds.
class FirestoreUserData final : public BaseFirestoreData {
public:
    void Describe(Fields& fields) override;

    /// For diagnostics.
    std::string ToString() const;

    template <class Value>
    static std::string ToString(const OrderedMap<int, Value>& map) {
        std::string text;
        for (const auto& [entryKey, value] : map) text += platform::FormatPattern("[{0},{1}]", entryKey, value);
        return text;
    }

    std::string ProfileId;
    int LoginDay = 0;
    RemoteList TutorialPlayeds = std::vector<int>();
    RemoteMap<double> Currencies = OrderedMap<std::string, double>();
    RemoteMap<double> Stats = OrderedMap<std::string, double>();
    RemoteMap<std::string> Attributes = OrderedMap<std::string, std::string>();
    RemoteMap<RemoteProgressGroup> Progresses;
    RemoteMap<RemoteQuestGroup> QuestGroups;
    RemoteMap<RemoteStore> Stores;
    RemoteMap<RemoteShop> Shops;
    RemoteMap<RemoteItem> Items;
    RemoteMap<RemoteChestKey> ChestKeys;
    std::optional<RemoteOnlineReward> OnlineReward;
    std::optional<RemoteArena> Arena;
    int TotalPurchase = 0;
    std::optional<std::string> InviteLink;
    int InviteCount = 0;
    RemoteList InviteRewardIds = std::vector<int>();
};

} // namespace kessor::remotedata
