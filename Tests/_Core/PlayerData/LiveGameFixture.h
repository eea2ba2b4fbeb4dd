#pragma once

#include "Tests/Support/Fixtures.h"
#include "Tests/Support/GalleryIds.h"
#include "_Core/Scripts/Boot/SyncRemoteData.h"
#include "_Core/Scripts/PlayerData/CoreHandler.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"

/// A player of the gallery's content, who goes through the cloud sync and the login as the boot does.
class LiveGameFixture : public ProgramTest {
protected:
    LiveGameFixture() {
        UseGallery();
        setup.firstScene.clear();
        setup.preparations.emplace_back([this] { kessor::GlobalConfig::Ins()->SelectedProfile = &profile; });
    }

    void UseMirror() { profile.storeRemoteData = profile.authenticateUser = true; }
    void UseServerTime() { profile.syncDate = profile.syncArena = true; }

    /// Runs the sync step, and says whether it completed or cancelled itself.
    bool Sync() {
        kessor::UserData::SetUserId("player");
        const auto outcome = std::make_shared<std::optional<bool>>();
        SceneObject::Create("Sync")->Add<kessor::SyncRemoteData>()->StepIn({NoOwner, [outcome] { *outcome = true; }},
                                                                           {NoOwner, [outcome] { *outcome = false; }});
        EXPECT_TRUE(RunUntil([&] { return outcome->has_value(); }));
        return outcome->value_or(false);
    }

    void Boot() {
        if (!IsRunning()) Start();
        EXPECT_TRUE(Sync());
        kessor::CoreHandler::Ins()->Init();
        kessor::CoreHandler::Ins()->DoLogin();
        Settle();
    }

    /// Lets the server answer and the queued updates leave.
    void Settle() { RunSeconds(1.2); }

    void Reboot(TimeSpan away = {}) {
        Settle();
        Restart(away);
        Boot();
    }

    /// Comes back with an empty local save.
    void Reinstall() {
        Settle();
        kessor::LocalData::DeleteAll();
        Kill();
        Boot();
    }

    static double Balance(int currencyId) { return kessor::UserCurrency::Get(currencyId)->Value(); }
    static void Merge(int count) { kessor::CoreHandler::DoAction(kessor::ActionData(gallery::MergeAction, 1), count); }

    kessor::ProfileConfig profile;
};
