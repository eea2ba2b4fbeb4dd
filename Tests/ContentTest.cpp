#include "Platform/Graphics/Sprite.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

using testing::HasSubstr;

/// Loads everything with the real loaders, which reject unknown classes and fields, dangling references, and missing
/// sprites and sounds.
class Content : public ProgramTest {
protected:
    std::vector<std::string> FindProblems() {
        setup.firstScene.clear();
        Start();
        Try([] { Localization::Initialize(); });
        for (const std::string& path : Resources::List({}, ".json")) {
            if (path.starts_with("texts/") || path.starts_with("sprites/")) continue;
            Try([&] { Check(path); });
        }
        return problems_;
    }

private:
    void Try(const std::function<void()>& step) {
        try {
            step();
        } catch (const Error& error) {
            problems_.emplace_back(error.what());
        }
    }

    void Check(const std::string& path) {
        CheckTerms(Deref(Resources::ReadJson(path)), path + ".json: ");
        if (constexpr std::string_view scenes = "scenes/"; path.starts_with(scenes)) {
            Scene::Check(path.substr(scenes.size()));
        } else if (const auto loaded = std::dynamic_pointer_cast<Template>(Resources::LoadAnyKind(path))) {
            InstantiateInactive(loaded->Root())->DestroyNow();
        }
    }

    void CheckTerms(const JsonValue& value, const std::string& place) {
        if (value.IsObject()) {
            for (const auto& [name, member] : value.AsObject()) CheckTerms(member, place + '/' + name);
        } else if (value.IsArray()) {
            int index = 0;
            for (const JsonValue& element : value.AsArray()) CheckTerms(element, fmt::format("{}[{}]", place, index++));
        } else if (value.IsText() && value.AsText().starts_with("TXT_") && !Localization::HasTerm(value.AsText())) {
            problems_.push_back(place + ": no such term: " + value.AsText());
        }
    }

    std::vector<std::string> problems_;
};

TEST_F(Content, TheGamesIsWhole) {
    EXPECT_THAT(FindProblems(), testing::IsEmpty());
    for (const std::string& path : Resources::List("sprites", ".svg")) {
        EXPECT_TRUE(Resources::Load<Sprite>(path)) << path << " was not rasterised";
    }
}

TEST_F(Content, TheGallerysIsWhole) {
    UseGallery();
    EXPECT_THAT(FindProblems(), testing::IsEmpty());
}

TEST_F(Content, EachProblemNamesItsFileAndPlace) {
    WriteResource("a.json",
                  R"({"children": [{"name": "Icon", "rect": {}, "components": {"Image": {"sprite": "x"}}}]})");
    WriteResource("b.json", R"({"rect": {}, "components": {"Text": {"text": "TXT_NONE"}}})");
    WriteResource("scenes/C.json", R"({"children": [{"name": "Odd", "colour": 1}]})");
    EXPECT_THAT(FindProblems(), testing::IsSupersetOf({HasSubstr("a.json > Icon: Image: sprite: no such resource"),
                                                       HasSubstr("b.json: /components/Text/text: no such term"),
                                                       HasSubstr("scenes/C.json > Odd: unknown field")}));
}

/// Every record that data can name, as it is made, must read back from what it writes. Components are left to the
/// content above: most cannot stand without the parts that a template gives them.
TEST_F(Content, EveryRecordReadsBackWhatItWrites) {
    UseGallery();
    setup.firstScene.clear();
    Start();
    std::vector<std::string> problems;
    for (const std::string& name : Types::AllNames()) {
        const auto made = Types::Create(name);
        if (dynamic_cast<Component*>(made.get())) continue;
        try {
            const std::string written = ToJson(*made).ToString();
            const auto reread = Types::Create(name);
            ReadJson(JsonValue::Parse(written), *reread, Strictness::Authored, name);
            if (ToJson(*reread).ToString() != written) problems.push_back(name + " changed");
        } catch (const DataError& error) {
            problems.emplace_back(error.what());
        }
    }
    // Two are refused as content until a designer fills them in.
    EXPECT_THAT(problems, testing::UnorderedElementsAre("StorePrices: unlisted: the price is no amount",
                                                        "kessor.LuckyBoxesDetail: expected nine boxes"));
}

} // namespace
} // namespace platform
