// libFuzzer targets for everything that reads bytes from outside. KESSOR_FUZZ names the one to run; see run.sh.

#include "Platform/Graphics/TextLayout.h"
#include "Platform/Net/Url.h"
#include "Platform/Storage/SaveStore.h"
#include "Tests/Support/Harness.h"
#include "_Core/Scripts/Backend/Http/UriExt.h"
#include "_Core/Scripts/Backend/RemoteData/FirestoreUserData.h"
#include "_Core/Scripts/Crypto/XXTEA.h"
#include "_Core/Scripts/Foundation/BigNumbers/BigNumber.h"
#include "_Core/Scripts/Foundation/JsonHelper.h"
#include "_Core/Scripts/Leaderboard/LeaderboardRecords.h"
#include "_Core/Scripts/PlayerData/UserCurrency.h"
#include "_Core/Scripts/PlayerData/UserData.h"
#include "_Core/Scripts/PlayerData/UserInventory.h"
#include "_Game/Scripts/Gameplay/CSVSheet.h"
#include "_Game/Scripts/Gameplay/GameData.h"

#include <cstdlib>

namespace {

using Input = const std::string&;

std::unique_ptr<Harness> harness;

void Require(bool holds) {
    if (!holds) std::abort();
}

void SaveRecord(Input text) {
    GameData data = GameData::FromJson(text);
    data.Verify();
    Require(GameData::FromJson(data.ToJson()).ToJson() == data.ToJson());
}

template <class Module>
void LoadModuleFrom(Input text) {
    const std::string id = kessor::LocalData::EncodeString(platform::Types::SimpleNameOf(typeid(Module)));
    platform::SaveStore::Write(id, text, kessor::LocalData::Ins()->password);
    Require(static_cast<bool>(Module::Ins()));
}

void SaveEntry(Input text) {
    kessor::LocalData::DeleteAll();
    LoadModuleFrom<kessor::UserData>(text);
    LoadModuleFrom<kessor::UserCurrency>(text);
    LoadModuleFrom<kessor::UserInventory>(text);
}

void Csv(Input text) {
    CSVSheet sheet;
    sheet.LoadContent(platform::Split(text, '\n'));
    for (int row = 0; row < sheet.NumberRow(); ++row) sheet.GetFloat(row, "CPS");
}

void EngineJson(Input text) {
    const std::string written = JsonValue::Parse(text).ToString();
    Require(JsonValue::TryParse(written).has_value());
}

void FrameworkJson(Input text) {
    kessor::JsonHelper::Serialize(kessor::JsonHelper::Deserialize(text), true);
}

void Template(Input text) {
    // Built asleep: what a well-formed scene then does is up to its author.
    const auto parent = SceneObject::Create("Asleep");
    parent->SetActive(false);
    parent->Destroy();
    Instantiate(harness->Build(text, parent), parent);
}

void RichText(Input text) {
    platform::TextLayout layout;
    layout.Build(text, {.minSize = 12, .outlineWidth = 2}, {0, 0, 200, 80});
    layout.LinkAt({20, 20});
    layout.CaretAt(layout.CaretNear({50, 40}));
    platform::TextLayout::WithoutTags(text);
}

void Cipher(Input text) {
    using kessor::XXTEA;
    Require(text.empty() || XXTEA::DecryptFromBase64(XXTEA::EncryptToBase64(text, "key"), "key") == text);
    XXTEA::DecryptFromBase64(text, "key");
}

void Number(Input text) {
    const BigNumbers::BigNumber number = text;
    Require(BigNumbers::BigNumber(number.ExpString()) == number);
    BigNumbers::BigNumber::FromShortString(text);
}

void DeepLink(Input text) {
    UriExt::DecodeQueryParameters(platform::Url::Parse(text));
}

void ServiceAnswer(Input text) {
    const JsonValue answer = JsonValue::Parse(text);
    platform::FromJson<kessor::LeaderboardDataInternal>(answer, platform::Strictness::Lenient);
    platform::FromJson<kessor::FirestoreUserData>(answer, platform::Strictness::Stored).ToString();
}

constexpr std::pair<std::string_view, void (*)(Input)> targets[] = {
    {"save-record", SaveRecord},
    {"save-entry", SaveEntry},
    {"csv", Csv},
    {"engine-json", EngineJson},
    {"framework-json", FrameworkJson},
    {"template", Template},
    {"rich-text", RichText},
    {"xxtea", Cipher},
    {"big-number", Number},
    {"deep-link", DeepLink},
    {"service-answer", ServiceAnswer},
};

void (*target)(Input) = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* wanted = std::getenv("KESSOR_FUZZ");
    for (const auto& [name, function] : targets) {
        if (wanted && name == wanted) target = function;
    }
    if (!target) {
        fmt::print(stderr, "Set KESSOR_FUZZ to the name of a folder in Tests/Fuzz/Cases.\n");
        std::exit(2);
    }
    harness = std::make_unique<Harness>();
    harness->setup.firstScene.clear();
    harness->UseGallery();
    harness->Start();
    std::atexit([] { harness.reset(); });
    return 0;
}

// Our own typed errors are how bad input is refused. Any other exception is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        target(std::string(data, data + size));
    } catch (const platform::Error&) {
    }
    harness->RunFrames();
    harness->TakeAllErrors();
    return 0;
}
