/*
 * Hands every call to the current Transfers, which holds the reachability, the in-process hosts
 * and the running requests.
 */
#include "Platform/Net/Network.h"

#include "Platform/Net/Transfers.h"

namespace platform::Network {

Reachability CurrentReachability() {
    return Transfers::current->reachability;
}

void SetReachability(Reachability reachability) {
    Transfers::current->reachability = reachability;
}

void AnswerInProcess(std::string host, std::function<WebAnswer(const WebRequest&)> answer) {
    // Start consults this table for such hosts alone, so an answer under another name would never
    // be asked for.
    if (!host.ends_with(".invalid")) throw ArgumentError("Only names under .invalid are answered in process");
    Transfers::current->inProcessHosts[std::move(host)] = std::move(answer);
}

void Poll() {
    Transfers::current->Poll();
}

void FinishUploads() {
    Transfers::current->FinishUploads();
}

} // namespace platform::Network
