#pragma once

#include "Platform/Services/Local/LocalCloudFunctions.h"
#include "Platform/Services/Local/LocalDocumentStore.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/PlayerData/MirroredModule.h"

#include <string>

/// A running engine with a small set of definitions of its own, and the means to play with or without the cloud.
class PlayerFixture : public EngineTest {
protected:
    enum : int { kLevel = 10, kExp, kSpeed, kSecret, kRank, kTrophies };
    enum : int { kGold = 21, kEnergy, kToken };
    enum : int { kPotion = 41, kSword, kRelic };
    enum : int { kPower = 51, kWeight };
    static constexpr int kChest = 61;

    PlayerFixture();

    /// Both hold from now on, also after a restart.
    void UseCloud() { profile.storeRemoteData = profile.authenticateUser = true; }
    void UseServerTimers() { profile.syncDate = true; }

    /// Binds the modules and fetches the document, as the boot does.
    template <class... Modules>
    platform::Task<std::shared_ptr<kessor::FirestoreUserData>> Bind() {
        (Modules::Ins()->CreateRemoteUpdater(), ...);
        return Fetch();
    }
    platform::Task<std::shared_ptr<kessor::FirestoreUserData>> Fetch();
    /// Sends the queue, and gives the document as the server then holds it.
    platform::JsonValue Upload();
    void SetDocument(std::string_view json);

    template <class T>
    T Finish(platform::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    static platform::LocalDocumentStore& Documents() { return platform::Service<platform::LocalDocumentStore>(); }
    static platform::LocalCloudFunctions& Functions() { return platform::Service<platform::LocalCloudFunctions>(); }

    const platform::DocumentAddress address{"Users", "player"};
    kessor::ProfileConfig profile;
};
