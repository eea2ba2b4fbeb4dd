/*
 * Drives the HTTP helpers against a loopback server, then the query splitter and the connection
 * watcher. A REST test sets an answer for a path, starts a request, lets Await run frames until
 * the task is done, and then checks both the parsed result and the request that the server
 * recorded last. The watcher tests answer probes in process instead, and compare the number of
 * probes and the order of the raised events with the time that has been run.
 */
#include "Platform/Core/Files.h"
#include "Platform/Graphics/RenderTarget.h"
#include "Platform/Graphics/Sprite.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/LoopbackServer.h"
#include "_Core/Scripts/Backend/Http/InternetConnectionWatcher.h"
#include "_Core/Scripts/Backend/Http/RestAPI.h"
#include "_Core/Scripts/Backend/Http/Texture2DExt.h"
#include "_Core/Scripts/Backend/Http/UriExt.h"
#include "_Core/Scripts/Foundation/GlobalConfig.h"

namespace kessor {
namespace {

using platform::Reachability;
using testing::ElementsAre;
using Pairs = LoopbackServer::Pairs;

// The defaults differ from what the answers carry, so a member that still holds its default was
// not filled in.
struct Row {
    std::string name = "nobody";
    int rank = -1;

    // One list of fields serves both directions: it reads the members from an answer and writes
    // them to a body, in this order.
    void Describe(Fields& fields) {
        fields("name", name);
        fields("rank", rank);
    }
};

class RestApiTest : public EngineTest {
protected:
    // A fixture is constructed before its SetUp runs, so the config resource and the answer exist
    // before a test body begins.
    RestApiTest() {
        WriteResource("GameAssets/GlobalConfig.json", R"({"$type": "kessor.GlobalConfig"})");
        // The rank is text where Row has a number, and extra has no member, so a parsed Row should
        // be Ada with rank still -1.
        server.Answer("/row", R"({"name": "Ada", "rank": "first", "extra": 1})");
    }

    template <class T>
    T Await(const Task<T>& task) {
        // The task moves on only while frames run. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(RunUntilInRealTime([&] { return task.IsDone(); }));
        // Result throws what the task failed with, which is what the EXPECT_THROW checks around
        // Await depend on.
        return task.Result();
    }
    // Needs at least one recorded request, so await the call before asking.
    LoopbackServer::Request Last() const { return server.Requests().at(server.Requests().size() - 1); }

    LoopbackServer server;
};

TEST_F(RestApiTest, QueriesAreEscapedAndAMisfitInTheAnswerIsSkipped) {
    // The list alternates names and values. Here a&b turns into a%26b while : , / and @ stay as
    // they are, true is written True, null leaves an empty value, and the last name is dropped
    // because no value follows it.
    const Row row = Await(RestAPI::GET<Row>(
        server.Url("/row"), {"board", "game:a,b/@", "a&b", "x=é #", "on", true, "none", nullptr, "n", 1.5, "lone"}));
    EXPECT_EQ(Last().target, "/row?board=game:a,b/@&a%26b=x%3D%C3%A9%20%23&on=True&none=&n=1.5");
    EXPECT_EQ(std::tie(row.name, row.rank), std::tuple("Ada", -1));
    // Without pairs the address still gains its question mark, and the space in it is left
    // unescaped.
    EXPECT_EQ(WebRequestBuilder::ParseQueries("u u"), "u u?");
    // Requests are logged when the selected profile asks for it, and no profile is selected here.
    EXPECT_FALSE(Logged("RestAPI-"));

    // A member of the wrong type is skipped, but a body that is not JSON at all fails the whole
    // call.
    server.Answer("/page", "<html>");
    EXPECT_THROW(Await(RestAPI::GET<Row>(server.Url("/page"))), platform::FormatError);
}

TEST_F(RestApiTest, FormsAndJsonBodiesArriveByteForByte) {
    // Form values have their own spelling: true is lower case here, unlike in a query, and
    // 4'990'000 micros are written as 4.99. A list becomes JSON text first and is then escaped, so
    // its brackets arrive as %5B and %5D.
    Await(RestAPI::POST<Row>(server.Url("/row"), {"text", "a+b &", "on", true, "kind", platform::PlatformKind::Android,
                                                  "price", platform::Decimal::FromMicros(4'990'000), "big", UINT64_MAX,
                                                  "ids", std::vector<std::string>{"é"}}));
    // A form request keeps the question mark of an empty query; the JSON request further down has
    // none.
    EXPECT_EQ(Last().target, "/row?");
    EXPECT_EQ(Last().Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(Last().body,
              "text=a%2Bb%20%26&on=true&kind=Android&price=4.99&big=18446744073709551615&ids=%5B%22%5Cu00e9%22%5D");

    // With two type arguments the braces build a Row that is sent as the JSON body, not a list of
    // pairs.
    EXPECT_EQ(Await(RestAPI::POST<Row, Row>(server.Url("/row"), {"Zoë", 2})).name, "Ada");
    EXPECT_EQ(Last().target, "/row");
    EXPECT_EQ(Last().body, R"({"name":"Zo\u00eb","rank":2})");
    EXPECT_EQ(Last().Header("Content-Type"), "application/json");
    EXPECT_EQ(Last().Header("Accept"), "application/json");
    EXPECT_TRUE(Logged("200 : {"));

    const auto encrypted =
        WebRequestBuilder::BuilFormWithEncryptByKey("secret", {"score", 1, "name", "Zoë", "score", 120});
    Await(RestAPI::POST(server.Url("/row"), encrypted));
    // The whole form shrinks to two fields, data and enc. Comparing the exact text means that a
    // change to the cipher, the key handling or the JSON beneath it fails here.
    EXPECT_EQ(Last().Parameters(),
              (Pairs{{"data", "MJysB5wtdBPz8CxAV7Wwx4lH/5qYhREr8PyIB2MQV/aDG3kMlyv3Zw=="}, {"enc", "1"}}));
}

TEST_F(RestApiTest, OneBadPairEmptiesTheForm) {
    // A form is all or nothing: the null value of b also drops the valid pair a.
    EXPECT_TRUE(WebRequestBuilder::BuilForm({"a", 1, "b", nullptr}).fields.empty());
    // The third item stands where a name belongs but is a number, so the result is an empty object
    // and a would-be partial one is not returned.
    EXPECT_EQ(WebRequestBuilder::ToJsonString({"a", 1, 2, "orphan"}), "{}");
    EXPECT_TRUE(Logged("Failed To Serialize orphan"));
    // An object given as a value is sent as its JSON text.
    EXPECT_EQ(WebRequestBuilder::BuilForm(PairMap{{"row", Row()}}).fields,
              (Pairs{{"row", R"({"name":"nobody","rank":-1})"}}));
    EXPECT_TRUE(WebRequestBuilder::BuilForm(PairMap{{"a", 1}, {"b", nullptr}}).fields.empty());
    EXPECT_TRUE(Logged("Failed To Serialize (b, "));
    // When a name is repeated, the first value stays.
    EXPECT_EQ(WebRequestBuilder::ToDict({"a", 1, "a", 2}).At("a").Text(), "1");
    // Unlike a bad pair, which empties the form, this call throws in a fixture that has set up no
    // key.
    EXPECT_THROW(WebRequestBuilder::BuilFormWithEncrypt({"a", 1}), platform::InvalidOperationError);
}

TEST_F(RestApiTest, EveryOperationFailsOnEveryKindOfError) {
    // Three ways to fail: a path with no answer, a reply cut off midway, and a body that claims to
    // be gzip but cannot be unpacked.
    server.AnswerWith("/cut", [](const auto&) { return LoopbackServer::Response{.body = "{}", .cutOff = true}; });
    server.AnswerWith("/garbled", [](const auto&) {
        return LoopbackServer::Response{.body = "not packed at all", .headers = {{"Content-Encoding", "gzip"}}};
    });
    for (const std::string& url : {server.Url("/absent"), server.Url("/cut"), server.Url("/garbled")}) {
        const auto expectFailure = [&](const auto& task) {
            // The message ends with the bare address, even for the GET that carries a=1, so the
            // query must not leak into it.
            EXPECT_THAT(ErrorOf<HttpError>([&] { Await(task); }),
                        testing::AllOf(testing::StartsWith("HTTP ERROR "), testing::EndsWith(' ' + url)));
        };
        expectFailure(RestAPI::GET(url, {"a", 1}));
        expectFailure(RestAPI::GET<Row>(url));
        expectFailure(RestAPI::POST(url, {}));
        expectFailure(RestAPI::POST<Row>(url, {"a", 1}));
        expectFailure(RestAPI::POST<Row, Row>(url, {}));
        // Of the five failed calls one logs an error containing this text. The count is taken anew
        // for each address, so it has to be 1 in every round.
        EXPECT_EQ(TakeErrors(" : "), 1);
    }
}

TEST_F(RestApiTest, FramesGoOnWhileASilentServerRunsOutOfTime) {
    server.AnswerWith("/silent", [](const auto&) { return LoopbackServer::Response{.body = "", .held = true}; });
    *RestAPI::timeOut = 1;
    const auto post = RestAPI::POST(server.Url("/silent"), {});
    // The request is still open after three frames, which shows that waiting for the server does
    // not block the frame loop.
    RunFrames(3);
    EXPECT_FALSE(post.IsDone());
    EXPECT_THROW(Await(post), HttpError);

    // With the server gone there is nobody to connect to, and that surfaces as the same HttpError
    // as a time out.
    server.Stop();
    EXPECT_THROW(Await(RestAPI::POST(server.Url("/row"), {})), HttpError);
}

TEST_F(RestApiTest, AProfileCanAskForRequestsInTheLog) {
    // The profile lives on the stack and the config keeps a pointer to it, so the pointer is
    // cleared before the test ends.
    ProfileConfig loud;
    loud.logRestApi = true;
    GlobalConfig::Ins()->SelectedProfile = &loud;
    Await(RestAPI::POST<Row>(server.Url("/row/geo"), {"a", 1}));
    EXPECT_TRUE(Logged("RestAPI-BuilForm: a 1"));
    EXPECT_TRUE(Logged("RestAPI-POST: " + server.Url("/row/geo?")));
    // The answer is logged under the last part of the path, here /geo; text without a slash is
    // returned unchanged by ShortifyURI.
    EXPECT_TRUE(Logged("RestAPI-POST-res: /geo\n{"));
    EXPECT_EQ(RestAPI::ShortifyURI("plain"), "plain");
    GlobalConfig::Ins()->SelectedProfile = nullptr;
}

TEST_F(RestApiTest, PicturesComeFromTargetsFilesAndTheWeb) {
    // Width and height differ so that a mix-up of the two would show.
    const auto texture = Texture2DExt::ToTexture(platform::RenderTarget(3, 2));
    texture->SetPixels(platform::Bitmap(3, 2, {10, 20, 30, 255}));
    // The path is taken relative to the data folder, as the read from setup.dataFolder below
    // shows, and the missing folders are created.
    Texture2DExt::WriteToFile(*texture, "/a/b/c.png");
    EXPECT_EQ(Texture2DExt::CreateFromFile("/a/b/c.png")->RawData(), texture->RawData());
    EXPECT_THROW(Texture2DExt::CreateFromFile("/absent.png"), platform::IoError);

    server.Answer("/picture", platform::ReadWholeFile(setup.dataFolder / "a/b/c.png"));
    const auto downloaded = Await(Texture2DExt::CreateFromURL(server.Url("/picture")));
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(Texture2DExt::CreateSprite(downloaded)->Size(), Vec2(3, 2));
    // A missing local file throws, but a download answers with an empty reference, both for an
    // absent address and for a body that is not a picture.
    EXPECT_FALSE(Await(Texture2DExt::CreateFromURL(server.Url("/absent"))));
    EXPECT_FALSE(Await(Texture2DExt::CreateFromURL(server.Url("/row"))));
}

TEST(UriExtTest, SplitsAQueryWithoutDecodingIt) {
    // Parts are split at & and at ; alike. The two values of a join to 1,3, the empty parts and ==
    // vanish, 1==2 shrinks to 1=2, and =v counts as a name without a value. The pairs come out in
    // order of first appearance.
    const auto map = UriExt::DecodeQueryParameters(platform::Url::Parse("app://x??a=1&b=%20;a=3&&==&x=1==2&flag&=v"));
    EXPECT_EQ(Pairs(map.begin(), map.end()),
              (Pairs{{"a", "1,3"}, {"b", "%20"}, {"x", "1=2"}, {"flag", ""}, {"v", ""}}));
    EXPECT_TRUE(UriExt::DecodeQueryParameters(platform::Url::Parse("app://x")).empty());
    // An address without a query gives an empty map, while an empty address is an error.
    EXPECT_THROW(UriExt::DecodeQueryParameters({}), platform::ArgumentError);
}

class ConnectionWatcherTest : public EngineTest {
protected:
    // The watcher is asked for last, so that the probe answer and both listeners are in place
    // before it begins to work.
    void SetUp() override {
        Start();
        // The lambda reads status at each probe, so a test can change the answer midway.
        platform::Network::AnswerInProcess("connectivity.invalid", [this](const auto&) {
            ++probes;
            return platform::WebAnswer{status, {}};
        });
        InternetConnectionWatcher::OnHaveConnection->Add(NoOwner, [this] { changes.push_back(true); });
        InternetConnectionWatcher::OnNoConnection->Add(NoOwner, [this] { changes.push_back(false); });
        InternetConnectionWatcher::Ins();
    }

    int status = 200;
    int probes = 0;
    // One entry per raised event, in order: true for a connection, false for its loss.
    std::vector<bool> changes;
};

TEST_F(ConnectionWatcherTest, SendsNoProbeWhileTheNetworkIsKnownToBeDown) {
    RunSeconds(1);
    EXPECT_EQ(probes, 1);
    platform::Network::SetReachability(Reachability::NotReachable);
    RunSeconds(4.5);
    // The successful first probe raised nothing, since the watcher already starts out as
    // connected. Losing the network is the first change.
    EXPECT_THAT(changes, ElementsAre(false));

    // Back again, which the watcher learns only at its next look; the probe has been due for half a second.
    platform::Network::SetReachability(Reachability::ViaCarrierData);
    RunSeconds(0.3);
    EXPECT_EQ(probes, 1);
    RunSeconds(0.5);
    EXPECT_EQ(probes, 2);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(ConnectionWatcherTest, AlternatesOnANetworkThatLeadsNowhere) {
    // The network counts as reachable but the probe fails. A failed probe reports a loss, the look
    // at the network reports a connection again, and the next probe reports the loss once more.
    status = 503;
    RunSeconds(5.5);
    EXPECT_THAT(changes, ElementsAre(false, true, false));
    // Too many requests is still an answer from the server, so it counts as a connection and the
    // alternation ends with true.
    status = 429;
    RunSeconds(10);
    EXPECT_THAT(changes, ElementsAre(false, true, false, true));
}

TEST_F(ConnectionWatcherTest, ProbesOnDemandWhileThePeriodicChecksRest) {
    *InternetConnectionWatcher::ShouldCheckInternet = [] { return false; };
    RunSeconds(1);
    EXPECT_EQ(probes, 0);
    status = 503;
    // An explicit check ignores the predicate that holds back the periodic probes.
    const Task<bool> online = InternetConnectionWatcher::CheckInternet();
    RunFrames();
    EXPECT_FALSE(online.Result());
    // The outcome of the explicit check is also kept as the watcher's own state.
    EXPECT_FALSE(InternetConnectionWatcher::Ins()->HaveInternet());

    *InternetConnectionWatcher::ShouldCheckInternet = nullptr;
    // The periodic schedule follows scaled time. With time standing still no probe comes due in
    // six seconds, so the count stays at the one explicit check.
    Time::SetScale(0);
    RunSeconds(6);
    EXPECT_EQ(probes, 1);
}

} // namespace
} // namespace kessor
