// libFuzzer targets for everything that reads bytes from outside. KESSOR_FUZZ names the one to run; see run.sh.

#include "Platform/Device/Device.h"
#include "Platform/Graphics/TextLayout.h"
#include "Platform/Net/Url.h"
#include "Platform/Scene/Resources.h"
#include "Platform/Services/Local/LocalCloud.h"
#include "Platform/Services/Local/LocalCloudFunctions.h"
#include "Platform/Storage/SaveStore.h"
#include "Tests/Support/Harness.h"
#include "_Core/Scripts/Backend/Auth/CloudFunctionHelper.h"
#include "_Core/Scripts/Backend/Http/SerializeHelper.h"
#include "_Core/Scripts/Backend/Http/UriExt.h"
#include "_Core/Scripts/Backend/RemoteConfig.h"
#include "_Core/Scripts/Backend/RemoteData/FirestoreUserData.h"
#include "_Core/Scripts/Backend/Sync/SyncArena.h"
#include "_Core/Scripts/Backend/Sync/SyncDate.h"
#include "_Core/Scripts/Backend/WebHost/FBInstantPlugin.h"
#include "_Core/Scripts/Crypto/XXTEA.h"
#include "_Core/Scripts/Foundation/BigNumbers/BigNumber.h"
#include "_Core/Scripts/Foundation/JsonHelper.h"
#include "_Core/Scripts/Foundation/ThirdPartyConfig.h"
#include "_Core/Scripts/Leaderboard/LeaderboardRecords.h"
#include "_Core/Scripts/Monetization/Ads/Ads.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/Admob/NativeAdmob.h"
#include "_Core/Scripts/Monetization/Ads/AdsNetworks/AppLovin/AppLovinAds.h"
#include "_Core/Scripts/Monetization/InappPurchase/PaymentVerifier.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Core/Scripts/Tracking/AppsFlyerTracking.h"
#include "_Core/Scripts/Tracking/ConsentInfoUpdator.h"
#include "_Core/Scripts/Tracking/Offers/BrindleOffer.h"
#include "_Core/Scripts/Tracking/TrackingManager.h"
#include "_Game/Scripts/Gameplay/DataConfigMrg.h"
#include "_Game/Scripts/Gameplay/GameData.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Input = const std::string&;

// Created once in LLVMFuzzerInitialize and shared by every input of the process, so whatever one
// input leaves behind in the engine is still there for the next, unless the target or the end of
// LLVMFuzzerTestOneInput clears it.
std::unique_ptr<Harness> harness;

// Aborts instead of throwing: LLVMFuzzerTestOneInput swallows platform::Error as a refusal,
// whereas an abort ends the process and makes libFuzzer report the input.
void Require(bool holds) {
    if (!holds) std::abort();
}

// Our own typed errors are how bad input is refused. Any other exception is a finding, also one that the frame loop
// caught and logged.
void RequireTyped(const std::exception_ptr& error) {
    // The log hook passes std::current_exception() for each line at error level, which is null
    // when the line was logged outside a catch block.
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const platform::Error&) {
    } catch (const std::exception& other) {
        // Printed before the abort, since the message would be lost with the process.
        fmt::print(stderr, "An untyped error: {}\n", other.what());
        std::abort();
    }
}

// A task that nobody awaits only logs its failure.
template <class T>
void RequireTyped(const Task<T>& task) {
    // A task that is still running has not failed, so callers run frames first and give it the
    // chance to settle.
    if (!task.HasFailed()) return;
    try {
        task.Result();
    } catch (...) {
        // Result() rethrows the stored failure, and the overload above then sorts typed errors
        // from findings.
        RequireTyped(std::current_exception());
    }
}

void SaveRecord(Input text) {
    GameData data = GameData::FromJson(text);
    data.Verify();
    // The input itself is no measure, since it may leave out fields or order them differently.
    // What is compared is the record after one reading and Verify: written, read and written
    // again, it must give the same text.
    Require(GameData::FromJson(data.ToJson()).ToJson() == data.ToJson());
}

// Puts the text into the save store under the module's encoded type name, sealed with the password
// LocalData uses, and then asks for the module. The write has to come first for the module to find
// the text.
template <class Module>
void LoadModuleFrom(Input text) {
    const std::string id = kessor::LocalData::EncodeString(platform::Types::SimpleNameOf(typeid(Module)));
    platform::SaveStore::Write(id, text, kessor::LocalData::Ins()->password);
    Require(static_cast<bool>(Module::Ins()));
}

void SaveEntry(Input text) {
    // Removes what the previous input stored. The three modules then get the same text, so a
    // record shaped for one of them is also tried as a misfit on the others.
    kessor::LocalData::DeleteAll();
    LoadModuleFrom<kessor::UserData>(text);
    LoadModuleFrom<kessor::UserCurrency>(text);
    LoadModuleFrom<kessor::UserInventory>(text);
}

// Each of the game's tables in turn, as its loader reads it and as the check reads it; the rest stay as shipped.
const char* const tables[] = {"cow_configs", "achievement_configs", "upgrade_configs", "iap_configs"};
// Runs parallel to tables: the text at an index belongs to the name at that index.
// KeepShippedTables fills it before the first input, and Csv relies on that.
std::vector<std::string> shippedTables;

void Csv(Input text) {
    for (std::size_t table = 0; table < std::size(tables); ++table) {
        const std::string file = std::string(tables[table]) + ".csv";
        harness->WriteResource(file, text);
        // A refusal is caught here so that the check still runs and the shipped table is put back.
        // Otherwise the broken text would stay for the following tables and inputs.
        try {
            DataConfigMrg::Instance()->Init();
        } catch (const platform::Error&) {
        }
        std::ignore = DataConfigMrg::CheckTables();
        // Only one table is foreign at a time. While achievement_configs holds the input,
        // cow_configs is the shipped one again, so a refusal of the first table cannot hide the
        // loader of the second.
        harness->WriteResource(file, shippedTables[table]);
    }
}

void KeepShippedTables() {
    for (const char* table : tables) shippedTables.push_back(platform::Deref(platform::Resources::ReadText(table)));
}

void EngineJson(Input text) {
    const std::string written = JsonValue::Parse(text).ToString();
    // Asks only that the written form can be parsed again, not that it equals the input.
    Require(JsonValue::TryParse(written).has_value());
}

void FrameworkJson(Input text) {
    kessor::JsonHelper::Serialize(kessor::JsonHelper::Deserialize(text), true);
}

void Template(Input text) {
    // Built asleep: what a well-formed scene then does is up to its author.
    const auto parent = SceneObject::Create("Asleep");
    parent->SetActive(false);
    // Destroyed before anything is built, which takes effect only later, so the parent still
    // serves the next line. It goes away in the frame after the input even when Build throws.
    parent->Destroy();
    Instantiate(harness->Build(text, parent), parent);
}

void RichText(Input text) {
    platform::TextLayout layout;
    // The points asked for below lie inside this 200 by 80 box. The caret index comes from the
    // layout's own CaretNear, so CaretAt is tried with an index that belongs to this text.
    layout.Build(text, {.minSize = 12, .outlineWidth = 2}, {0, 0, 200, 80});
    layout.LinkAt({20, 20});
    layout.CaretAt(layout.CaretNear({50, 40}));
    platform::TextLayout::WithoutTags(text);
}

void Cipher(Input text) {
    using kessor::XXTEA;
    // Text that was encrypted must come back unchanged; empty text is exempt from that. The next
    // line takes the raw input as if it were cipher text, which mostly ends in a refusal.
    Require(text.empty() || XXTEA::DecryptFromBase64(XXTEA::EncryptToBase64(text, "key"), "key") == text);
    XXTEA::DecryptFromBase64(text, "key");
}

void Number(Input text) {
    const BigNumbers::BigNumber number = text;
    // The exponent form must lose nothing: reading it back has to give an equal number.
    Require(BigNumbers::BigNumber(number.ExpString()) == number);
    BigNumbers::BigNumber::FromShortString(text);
}

void DeepLink(Input text) {
    UriExt::DecodeQueryParameters(platform::Url::Parse(text));
    const auto parameters = kessor::AppsFlyerTracking::ParseQueryString(text);
    const std::string query = brindle_offer::BrindleOfferUtility::ToQueryString(parameters.Pairs());
    // Compares pairs, not text, because the rewritten query may be escaped differently from the
    // link. What one class writes, the other must read back as the same pairs.
    Require(kessor::LinkParameters::Parse(query).Pairs() == parameters.Pairs());
}

// A link from outside, as the device hands it over: through the attribution bridge to the offer client, which keeps
// the session token it carries. The token alone goes to the decoder as well.
void Token(Input text) {
    // Caught here because a whole link is no token: without the catch, its refusal would keep the
    // link from reaching the device below.
    try {
        brindle_offer::JwtDecoder::DecodeToJwtPayload(text);
    } catch (const platform::Error&) {
    }
    platform::Device::ActivateDeepLink(text);
}

// Runs once, before the first input. The offer object must outlive scene changes, as the listener
// stays registered for all inputs.
void ListenForLinks() {
    kessor::AppsFlyerTracking::RegisterDirectDeepLink();
    const auto offer = SceneObject::Create("BrindleOffer")->Add<brindle_offer::BrindleOffer>();
    offer->Object().KeepAcrossScenes();
    kessor::AppsFlyerTracking::OnDeepLinkResolved->Add(offer,
                                                       &brindle_offer::BrindleOffer::HandleAppsFlyerDeepLinkResolved);
}

// Each line is a message from a plug-in: the receiving object, the operation and its text, divided by spaces.
void PluginMessage(Input text) {
    // So that the host's graph answer finds its query, and the ad plug-in's answers a show that waits for them.
    const auto profile = kessor::FBInstantPlugin::GetMyProfile();
    kessor::ads::Ads::ShowRewardInter("fuzz");
    for (const std::string& line : platform::Split(text, '\n')) {
        // For "Ads OnShown a b" the spaces are at 3 and 11, which gives the object "Ads", the
        // operation "OnShown" and the text "a b"; later spaces belong to the text. Without a first
        // space the second search is skipped, because npos + 1 would wrap to 0. Lines with fewer
        // than two spaces are dropped.
        const std::size_t first = line.find(' ');
        const std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos) continue;
        platform::Scene::Post(line.substr(0, first), line.substr(first + 1, second - first - 1),
                              line.substr(second + 1));
    }
    // Gives the posted messages and the profile request frames to work in before the request's
    // outcome is looked at.
    harness->RunFrames(2);
    RequireTyped(profile);
}

void StartPlugins() {
    auto& ads = kessor::ThirdPartyConfig::Ins()->adsConfig;
    kessor::ads::DisplayConfig appOpen;
    appOpen.networkId = kessor::ads::AdsNetworkID::ADMOB;
    appOpen.placement = "app-open";
    // Has to be in the configuration before Ads::Init runs below.
    ads.android.formats.push_back({kessor::ads::AdsType::APP_OPEN, {appOpen}});
    kessor::tracking::TrackingManager::Init();
    kessor::RemoteConfig::Init();
    kessor::ads::Ads::Init();
    kessor::ads::NativeAdmob::Ins();
    kessor::ads::NativeAppLovin::Ins();
    kessor::ConsentInfoUpdator::Ins();
    kessor::FBInstantPlugin::Initialize();
    // Messages address their receiver by object name, so this object needs its exact name and has
    // to survive scene changes.
    const auto attribution = SceneObject::Create("AppsFlyer");
    attribution->Add<kessor::AppsFlyerHandler>();
    attribution->KeepAcrossScenes();
}

void ServiceAnswer(Input text) {
    // One answer is read as several unrelated types. A typed error from any of these conversions
    // ends the input there, so the later ones see only what the earlier ones accepted.
    const JsonValue answer = JsonValue::Parse(text);
    platform::FromJson<kessor::LeaderboardDataInternal>(answer, platform::Strictness::Lenient);
    platform::FromJson<kessor::FirestoreUserData>(answer, platform::Strictness::Stored).ToString();
    platform::FromJson<::DeepLinkTrackingResponse>(answer, platform::Strictness::Stored);
    platform::FromJson<::TrackingEstimateRevenueResponse>(answer, platform::Strictness::Stored);
    kessor::SerializeHelper::Deserialize<brindle_offer::GeoCountry>(text);
    // A list or a bare number is valid JSON but has no keys to serve as settings.
    if (!answer.IsObject()) return;
    // As the remote settings' values, each read in every way.
    platform::Service<platform::LocalRemoteSettings>().Activate(answer.AsObject());
    for (const auto& [key, value] : answer.AsObject()) {
        kessor::RemoteConfig::GetInt(key, 1);
        kessor::RemoteConfig::GetLong(key, 2);
        kessor::RemoteConfig::GetDouble(key, 3);
        kessor::RemoteConfig::GetString(key, "4");
        kessor::RemoteConfig::GetBool(key, true);
    }
}

// The game's server functions answer with JSON as text; each caller reads its own answer from it.
void FunctionAnswer(Input text) {
    auto& functions = platform::Service<platform::LocalCloudFunctions>();
    for (const char* name : {"syncdate-pushseconds", "syncdate-gets", "syncdate-get", "arena-get",
                             "apple-getrefreshtoken", "apple-revoketoken", "iap-verify"}) {
        // Set before the calls below, so that each of them meets the input as its answer.
        functions.fixedAnswers.Set(name, text);
    }
    const auto pushed = kessor::SyncDate::PushSeconds("timers", 1, 60);
    kessor::SyncDate::SendRequests();
    const auto timers = kessor::SyncDate::Gets("timers");
    const auto timer = kessor::SyncDate::Get("timers", 1);
    const auto arena = kessor::SyncArena::GetArena();
    const auto refreshToken = CloudFunctionHelper::GetRefreshToken("code");
    const auto revoked = CloudFunctionHelper::RevokeToken("code");
    // Static, so that a verification still pending when this function returns does not refer to a
    // destroyed verifier.
    static kessor::CloudFunctionVerifier verifier;
    const auto verified = verifier.Verify({.id = "gems"}, {NoOwner, [](const kessor::VerifyResult&) {}},
                                          {NoOwner, [](platform::PurchaseFailureReason) {}});
    harness->RunFrames(2);
    RequireTyped(pushed);
    RequireTyped(timers);
    RequireTyped(timer);
    RequireTyped(arena);
    RequireTyped(refreshToken);
    RequireTyped(revoked);
    RequireTyped(verified);
}

// The name is matched against KESSOR_FUZZ, run is called for each input, and prepare, where given,
// once after the engine has started.
struct Target {
    std::string_view name;
    void (*run)(Input);
    void (*prepare)() = nullptr;
};

constexpr Target targets[] = {
    {"save-record", SaveRecord},
    {"save-entry", SaveEntry},
    {"csv", Csv, KeepShippedTables},
    {"engine-json", EngineJson},
    {"framework-json", FrameworkJson},
    {"template", Template},
    {"rich-text", RichText},
    {"xxtea", Cipher},
    {"big-number", Number},
    {"deep-link", DeepLink},
    {"token", Token, ListenForLinks},
    {"plugin-message", PluginMessage, StartPlugins},
    {"service-answer", ServiceAnswer, kessor::RemoteConfig::Init},
    {"function-answer", FunctionAnswer},
};

void (*target)(Input) = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* wanted = std::getenv("KESSOR_FUZZ");
    // The test of wanted comes first because comparing a string_view with a null pointer is
    // undefined; an unset variable thus matches no target.
    const auto chosen =
        std::ranges::find_if(targets, [&](const Target& each) { return wanted && each.name == wanted; });
    if (chosen == std::end(targets)) {
        fmt::print(stderr, "Set KESSOR_FUZZ to the name of a folder in Tests/Fuzz/Cases.\n");
        std::exit(2);
    }
    harness = std::make_unique<Harness>();
    // Wraps the harness's own logger. The frame loop logs from inside its catch block, so the
    // exception it caught is still current here and can be checked for its type. It must be in
    // place before Start.
    harness->setup.log = [log = harness->setup.log](platform::LogLevel level, std::string_view text) {
        log(level, text);
        if (level == platform::LogLevel::Error) RequireTyped(std::current_exception());
    };
    harness->setup.firstScene.clear();
    harness->UseGallery();
    harness->Start();
    target = chosen->run;
    // Preparation creates scene objects and reads resources, so it needs the started engine. The
    // frame after it settles that work before the first input.
    if (chosen->prepare) chosen->prepare();
    harness->RunFrames();
    // Exit handlers run in reverse order with the destructors of statics, so the engine is taken
    // down while statics built before this point still exist.
    std::atexit([] { harness.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // Copies the bytes with their length, so zero bytes stay part of the input. Exceptions
        // other than platform::Error leave this function and count as crashes.
        target(std::string(data, data + size));
    } catch (const platform::Error&) {
    }
    // Lets work that the input put off, such as destroying objects, happen now, so that a finding
    // is blamed on the right input. The errors it logged are then cleared for the next one.
    harness->RunFrames();
    harness->TakeAllErrors();
    return 0;
}
