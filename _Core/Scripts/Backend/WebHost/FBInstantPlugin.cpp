/*
 * Joins the game to the page that hosts it. Calls go out by name through the WebHost service;
 * messages come back as operations of FBInstantObject, which log, raise an ad event or pass a
 * graph answer to AnswerGraph. GetMyProfile links the two directions: it stores a callback under
 * its query in graphCallbacks and awaits the result. Initialize has to come first, as it makes the
 * object that receives the messages.
 */
#include "_Core/Scripts/Backend/WebHost/FBInstantPlugin.h"

#include "Platform/Services/WebHost.h"
#include "_Core/Scripts/Backend/Http/SerializeHelper.h"

namespace kessor {

void FBIGPictureData::Describe(Fields& fields) {
    fields("height", height);
    fields("width", width);
    fields("is_silhouette", is_silhouette);
    fields("url", url);
}

void FBIGPicture::Describe(Fields& fields) {
    fields("data", data);
}

void FBIGProfileData::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("picture", picture);
}

void FBInstantPlugin::Initialize() {
    if (*fBInstantObject) return;
    const Ref<SceneObject> receiver = SceneObject::Create("FBInstantObject");
    // Without this the receiver would go with its scene, and later messages would find no one.
    receiver->KeepAcrossScenes();
    *fBInstantObject = receiver->Add<fbig::FBInstantObject>();
    // Comes last so that the receiver is in place when the page starts to send.
    Call("InitializeJS");
}

Task<std::optional<FBIGProfileData>> FBInstantPlugin::GetMyProfile() {
    const std::string query = "/me?fields=id,name,picture.width(128).height(128)";
    const TaskSource<std::optional<std::string>> answer;
    // Stored before the call goes out, so that even an immediate answer finds it. An error is only
    // logged here; the empty result beside it is what makes the task yield none.
    graphCallbacks->Set(query, [answer](std::optional<std::string> result, std::optional<std::string> error) {
        if (error) Log::Error(*error);
        answer.SetResult(std::move(result));
    });
    Call("GraphJS", {query});

    const auto json = co_await answer;
    if (!json) co_return std::nullopt;
    Log::Info(*json);
    co_return SerializeHelper::Deserialize<FBIGProfileData>(*json);
}

void FBInstantPlugin::Call(const std::string& function, const std::vector<std::string>& arguments) {
    platform::Service<platform::WebHost>().CallScript(function, arguments);
}

void FBInstantPlugin::AnswerGraph(const std::string& message, bool failed) {
    // Only the first bar divides: the answer may hold more.
    const std::size_t bar = message.find('|');
    if (bar == std::string::npos) return;
    // "/me|a|b" splits into the query "/me" and the answer "a|b".
    const std::string query = message.substr(0, bar);
    const GraphCallback callback = graphCallbacks->GetOr(query);
    if (!callback) return;
    // Removed before it runs, so that a callback that asks the same query again does not lose its
    // new entry.
    graphCallbacks->Remove(query);
    if (failed) {
        callback(std::nullopt, message.substr(bar + 1));
    } else {
        callback(message.substr(bar + 1), std::nullopt);
    }
}

void fbig::FBInstantObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Operation("OnGraphCallbackDone", this, &FBInstantObject::OnGraphCallbackDone);
    fields.Operation("OnGraphCallbackError", this, &FBInstantObject::OnGraphCallbackError);

    const auto message = [&fields](const char* name, void (*forward)() = nullptr) {
        // Captures by value, as the operation outlives this call to Describe. Only the pointer of
        // the name is kept, so pass literals.
        fields.Operation(name, [name, forward] {
            Log::Info("FBInstantObject - {}", name);
            if (forward) forward();
        });
    };
    // These two have no event behind them and are only logged.
    message("Initialized");
    message("OnBannerShowed");
    message("OnInterstitialAdLoaded", &FBInstantPlugin::OnInterstitialAdReady);
    message("OnInterstitialAdLoadFailed", &FBInstantPlugin::OnInterstitialAdLoadFailed);
    message("OnInterstitialAdShowSucceeded", &FBInstantPlugin::OnInterstitialAdShowSucceeded);
    message("OnInterstitialAdShowFailed", &FBInstantPlugin::OnInterstitialAdShowFailed);
    message("OnRewardedAdLoaded", &FBInstantPlugin::OnRewardedAdReady);
    message("OnRewardedAdLoadFailed", &FBInstantPlugin::OnRewardedAdLoadFailed);
    message("OnRewardedAdShowSucceeded", &FBInstantPlugin::OnRewardedAdShowSucceeded);
    message("OnRewardedAdShowFailed", &FBInstantPlugin::OnRewardedAdShowFailed);
    message("OnRewardInterLoaded", &FBInstantPlugin::OnRewardInterReady);
    message("OnRewardInterLoadFailed", &FBInstantPlugin::OnRewardInterLoadFailed);
    message("OnRewardInterShowSucceeded", &FBInstantPlugin::OnRewardInterShowSucceeded);
    message("OnRewardInterShowFailed", &FBInstantPlugin::OnRewardInterShowFailed);
}

} // namespace kessor
