#pragma once

#include "Tests/Support/FakeGameService.h"
#include "Tests/Support/Fixtures.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"
#include "_Core/Scripts/PlayerData/UserData.h"

#include <algorithm>
#include <thread>

/// The gallery, with the fake game service on loopback and the player at rank 5,000 of 10,000.
class ServiceFixture : public EngineTest {
protected:
    void SetUp() override {
        UseGallery();
        Start();
        service.emplace(server.Url());
        Serve("/");
        Connect();
    }

    /// Again after a restart.
    void Connect() {
        profile.leaderboardUrl = server.Url();
        kessor::GlobalConfig::Ins()->SelectedProfile = &profile;
        kessor::UserData::SetUserId(FakeGameService::playerId);
    }

    void Serve(const std::string& path, bool held = false) {
        server.AnswerWith(path, [this, held](const LoopbackServer::Request& request) {
            LoopbackServer::Response response = service->Respond(request);
            response.held = held;
            return response;
        });
    }
    /// Until `server.Release()`.
    void Hold(const std::string& path) { Serve(path, true); }

    /// Runs frames in which no time passes, so that a slow machine neither times out nor plays an animation on.
    bool WaitFor(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            RunLongFrame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    template <class T>
    T Finish(Task<T> task) {
        EXPECT_TRUE(WaitFor([&] { return task.IsDone(); }));
        return task.Result();
    }

    int Asked(std::string_view path) const {
        return static_cast<int>(std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path));
    }

    kessor::ProfileConfig profile;
    std::optional<FakeGameService> service;
    LoopbackServer server;
};
