#include "Tests/Support/Scenario.h"

#include "Platform/Canvas/Text.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Localization/LocalizedText.h"
#include "Platform/Scene/ObjectBuilder.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Stage.h"
#include "Platform/Scene/Template.h"
#include "Platform/Services/Store.h"
#include "Platform/Storage/Preferences.h"
#include "Tests/Support/FakeGameService.h"
#include "Tests/Support/Harness.h"
#include "_Game/Scripts/Gameplay/CSVSheet.h"
#include "_Game/Scripts/Gameplay/UtilsFunc.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

namespace {

using platform::Error;

/// How long `expect`, `absent` and `press` give the screen to get there.
constexpr double patienceSeconds = 3;

/// The value of a sum of products, `cow_configs 4 CPS + cow_configs 0 CPS * 2`, whose factors are numbers or table
/// cells, or one raised to the power of another (`10 ^ cow_configs 5 PoopLevel`, a coin of that level). It is
/// reckoned in single precision, as the game reckons coins, term by term in the order written.
float Sum(const std::vector<std::string>& words, std::string_view inside) {
    const auto factor = [&](std::size_t& at) {
        if (const std::optional<float> number = platform::ParseFloat(words.at(at))) return ++at, *number;
        if (at + 3 > words.size()) throw Error(fmt::format("\"{{{{{}}}}}\" names no table cell and no price", inside));
        const std::string cell = TableCell({words.begin() + at, words.begin() + at + 3});
        const std::optional<float> value = platform::ParseFloat(platform::ReplaceAll(cell, ",", ""));
        if (!value) throw Error(fmt::format("\"{}\" is no sum of numbers: \"{}\" is no number", inside, cell));
        at += 3;
        return *value;
    };
    const auto power = [&](std::size_t& at) {
        const float base = factor(at);
        if (at >= words.size() || words[at] != "^") return base;
        return std::pow(base, factor(++at));
    };
    float sum = 0;
    for (std::size_t at = 0; at < words.size();) {
        float product = power(at);
        while (at < words.size() && words[at] == "*") product *= power(++at);
        sum += product;
        if (at < words.size() && words[at++] != "+") throw Error(fmt::format("\"{}\" is no sum of numbers", inside));
        if (at == words.size() && words.back() == "+") throw Error(fmt::format("\"{}\" ends in \"+\"", inside));
    }
    return sum;
}

/// What `{{...}}` stands for: a table cell as written, the store's price text of a product (`price ID`), or the words
/// of a label of the content (`text FILE PATH`). Cells and numbers joined by `+` and `*` give that sum or product,
/// written as the game writes coins and gems, and a pattern cell followed by `with A B` is that pattern filled with the
/// two numbers, as the upgrade screen fills it.
std::string Reference(std::string_view inside) {
    std::vector<std::string> words = platform::Split(inside, ' ');
    std::erase(words, "");
    if (words.size() == 2 && words[0] == "price") {
        const platform::StoreProduct* product = platform::Service<platform::Store>().FindProduct(words[1]);
        if (!product || product->priceText.empty()) throw Error(fmt::format("the store has no price for {}", words[1]));
        return product->priceText;
    }
    if (words.size() >= 3 && words[0] == "text") {
        // A path may hold spaces, as an object's name may.
        std::string path = words[2];
        for (std::size_t i = 3; i < words.size(); ++i) path += ' ' + words[i];
        return AuthoredText(words[1], path);
    }
    if (words.size() == 3) return TableCell(words);
    if (words.size() == 6 && words[3] == "with") {
        const std::optional<float> now = platform::ParseFloat(words[4]), next = platform::ParseFloat(words[5]);
        if (!now || !next) throw Error(fmt::format("\"{}\" fills the pattern with no numbers", inside));
        return platform::FormatPattern(TableCell({words.begin(), words.begin() + 3}), *now, *next);
    }
    if (words.size() < 3) throw Error(fmt::format("\"{{{{{}}}}}\" names no table cell and no price", inside));
    return UtilsFunc::FormatCurrency(Sum(words, inside));
}

/// The line with every `{{...}}` replaced by what it stands for.
std::string WithReferences(std::string_view line) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t start; (start = line.find("{{", from)) != std::string_view::npos;) {
        const std::size_t end = line.find("}}", start);
        if (end == std::string_view::npos) throw Error("a \"{{\" has no \"}}\"");
        result += line.substr(from, start - from);
        result += Reference(line.substr(start + 2, end - start - 2));
        from = end + 2;
    }
    return result + std::string(line.substr(from));
}

/// One line of a script, being played.
struct Step {
    Harness& harness;
    std::ostream& output;
    std::string argument;
    /// This step started the program, as the first step of a script.
    bool startedProgram = false;

    std::string Text() const {
        if (argument.empty()) throw Error("the step needs an argument");
        return platform::ReplaceAll(argument, "\\n", "\n");
    }

    std::vector<std::string> Words() const {
        std::vector<std::string> words = platform::Split(argument, ' ');
        std::erase(words, "");
        return words;
    }

    /// The words after the first `skipped`, of which there must be exactly `count`.
    std::vector<float> Numbers(std::size_t count, std::size_t skipped = 0) const {
        const std::vector<std::string> words = Words();
        if (words.size() != skipped + count) throw Error(fmt::format("the step needs {} number(s)", count));
        std::vector<float> numbers;
        for (std::size_t i = skipped; i < words.size(); ++i) {
            const std::optional<float> number = platform::ParseFloat(words[i]);
            if (!number || !std::isfinite(*number)) throw Error(fmt::format("\"{}\" is not a number", words[i]));
            numbers.push_back(*number);
        }
        return numbers;
    }

    double Seconds() const {
        const float seconds = Numbers(1)[0];
        if (seconds < 0) throw Error("time only runs forwards");
        return seconds;
    }

    void Wait() const { harness.RunSeconds(Seconds()); }

    void Away() const {
        harness.Restart(platform::TimeSpan::FromSeconds(Seconds()));
        harness.RunFrames();
    }

    /// The player sets the device's clock; no time passes.
    void Clock() const { harness.clock->utc = harness.clock->utc + platform::TimeSpan::FromHours(Numbers(1)[0]); }

    void Tap() const {
        const auto at = Numbers(2);
        harness.Tap({at[0], at[1]});
    }

    void Drag() const {
        const auto at = Numbers(4);
        harness.Drag({at[0], at[1]}, {at[2], at[3]});
    }

    void Wheel() const {
        const auto at = Numbers(3);
        harness.TurnWheel({at[0], at[1]}, at[2]);
    }

    /// Tries until the attempt says that it is done; one that raises an error is tried again.
    void Persist(const std::function<bool()>& attempt, double seconds) const {
        std::string problem = "it never finished";
        const auto done = [&] {
            try {
                return attempt();
            } catch (const Error& error) {
                problem = error.what();
                return false;
            }
        };
        if (!harness.RunUntil(done, seconds)) throw Error(problem);
    }

    void Press() const {
        const auto press = [this, wanted = Text()] {
            harness.Press(wanted);
            return true;
        };
        Persist(press, patienceSeconds);
    }

    void Pair() const {
        Persist([this, wanted = Text()] { return !harness.DragTogether(wanted); }, 10 * patienceSeconds);
    }

    void Type() const { harness.Type(Text()); }

    void Key() const {
        const auto key = platform::ParseEnum<platform::Key>(argument);
        if (!key) throw Error("there is no such key");
        harness.PressKey(*key);
    }

    void Expect() const { AwaitText(true); }
    void Absent() const { AwaitText(false); }

    void AwaitText(bool seen) const {
        const std::string text = Text();
        if (harness.RunUntil([&] { return harness.Sees(text) == seen; }, patienceSeconds)) return;
        throw Error("the screen shows: " + platform::Join(harness.VisibleTexts(), " | "));
    }

    void Dump() const { output << harness.Dump() << std::flush; }

    void Shot() const {
        if (Words().size() == 1) {
            harness.Screenshot(argument);
            return;
        }
        const auto size = Numbers(2, 1);
        harness.Screenshot(Words()[0], platform::RoundToEven(size[0]), platform::RoundToEven(size[1]));
    }

    void Scene() const {
        if (harness.IsRunning()) {
            platform::Scene::Load(Text());
        } else {
            const std::string usual = std::exchange(harness.setup.firstScene, Text());
            harness.Start();
            harness.setup.firstScene = usual;
        }
        harness.RunFrames();
    }

    void Show() const {
        const auto original = platform::LoadTemplate(Text());
        if (!original) throw Error("there is no such template");
        // As the first step it waits for the boot to reach the first screen that takes input; shown on the boot's
        // own scene, the copy would go with that scene a moment later.
        if (startedProgram && !harness.RunUntil([this] { return harness.App().IsInteractive(); })) {
            throw Error("the start reached no screen that takes input; load one first with a step \"scene NAME\"");
        }
        platform::Instantiate(original);
        harness.RunFrames();
    }

    void Serve() const {
        FakeGameService::ServeGallery();
        harness.RunFrames(2);
    }

    void Store() const {
        const std::size_t gap = argument.find(' ');
        if (gap == std::string::npos) throw Error("the step needs a key and a text");
        platform::Preferences::SetText(argument.substr(0, gap), argument.substr(gap + 1));
    }

    void Gallery() const {
        RequireNotStarted();
        harness.UseGallery();
    }

    void Profile() const {
        RequireNotStarted();
        harness.setup.profile = Text();
    }

    void RequireNotStarted() const {
        if (harness.IsRunning()) throw Error("this step must come before those that start the program");
    }
};

struct StepKind {
    std::string_view name;
    void (Step::*play)() const;
    bool needsProgram = true;
};

constexpr StepKind stepKinds[] = {
    {"wait", &Step::Wait},
    {"pair", &Step::Pair},
    {"away", &Step::Away},
    {"clock", &Step::Clock},
    {"tap", &Step::Tap},
    {"drag", &Step::Drag},
    {"wheel", &Step::Wheel},
    {"press", &Step::Press},
    {"type", &Step::Type},
    {"key", &Step::Key},
    {"expect", &Step::Expect},
    {"absent", &Step::Absent},
    {"dump", &Step::Dump},
    {"shot", &Step::Shot},
    {"show", &Step::Show},
    {"serve", &Step::Serve},
    {"store", &Step::Store},
    {"scene", &Step::Scene, false},
    {"gallery", &Step::Gallery, false},
    {"profile", &Step::Profile, false},
};

void PlayLine(Harness& harness, std::string_view line, std::ostream& output) {
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const auto* kind = std::ranges::find(stepKinds, name, &StepKind::name);
    if (kind == std::end(stepKinds)) throw Error("there is no such step");
    const bool starting = kind->needsProgram && !harness.IsRunning();
    if (starting) {
        harness.Start();
        harness.RunFrames();
    }
    const Step step{harness, output, WithReferences(platform::Trim(line.substr(name.size()))), starting};
    (step.*kind->play)();
}

} // namespace

std::string TableCell(const std::vector<std::string>& words) {
    CSVSheet sheet;
    sheet.LoadResource(words[0]);
    const std::vector<int> rows = sheet.DataRows();
    const std::optional<int> row = platform::ParseInt(words[1]);
    if (!row || *row < 0 || *row >= std::ssize(rows)) {
        throw platform::Error(fmt::format("{} has no row {}", words[0], words[1]));
    }
    for (int column = 0; !sheet.GetValue(0, column).empty(); ++column) {
        if (sheet.GetValue(0, column) == words[2])
            return std::string(platform::Trim(sheet.GetValue(rows[*row], column)));
    }
    throw platform::Error(fmt::format("{} has no column \"{}\"", words[0], words[2]));
}

std::string AuthoredText(const std::string& file, const std::string& path) {
    const auto stored = platform::Resources::ReadJson(file);
    if (!stored) throw Error(fmt::format("there is no file {}.json", file));
    // A scene is built apart, asleep, as the content check builds it; a template is kept by its loader.
    platform::SceneObject* scene = nullptr;
    const platform::SceneObject* root = nullptr;
    if (file.starts_with("scenes/")) {
        scene = &platform::ObjectBuilder::Build(*stored, file + ".json", platform::Stage::Current().Shelf());
        root = scene;
    } else if (const auto loaded = platform::Resources::Load<platform::Template>(file)) {
        root = &*loaded->Root();
    }
    const auto object = root ? root->FindChild(path) : decltype(root->FindChild(path))();
    std::optional<std::string> words;
    if (const auto localized = object ? object->Get<platform::LocalizedText>() : nullptr) {
        words = platform::Localization::Translate(localized->Term());
    } else if (const auto text = object ? object->Get<platform::Text>() : nullptr) {
        words = text->GetText();
    }
    if (scene) scene->DestroyNow();
    if (!words) throw Error(fmt::format("{}.json has no text at {}", file, path));
    return *words;
}

std::optional<ScenarioFailure> PlayScenario(Harness& harness, std::istream& script, std::ostream& output) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = platform::Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        std::vector<std::string> problems;
        try {
            PlayLine(harness, line, output);
        } catch (const std::exception& error) {
            problems.emplace_back(error.what());
        }
        for (const std::string& logged : harness.TakeAllErrors()) problems.push_back("logged: " + logged);
        if (!problems.empty())
            return ScenarioFailure{number, fmt::format("{}: {}", line, platform::Join(problems, "\n"))};
    }
    return std::nullopt;
}
