#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A real HTTP server on 127.0.0.1 that records what it is asked. Paths without an answer get 404. Wait for it with
/// Harness::RunUntilInRealTime.
class LoopbackServer {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        /// The path and query exactly as they were sent.
        std::string target;
        std::string path;
        Pairs headers;
        std::string body;

        /// Empty when absent.
        std::string Header(std::string_view name) const;
        /// The query's pairs and then those of a form body, in order and decoded.
        Pairs Parameters() const;
        std::string Parameter(std::string_view name) const;
    };

    struct Response {
        int status = 200;
        std::string body;
        Pairs headers = {};
        /// Promises more bytes than the body has, and hangs up.
        bool cutOff = false;
        /// Answers only after `Release`.
        bool held = false;
    };

    /// Runs on one of the server's threads.
    using Responder = std::function<Response(const Request&)>;

    LoopbackServer();
    /// Speaks HTTPS with that certificate.
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& privateKey);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT" and the path.
    std::string Url(std::string_view path = {}) const;

    /// Answers every path that begins with the prefix. The latest matching answer wins.
    void Answer(std::string pathPrefix, std::string body, int status = 200);
    void AnswerWith(std::string pathPrefix, Responder responder);
    /// Lets every held answer go, now and from now on.
    void Release();
    /// Closes the port, so that connections are refused.
    void Stop();

    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
