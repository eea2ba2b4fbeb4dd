#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Foundation/AnyThreadEvent.h"

#include <functional>
#include <optional>
#include <string>

namespace kessor {

namespace fbig {
class FBInstantObject;
}

struct FBIGPictureData {
    int height = 0;
    int width = 0;
    bool is_silhouette = false;
    std::string url;

    void Describe(Fields& fields);
};

struct FBIGPicture {
    FBIGPictureData data;

    void Describe(Fields& fields);
};

/// The player as the web host knows them.
struct FBIGProfileData {
    std::string id;
    std::string name;
    FBIGPicture picture;

    void Describe(Fields& fields);
};

/// The bridge to the page that hosts a web build: its ads, and the player's profile. The page answers through
/// fbig::FBInstantObject. Where there is no page, calls have no effect and nothing answers.
class FBInstantPlugin {
public:
    static inline AppStatic<AnyThreadEvent<>> OnInterstitialAdReadyEvent;
    static inline AppStatic<AnyThreadEvent<>> OnInterstitialAdLoadFailedEvent;
    static inline AppStatic<AnyThreadEvent<>> OnInterstitialAdShowSucceededEvent;
    static inline AppStatic<AnyThreadEvent<>> OnInterstitialAdShowFailedEvent;
    static inline AppStatic<AnyThreadEvent<>> OnRewardedAdReadyEvent;
    static inline AppStatic<AnyThreadEvent<>> OnRewardedAdLoadFailedEvent;
    static inline AppStatic<AnyThreadEvent<>> OnRewardedAdShowSucceededEvent;
    static inline AppStatic<AnyThreadEvent<>> OnRewardedAdShowFailedEvent;
    static inline AppStatic<AnyThreadEvent<>> OnRewardInterReadyEvent;
    static inline AppStatic<AnyThreadEvent<>> OnRewardInterLoadFailedEvent;
    static inline AppStatic<AnyThreadEvent<>> OnRewardInterShowSucceededEvent;
    static inline AppStatic<AnyThreadEvent<>> OnRewardInterShowFailedEvent;

    /// Makes the object that the page sends its messages to, once.
    static void Initialize();

    /// Yields none when the page reports an error. Of two calls that overlap, only the later is answered.
    static Task<std::optional<FBIGProfileData>> GetMyProfile();

    static void LoadBanner(const std::string& adPlacementId) { Call("LoadBannerJS", {adPlacementId}); }
    static void HideBanner() { Call("HideBannerJS"); }
    static void LoadInterstitial(const std::string& adPlacementId) { Call("LoadInterstitialJS", {adPlacementId}); }
    static void ShowInterstitial() { Call("ShowInterstitialJS"); }
    static void LoadRewardAd(const std::string& adPlacementId) { Call("LoadRewardedAdJS", {adPlacementId}); }
    static void ShowRewardAd() { Call("ShowRewardedAdJS"); }
    static void LoadRewardInterAd(const std::string& adPlacementId) { Call("LoadRewardInterJS", {adPlacementId}); }
    static void ShowRewardInterAd() { Call("ShowRewardInterJS"); }

    static void OnInterstitialAdReady() { OnInterstitialAdReadyEvent->Raise(); }
    static void OnInterstitialAdLoadFailed() { OnInterstitialAdLoadFailedEvent->Raise(); }
    static void OnInterstitialAdShowSucceeded() { OnInterstitialAdShowSucceededEvent->Raise(); }
    static void OnInterstitialAdShowFailed() { OnInterstitialAdShowFailedEvent->Raise(); }
    static void OnRewardedAdReady() { OnRewardedAdReadyEvent->Raise(); }
    static void OnRewardedAdLoadFailed() { OnRewardedAdLoadFailedEvent->Raise(); }
    static void OnRewardedAdShowSucceeded() { OnRewardedAdShowSucceededEvent->Raise(); }
    static void OnRewardedAdShowFailed() { OnRewardedAdShowFailedEvent->Raise(); }
    static void OnRewardInterReady() { OnRewardInterReadyEvent->Raise(); }
    static void OnRewardInterLoadFailed() { OnRewardInterLoadFailedEvent->Raise(); }
    static void OnRewardInterShowSucceeded() { OnRewardInterShowSucceededEvent->Raise(); }
    static void OnRewardInterShowFailed() { OnRewardInterShowFailedEvent->Raise(); }

private:
    friend class fbig::FBInstantObject;

    /// Gets either a result or an error.
    using GraphCallback = std::function<void(std::optional<std::string> result, std::optional<std::string> error)>;

    static void Call(const std::string& function, const std::vector<std::string>& arguments = {});
    static void AnswerGraph(const std::string& message, bool failed);

    static inline AppStatic<Ref<fbig::FBInstantObject>> fBInstantObject;
    /// By query.
    static inline AppStatic<OrderedMap<std::string, GraphCallback>> graphCallbacks;
};

namespace fbig {

/// Receives the page's messages, as the operations that it lists, and passes them to FBInstantPlugin.
class FBInstantObject final : public Component {
public:
    /// Both take the query, a "|", and the answer.
    void OnGraphCallbackDone(const std::string& message) { FBInstantPlugin::AnswerGraph(message, false); }
    void OnGraphCallbackError(const std::string& message) { FBInstantPlugin::AnswerGraph(message, true); }

    void Describe(Fields& fields) override;
};

} // namespace fbig
} // namespace kessor
