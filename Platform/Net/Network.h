#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class WebRequest;

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

struct WebAnswer {
    int status = 200;
    std::string body;
};

/// The device's connection, as web requests see it.
namespace Network {

/// Answered in process, with success whenever the network is reachable.
inline constexpr std::string_view probeAddress = "https://connectivity.invalid/";

/// A local network unless set. While it is not reachable, every new request ends with a connection error.
Reachability CurrentReachability();
void SetReachability(Reachability reachability);
inline bool IsReachable() {
    return CurrentReachability() != Reachability::NotReachable;
}

/// Serves a host under the reserved domain ".invalid". Any other name there fails to resolve, without a look-up.
void AnswerInProcess(std::string host, std::function<WebAnswer(const WebRequest&)> answer);

/// For the frame loop: moves the running requests on, and ends those that are done.
void Poll();
/// For the end of the run: gives the POSTs under way half a second to arrive. Nobody is told how they ended.
void FinishUploads();

} // namespace Network
} // namespace platform
