#pragma once

#include "_Core/Scripts/Boot/BootStep.h"

#include <string>

namespace kessor {

/// Binds the player-data modules to the player's cloud document, which it fetches or creates. It belongs after the
/// sign-in and before the login. If the document can't be had, it waits for a lost connection to return; with a working
/// one, the run goes on without the mirror.
class SyncRemoteData final : public BootStep {
public:
    std::string ToString() const override { return "Sync Remote Data"; }
    void Describe(Fields& fields) override;

    std::string userCollectionName = kDefaultCollection;

private:
    static constexpr char kDefaultCollection[] = "Users";

    void OnStep() override;
    Task<> DoSyncRemoteData();
};

} // namespace kessor
