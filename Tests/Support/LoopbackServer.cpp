/*
 * Serves scripted answers over a real socket, so network code can be tested end to end. The State
 * constructor binds a free port and starts a thread that listens; requests then pass through
 * Serve, which records them, finds the answer and sends it. Tests add answers and read requests
 * from their own thread while the server's threads do the same work, so these lists are used under
 * one lock. Stop releases held answers before it ends the server and joins the thread.
 */
#include "Tests/Support/LoopbackServer.h"

#include "Platform/Core/Errors.h"
#include "Platform/Core/Strings.h"
#include "Platform/Net/Url.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

std::string ValueOf(const LoopbackServer::Pairs& pairs, std::string_view name) {
    for (const auto& [key, value] : pairs) {
        // The first match wins, and case is ignored for parameters as well as headers.
        if (platform::EqualsIgnoringCase(key, name)) return value;
    }
    return {};
}

void AppendPairs(LoopbackServer::Pairs& pairs, std::string_view encoded) {
    for (const std::string& pair : platform::Split(encoded, '&')) {
        if (pair.empty()) continue;
        // Splits at the first "=" and decodes afterwards, so an encoded "&" or "=" stays part of
        // its value. "a=1&&b" gives a with "1" and b with an empty value.
        const std::size_t mark = pair.find('=');
        pairs.emplace_back(platform::PercentDecode(pair.substr(0, mark)),
                           mark == std::string::npos ? "" : platform::PercentDecode(pair.substr(mark + 1)));
    }
}

} // namespace

std::string LoopbackServer::Request::Header(std::string_view name) const {
    return ValueOf(headers, name);
}

LoopbackServer::Pairs LoopbackServer::Request::Parameters() const {
    Pairs pairs;
    if (const std::size_t mark = target.find('?'); mark != std::string::npos)
        AppendPairs(pairs, target.substr(mark + 1));
    // Only this exact value counts: with a charset after it, the body is not read as pairs.
    if (Header("Content-Type") == "application/x-www-form-urlencoded") AppendPairs(pairs, body);
    return pairs;
}

std::string LoopbackServer::Request::Parameter(std::string_view name) const {
    return ValueOf(Parameters(), name);
}

struct LoopbackServer::State {
    State(std::unique_ptr<httplib::Server> made, std::string_view scheme) : server(std::move(made)) {
        const auto serve = [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); };
        server->Get(".*", serve).Post(".*", serve);
        server->set_keep_alive_max_count(1); // an idle connection would hold up Stop
        const int port = server->bind_to_any_port("127.0.0.1");
        // Thrown before the thread starts, so there is nothing to join.
        if (port < 0) throw platform::IoError("The test server could not start");
        origin = fmt::format("{}://127.0.0.1:{}", scheme, port);
        // The constructor then waits until the server runs, because httplib's stop has no effect
        // before that and a Stop straight after would wait for the thread without end.
        thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    void Serve(const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.target, in.path, {in.headers.begin(), in.headers.end()}, in.body};
        // The lock is held only inside Record, not while the responder runs, so a responder may
        // itself add answers or read the requests.
        const Responder responder = Record(request);
        const Response response = responder ? responder(request) : Response{404, {}};
        if (response.held) {
            std::unique_lock guard(lock);
            // The flag is tested before waiting, so an answer that comes after Release is not held
            // up.
            releasing.wait(guard, [this] { return released; });
        }

        out.status = response.status;
        for (const auto& [name, value] : response.headers) out.set_header(name, value);
        if (!response.cutOff) return out.set_content(response.body, "text/plain");
        // For the body "abc" this announces four bytes, sends three and returns false, which makes
        // httplib drop the connection. The body is captured by value because the provider runs
        // after Serve has returned.
        out.set_content_provider(response.body.size() + 1, "text/plain",
                                 [body = response.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     sink.write(body.data(), body.size());
                                     return false;
                                 });
    }

    // Keeps requests that have no answer too. The responder is returned as a copy, since adding a
    // route may move the list once the lock is free.
    Responder Record(const Request& request) {
        const std::lock_guard guard(lock);
        requests.push_back(request);
        for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
            if (request.path.starts_with(route->first)) return route->second;
        }
        return {};
    }

    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;

    // Guards the flag and the two lists below. The origin needs no lock: it is set before the
    // thread starts and does not change.
    std::mutex lock;
    std::condition_variable releasing;
    bool released = false;
    std::vector<std::pair<std::string, Responder>> routes;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>(std::make_unique<httplib::Server>(), "http")) {}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& privateKey)
    : state_(std::make_unique<State>(std::make_unique<httplib::SSLServer>(certificate.c_str(), privateKey.c_str()),
                                     "https")) {}

LoopbackServer::~LoopbackServer() {
    // A std::thread that is destroyed while joinable ends the process.
    Stop();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return state_->origin + std::string(path);
}

void LoopbackServer::Answer(std::string pathPrefix, std::string body, int status) {
    // The closure keeps one response and hands out a copy for each request.
    AnswerWith(std::move(pathPrefix),
               [response = Response{status, std::move(body)}](const Request&) { return response; });
}

void LoopbackServer::AnswerWith(std::string pathPrefix, Responder responder) {
    const std::lock_guard guard(state_->lock);
    // A second answer for the same prefix is added, not swapped in; it wins because Record
    // searches from the back.
    state_->routes.emplace_back(std::move(pathPrefix), std::move(responder));
}

void LoopbackServer::Release() {
    const std::lock_guard guard(state_->lock);
    state_->released = true;
    state_->releasing.notify_all();
}

void LoopbackServer::Stop() {
    // After the first Stop the thread is no longer joinable, so another call, such as the
    // destructor's, does nothing.
    if (!state_->thread.joinable()) return;
    // A request waiting on a held answer occupies a server thread, and the join below would wait
    // for it.
    Release();
    state_->server->stop();
    state_->thread.join();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    // Returns a copy, as server threads may add requests at any time.
    const std::lock_guard guard(state_->lock);
    return state_->requests;
}
