/*
 * Lets a component fail in its hooks and routines and checks what is logged and what counts as a
 * failed start. Faulty throws a chosen kind of error, Place puts it on a fixed object so that the
 * expected messages are known, and the tests collect the errors after running frames. Content
 * errors during the start are listed by StartFailures, whereas errors from the player's saved data
 * are merely logged.
 */
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Fields.h"
#include "Platform/Scene/Application.h"
#include "Platform/Scene/ObjectLinks.h"
#include "Platform/Storage/Database.h"
#include "Tests/Support/Fixtures.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Fails in every frame, in the way that it is told to.
class Faulty : public Component {
public:
    enum class Fault { None, ListedField, UnlistedField, Content, Stored };
    Fault fault = Fault::None;
    // Both references start out empty. Describe names label but not unlisted, and this decides
    // whether a message can say which field was used or only where the code ran.
    Ref<Text> label;
    Ref<SceneObject> unlisted;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("label", label);
    }

    /// Fails on its next step, as the hook would in every frame.
    Routine FailLater(Fault failing) {
        co_await NextFrame();
        Fail(failing);
    }

protected:
    // Throws again in each frame until the test sets fault back to None.
    void EveryFrame() override { Fail(fault); }

private:
    void Fail(Fault failing) {
        switch (failing) {
        case Fault::None: return;
        case Fault::ListedField: label->SetText("never"); return;
        case Fault::UnlistedField: unlisted->SetName("never"); return;
        case Fault::Content: throw ContentError("scenes/Broken.json: children[0]: expected an object, found 3");
        case Fault::Stored: throw DataError("GameData: coin: expected a number, found \"many\"");
        }
    }
};

class Failures : public EngineTest {
protected:
    Failures() {
        // Registers the component under the name that the expected messages print.
        setup.preparations.emplace_back([] { Types::Register<Faulty>("Faulty"); });
    }

    Ref<Faulty> Place(Faulty::Fault fault) {
        // The second argument is the parent, which makes the path in the messages Panel/Holder.
        const auto faulty = SceneObject::Create("Holder", SceneObject::Create("Panel"))->Add<Faulty>();
        faulty->fault = fault;
        return faulty;
    }
};

TEST_F(Failures, AFailedReferenceNamesItsClassAndWhereItIsHeld) {
    // Outside a hook or routine there is no component to name, so the message ends after the
    // class.
    EXPECT_EQ(ErrorOf<NullReferenceError>([] { Ref<Text>()->SetText("x"); }),
              "An empty reference to a platform::Text was used");

    const auto listed = Place(Faulty::Fault::ListedField);
    const auto stale = Place(Faulty::Fault::UnlistedField);
    const auto gone = SceneObject::Create("Gone");
    stale->unlisted = gone;
    // DestroyNow leaves a reference that was once set, which is reported as destroyed and not as
    // empty.
    gone->DestroyNow();
    RunFrames();
    EXPECT_THAT(TakeAllErrors(),
                ElementsAre("An empty reference to a platform::Text was used, by the field label of Faulty on "
                            "Panel/Holder",
                            "A reference to a destroyed platform::SceneObject was used, in a hook of Faulty on "
                            "Panel/Holder"));

    for (const Ref<Faulty>& faulty : {listed, stale}) {
        // The exchange hands the old fault to the routine and sets the field to None. From then on
        // the hook is quiet and the errors that follow come from the routines.
        faulty->StartRoutine(faulty->FailLater(std::exchange(faulty->fault, Faulty::Fault::None)));
    }
    RunFrames();
    EXPECT_THAT(TakeAllErrors(),
                testing::UnorderedElementsAre(
                    "An empty reference to a platform::Text was used, by the field label of Faulty on Panel/Holder",
                    "A reference to a destroyed platform::SceneObject was used, in a routine of Faulty on "
                    "Panel/Holder"));
}

TEST_F(Failures, AFailureOfEveryFrameIsWrittenOnceASecondWithItsCount) {
    Place(Faulty::Fault::ListedField);
    const auto other = Place(Faulty::Fault::Content);
    // At 60 frames a second each of the two failures is written in frames 1, 61 and 121, which
    // makes six lines in turn. Frames 2 to 60 are held back, hence the 59 in the third line.
    RunFrames(150); // two and a half seconds
    other->fault = Faulty::Fault::None;
    const std::vector<std::string> lines = TakeAllErrors();
    ASSERT_EQ(lines.size(), 6u) << testing::PrintToString(lines);
    EXPECT_THAT(lines[0], AllOf(HasSubstr("field label"), testing::Not(HasSubstr("more times"))));
    EXPECT_THAT(lines[2], AllOf(HasSubstr("field label"), HasSubstr("(and 59 more times since it was last written)")));
    EXPECT_THAT(lines[5], AllOf(HasSubstr("Broken.json"), HasSubstr("more times")));
}

TEST_F(Failures, ContentThatDoesNotFitEndsTheStartButNotThePlay) {
    // Data from the save fails with a DataError, which is logged but does not end the start.
    const auto faulty = Place(Faulty::Fault::Stored);
    RunFrames(2);
    EXPECT_THAT(App().StartFailures(), IsEmpty()) << "a damaged save is not the build's fault";

    faulty->fault = Faulty::Fault::Content;
    RunFrames(2);
    // Two frames failed in the same way, yet the failure is listed once.
    EXPECT_THAT(App().StartFailures(), ElementsAre("scenes/Broken.json: children[0]: expected an object, found 3"));

    Restart();
    const auto late = Place(Faulty::Fault::None);
    // The report does not close the start at once: a hook that fails in the frame after it is
    // still counted.
    App().ReportStarted();
    RunFrames();
    late->fault = Faulty::Fault::Content;
    RunFrames();
    EXPECT_THAT(App().StartFailures(), testing::SizeIs(1)) << "the frame after the report still belongs to the start";
    App().ReportStarted();
    RunFrames(3);
    EXPECT_THAT(App().StartFailures(), testing::SizeIs(1));
    TakeAllErrors();
}

TEST_F(Failures, AStoreThatCannotBeOpenedEndsTheStart) {
    struct StoreReader final : Component {
        void EveryFrame() override { platform::Database::Shared(); }
    };
    Quit();
    // A folder in the place of the database file makes opening it fail. It has to be made between
    // Quit and Start, while no application holds the file.
    std::filesystem::create_directories(setup.dataFolder / platform::Database::fileName / "in-the-way");
    Start();
    SceneObject::Create("Reader")->Add<StoreReader>();
    RunFrames(2);
    ASSERT_THAT(App().StartFailures(), testing::SizeIs(1));
    EXPECT_THAT(App().StartFailures()[0], HasSubstr("Cannot open the saved data in"));
    TakeAllErrors();
    // Clears the way again for whatever opens the store in this data folder next.
    std::filesystem::remove_all(setup.dataFolder / platform::Database::fileName);
}

TEST_F(Failures, ALogKeptOnIgnoresTheProfile) {
    Log::SetEnabled(false);
    Log::Info("hidden");
    // Turns the log on and makes the next SetEnabled(false) have no effect. Lines from before,
    // such as "hidden", are not recovered.
    Log::KeepEnabled();
    Log::SetEnabled(false);
    Log::Info("shown");
    Log::Warning("warned");
    EXPECT_FALSE(Logged("hidden"));
    EXPECT_TRUE(Logged("shown"));
    EXPECT_TRUE(Logged("warned"));
    Restart();
    // The setting belongs to one run of the application and is gone after a restart.
    EXPECT_FALSE(Log::IsKeptEnabled());
}

} // namespace
} // namespace platform
