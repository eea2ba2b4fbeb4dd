/*
 * Checks the parsing of addresses and then whole requests, sent to a small HTTP server on the
 * loopback address or answered in process. Most tests prepare an answer for a path, send a
 * request, run frames in real time until its task is done and compare the result, the body and
 * what the server received. A request reports a failure as a WebResult, while misuse of its
 * methods throws.
 */
#include "Platform/Net/WebRequest.h"

#include "Platform/Net/Network.h"
#include "Platform/Net/Url.h"
#include "Tests/Support/Fixtures.h"
#include "Tests/Support/LoopbackServer.h"

#include <dlfcn.h>

namespace platform {
namespace {

using Response = LoopbackServer::Response;
using testing::HasSubstr;

TEST(UrlTest, TakesAddressesApart) {
    const Url url = Deref(Url::Parse("HTTPS://ada:pw@Example.invalid:8080/a/b??x=%20#top?"));
    // Scheme and host come out in lower case and the user part is dropped. The first question mark
    // starts the query, so the second belongs to it, and one after the hash belongs to the
    // fragment. The %20 stays encoded.
    EXPECT_EQ(std::tie(url.scheme, url.host, url.port, url.path, url.query, url.fragment),
              std::tuple("https", "example.invalid", 8080, "/a/b", "?x=%20", "top?"));
    EXPECT_EQ(Deref(Url::Parse("http://[::1]")).host, "[::1]");
    EXPECT_EQ(Deref(Url::Parse("mailto:a@b.invalid")).path, "a@b.invalid");
    // Among the refused texts, "a/b:c" has a slash before its colon and thus no scheme, and 65536
    // is one more than the highest port.
    for (const char* text : {"", ":", "a/b:c", "/path", "http://", "http:x", "http://a:b", "http://a:65536", "x:\n"}) {
        EXPECT_FALSE(Url::Parse(text)) << text;
    }
    EXPECT_EQ(PercentEncode("a b+é~:"), "a%20b%2B%C3%A9~%3A");
    // Decoding makes a single pass: %2541 becomes %41 and not A. Broken escapes such as %zz and a
    // cut off %4 stay as they are.
    EXPECT_EQ(PercentDecode("%c3%A9+%zz%2541%4"), "é+%zz%41%4");
}

class WebRequestTest : public EngineTest {
protected:
    WebResult Run(const std::shared_ptr<WebRequest>& request) {
        const Task<> done = request->Send();
        // Sending must not finish the task within the call, even for an answer given in process,
        // so that a caller has time to attach its callback.
        EXPECT_FALSE(done.IsDone());
        EXPECT_TRUE(RunUntilInRealTime([&] { return done.IsDone(); }));
        return request->Result();
    }
    // Keeps the request in last, since the result alone gives no access to its body or error text.
    WebResult Get(const std::string& url) { return Run(last = WebRequest::Get(url)); }
    void Answer(const std::string& path, const Response& response) {
        // The response is captured by value because the handler runs after this call has returned.
        server.AnswerWith(path, [response](const auto&) { return response; });
    }

    LoopbackServer server;
    std::shared_ptr<WebRequest> last;
};

TEST_F(WebRequestTest, SendsRawBytesAndOnlySoundHeaders) {
    // The explicit length of 3 is needed: without it the string would end at the zero byte.
    const std::string bytes("a\0\xff", 3);
    server.Answer("/", bytes, 201);
    const auto request = WebRequest::Post(server.Url("/up"), bytes, "text/plain");
    // Names of headers are compared without regard to case, so this replaces the type given to
    // Post.
    request->SetHeader("content-type", "image/png");
    // A line break inside a value or a name would begin a further header, hence both are refused
    // before anything is sent.
    EXPECT_THROW(request->SetHeader("Authorization", "a\r\nX-Admin: 1"), ArgumentError);
    EXPECT_THROW(request->SetHeader("X-Admin: 1\nA", "b"), ArgumentError);
    EXPECT_EQ(Run(request), WebResult::Success);
    EXPECT_EQ(request->Status(), 201);
    EXPECT_EQ(request->Body(), bytes);
    EXPECT_EQ(server.Requests().at(0).body, bytes);
    EXPECT_EQ(server.Requests().at(0).Header("Content-Type"), "image/png");
    // A request object can be sent once; another attempt needs a new one.
    EXPECT_THROW(request->Send(), InvalidOperationError);
}

TEST_F(WebRequestTest, TellsItsFailuresApart) {
    server.Answer("/busy", "later", 503);
    EXPECT_EQ(Get(server.Url("/busy")), WebResult::ProtocolError);
    EXPECT_EQ(last->Body(), "later");

    // A body that breaks off is not handed out in part: the four bytes that arrived are dropped.
    // An error status, as above, keeps its body.
    Answer("/cut", {.body = "half", .cutOff = true});
    EXPECT_EQ(Get(server.Url("/cut")), WebResult::ConnectionError);
    EXPECT_EQ(last->Body(), "");

    const auto small = WebRequest::Get(server.Url("/busy"));
    // The answer "later" has five bytes, one above this limit.
    small->bodyLimit = 4;
    EXPECT_EQ(Run(small), WebResult::DataProcessingError);

    Answer("/slow", {.body = "", .held = true});
    const auto hurried = WebRequest::Get(server.Url("/slow"));
    // A timeout counts as a connection error and has no result of its own.
    hurried->timeoutSeconds = 0.05;
    EXPECT_EQ(Run(hurried), WebResult::ConnectionError);

    server.Stop();
    EXPECT_EQ(Get(server.Url("/busy")), WebResult::ConnectionError);
}

TEST_F(WebRequestTest, SpeaksOnlyHttpEvenWhenRedirected) {
    server.Answer("/here", "found");
    Answer("/moved", {.status = 302, .body = "", .headers = {{"Location", "/here"}}});
    Answer("/trap", {.status = 302, .body = "", .headers = {{"Location", "file:///etc/passwd"}}});
    EXPECT_EQ(Get(server.Url("/moved")), WebResult::Success);
    EXPECT_EQ(last->Body(), "found");
    // A redirect must not lead to a scheme that would be refused when asked for directly. A text
    // that is no address fails with the same result instead of throwing.
    for (const std::string& url : {server.Url("/trap"), std::string("file:///etc/passwd"), std::string("?")}) {
        EXPECT_EQ(Get(url), WebResult::ConnectionError) << url;
    }
}

TEST_F(WebRequestTest, RefusesAnUntrustedCertificate) {
    const std::string pem = setup.dataFolder / "server.pem";
    const std::string key = setup.dataFolder / "server.key";
    // Makes a certificate that is signed by its own key. It names the right address, so the
    // missing trust is what the request has to stumble over. The test needs the openssl program.
    const std::string command = fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext "
                                            "subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                                            pem, key);
    ASSERT_EQ(std::system(command.c_str()), 0);
    const LoopbackServer impostor(pem, key);
    EXPECT_EQ(Get(impostor.Url("/")), WebResult::ConnectionError);
    EXPECT_THAT(last->ErrorText(), HasSubstr("certificate"));
    // The connection ends during the handshake, before any part of the request is sent.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(WebRequestTest, MayBeAbortedEvenByTheEndOfAnother) {
    Answer("/slow", {.body = "", .held = true});
    const auto slow = WebRequest::Get(server.Url("/slow"));
    slow->Send();
    // Waits until the server has the request, so that the abort hits one that is under way.
    ASSERT_TRUE(RunUntilInRealTime([&] { return !server.Requests().empty(); }));

    const auto sameFrame = WebRequest::Get(std::string(Network::probeAddress));
    // Both probe requests are due in the same frame and this one was sent first. Its callback
    // aborts the other, whose finished answer must then no longer be delivered.
    WebRequest::Get(std::string(Network::probeAddress))->Send().WhenDone(NoOwner, [&] {
        slow->Abort();
        sameFrame->Abort();
    });
    sameFrame->Send();
    RunFrames();
    EXPECT_EQ(slow->ErrorText(), "Request aborted");
    EXPECT_EQ(sameFrame->ErrorText(), "Request aborted");
}

TEST_F(WebRequestTest, ReservedNamesAreAnsweredInProcessWhileReachable) {
    // Each test runs in a process of its own, unless they are run together by hand.
    const bool httpOpened = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
    Network::AnswerInProcess("echo.invalid",
                             [](const WebRequest& request) { return WebAnswer{200, request.Address()}; });
    EXPECT_EQ(Get("https://echo.invalid/a"), WebResult::Success);
    EXPECT_EQ(last->Body(), "https://echo.invalid/a");
    EXPECT_EQ(Get("https://other.invalid/"), WebResult::ConnectionError);
    EXPECT_EQ(Get(std::string(Network::probeAddress)), WebResult::Success);

    // Being unreachable also holds for answers given in process and for the loopback server, which
    // sees no request.
    Network::SetReachability(Reachability::NotReachable);
    EXPECT_EQ(Get(std::string(Network::probeAddress)), WebResult::ConnectionError);
    EXPECT_EQ(Get(server.Url("/")), WebResult::ConnectionError);
    EXPECT_EQ(last->ErrorText(), "Couldn't connect to server");
    EXPECT_TRUE(server.Requests().empty());
    // None of these needed a connection, so the HTTP library, which adds much to a start, was not opened for them.
    if (!httpOpened) EXPECT_EQ(dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD), nullptr);
}

TEST_F(WebRequestTest, APostSentJustBeforeQuittingStillArrives) {
    WebRequest::Post(server.Url("/bye"), WebForm())->Send();
    // No frame runs between sending and quitting, so Quit itself has to wait for the request to go
    // out.
    Quit();
    EXPECT_EQ(server.Requests().size(), 1U);
}

} // namespace
} // namespace platform
