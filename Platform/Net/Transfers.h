#pragma once

#include "Platform/Core/AppStatic.h"
#include "Platform/Net/Network.h"
#include "Platform/Net/WebRequest.h"

#include <map>

namespace platform {

struct Url;

/// The requests under way, behind WebRequest and Network. The HTTP library starts with the first request that needs a
/// real connection.
class Transfers {
public:
    static AppStatic<Transfers> current;

    Transfers();
    ~Transfers();

    void Start(std::shared_ptr<WebRequest> request);
    void Drop(const WebRequest& request);
    void Poll();
    void FinishUploads();

    Reachability reachability = Reachability::ViaLocalNetwork;
    std::map<std::string, std::function<WebAnswer(const WebRequest&)>> inProcessHosts;

private:
    struct Transfer;

    void Connect(Transfer& transfer, const Url& url);
    void Advance();
    void Conclude(Transfer& transfer);
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* request);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> running_;
};

} // namespace platform
