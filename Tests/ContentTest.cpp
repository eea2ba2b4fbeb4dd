#include "Platform/Audio/AudioClip.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/Template.h"
#include "Platform/Sdl/SdlAudioOutput.h"
#include "Tests/Support/Fixtures.h"

#include <cmath>
#include <map>
#include <numbers>
#include <numeric>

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

using Frames = std::vector<std::array<std::int16_t, 2>>;

constexpr double frameRate = 44100;

// The two sections of a loudness meter's weighting, {b0, b1, b2, a0, a1, a2}: a lift of 4 dB above about 1.7 kHz,
// then a high-pass at 38 Hz.
std::array<std::array<double, 6>, 2> EarWeighting() {
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / frameRate);
    const double shelf = std::pow(10, 3.999843853973347 / 20), lift = std::pow(shelf, 0.4996667741545416);
    const double q = 0.7071752369554196;
    const double h = std::tan(std::numbers::pi * 38.13547087602444 / frameRate), r = 0.5003270373238773;
    return {{{shelf + lift * k / q + k * k, 2 * (k * k - shelf), shelf - lift * k / q + k * k, 1 + k / q + k * k,
              2 * (k * k - 1), 1 - k / q + k * k},
             {1, -2, 1, 1, 2 * (h * h - 1) / (1 + h / r + h * h), (1 - h / r + h * h) / (1 + h / r + h * h)}}};
}

/// The loudness, in LUFS, of the loudest tenth of a second, as the mean of the channels' power.
double LoudestTenth(const Frames& frames) {
    const auto weighting = EarWeighting();
    std::vector<double> energy(frames.size() + 1);
    for (const int side : {0, 1}) {
        std::array<std::array<double, 4>, 2> state{}; // x[n-1], x[n-2], y[n-1], y[n-2] per section
        for (std::size_t i = 0; i < frames.size(); ++i) {
            double value = frames[i][side] / 32768.0;
            for (int section = 0; section < 2; ++section) {
                const auto& [b0, b1, b2, a0, a1, a2] = weighting[section];
                auto& [x1, x2, y1, y2] = state[section];
                const double out = (b0 * value + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2) / a0;
                x2 = std::exchange(x1, value);
                y2 = std::exchange(y1, out);
                value = out;
            }
            energy[i + 1] += value * value / 2;
        }
    }
    std::partial_sum(energy.begin(), energy.end(), energy.begin());
    const std::size_t window = std::min(frames.size(), static_cast<std::size_t>(frameRate / 10));
    double loudest = 0;
    for (std::size_t end = window; end < energy.size(); ++end) {
        loudest = std::max(loudest, energy[end] - energy[end - window]);
    }
    return -0.691 + 10 * std::log10(loudest / static_cast<double>(frameRate / 10));
}

/// The 99th percentile of a channel's `order`-th differences: how far the signal commonly moves from frame to frame.
double CommonChange(const Frames& frames, int side, int order) {
    std::vector<double> changes;
    for (auto i = static_cast<std::size_t>(order); i < frames.size(); ++i) {
        const double step = frames[i][side] - frames[i - 1][side];
        changes.push_back(std::abs(order == 1 ? step : step - (frames[i - 1][side] - frames[i - 2][side])));
    }
    const auto at = changes.begin() + static_cast<std::ptrdiff_t>(changes.size() * 99 / 100);
    std::nth_element(changes.begin(), at, changes.end());
    return *at;
}

/// Every shipped sound, decoded as the device hears it.
class SoundContent : public EngineTest {
protected:
    static std::map<std::string, Frames> Decode(std::string_view folder) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const auto output = MakeSdlAudioOutput();
        unsetenv("SDL_AUDIODRIVER");
        std::map<std::string, Frames> sounds;
        for (const std::string& path : Resources::List(folder, ".ogg")) {
            sounds[path] = DecodeSdlSound(Resources::Load<AudioClip>(path)->File());
            EXPECT_FALSE(sounds[path].empty()) << path;
        }
        return sounds;
    }

    static int Peak(const Frames& frames) {
        int peak = 0;
        for (const auto& frame : frames) peak = std::max({peak, std::abs(frame[0]), std::abs(frame[1])});
        return peak;
    }

    // -1 dBFS, and -60 dBFS for the first and last frame of an effect, where a step would click.
    static constexpr int ceiling = 29205;
    static constexpr int edge = 33;
};

TEST_F(SoundContent, EffectsStayBelowTheCeilingStartAndEndSilentAndTapsAndCoinsAreTheQuietest) {
    const auto frequent = [](const std::string& path) {
        return path == "sounds/sfx_button" || path == "sounds/snd_ingame_touch_cow" ||
               path == "sounds/snd_ingame_coin_spawn" || path == "sounds/collect_arrive" ||
               path.starts_with("sounds/snd_ingame_cow_poop_");
    };
    std::pair<double, std::string> loudestFrequent{-99, ""}, quietestOther{0, ""};
    for (const auto& [path, frames] : Decode("sounds")) {
        if (frames.empty()) continue;
        EXPECT_LT(Peak(frames), ceiling) << path;
        EXPECT_LE(Peak({frames.front(), frames.back()}), edge) << path;
        const std::pair loudness{LoudestTenth(frames), path};
        if (frequent(path)) {
            loudestFrequent = std::max(loudestFrequent, loudness);
        } else {
            quietestOther = std::min(quietestOther, loudness);
        }
    }
    EXPECT_LT(loudestFrequent.first, quietestOther.first)
        << loudestFrequent.second << " is louder than " << quietestOther.second;
}

TEST_F(SoundContent, MusicLoopsForHalfAMinuteAndJoinsWithoutAClick) {
    const auto music = Decode("music");
    EXPECT_EQ(music.size(), 2);
    for (const auto& [path, frames] : music) {
        ASSERT_GE(frames.size(), 30 * frameRate) << path;
        EXPECT_LT(Peak(frames), ceiling) << path;
        // Across the seam the signal moves, and bends, no more than it commonly does from one frame to the next.
        const std::size_t last = frames.size() - 1;
        for (const int side : {0, 1}) {
            const double step = frames[0][side] - frames[last][side];
            const double bend = step - (frames[last][side] - frames[last - 1][side]);
            EXPECT_LE(std::abs(step), CommonChange(frames, side, 1)) << path;
            EXPECT_LE(std::abs(bend), CommonChange(frames, side, 2)) << path;
        }
    }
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
