#pragma once

#include "Platform/Net/Network.h"
#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/SingletonMono.h"

namespace kessor {

/// Keeps one answer to whether the internet works, from a cheap look at the device's network and a real request now
/// and then. Both run on game time. On a network that leads nowhere they disagree, and the answer alternates.
class InternetConnectionWatcher final : public SingletonMono<InternetConnectionWatcher> {
public:
    static inline AppStatic<Event<>> OnNoConnection;
    static inline AppStatic<Event<>> OnHaveConnection;
    /// When set, the periodic checks run only while it answers true.
    static inline AppStatic<std::function<bool()>> ShouldCheckInternet;

    /// Probes now, whatever is due.
    static Task<bool> CheckInternet();

    bool HaveInternet() const { return haveInternet_; }
    static bool InternetReachable() { return platform::Network::IsReachable(); }

    void Describe(Fields& fields) override;

    float pingInterval = 5;
    float checkReachableInterval = 2;
    std::string probeAddress{platform::Network::probeAddress};

private:
    void WhenCreated() override;
    void LateFrame() override;

    bool CheckInternetReachable();
    void CheckByPing();
    Task<bool> DoPing();
    void HandleResult(bool haveInternet);

    double checkByPingTime = 0;
    double internetReachableCheckingTime = 0;
    bool wasReachable_ = true;
    bool haveInternet_ = true;
};

} // namespace kessor
