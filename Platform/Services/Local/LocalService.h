#pragma once

#include "Platform/Core/JsonValue.h"
#include "Platform/Core/Service.h"
#include "Platform/Core/Task.h"

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Fault {
    None,
    /// The service refuses.
    Fail,
    /// Answers are held back, and come in their order once the fault is lifted.
    Stall,
    /// The answer is of the wrong form or lacks its content. An operation that returns nothing works as usual.
    Malformed,
    /// The service can't be reached.
    Offline,
};

/// What the services on the device share: they answer at the start of the next frame, remember what they were asked,
/// and misbehave on request. An operation is named after its method; a cloud function or a plug-in method goes by its
/// own name.
///
///     Service<LocalDocumentStore>().SetFault(Fault::Fail, "Read");
///     Service<LocalAnalytics>().Calls("LogEvent").back()["name"];
class LocalService : public Tracked {
public:
    struct Entry {
        std::string operation;
        /// By name. Passwords are never among them.
        JsonValue arguments;
    };

    static constexpr std::size_t journalLimit = 1000;

    /// Whether the services of this run remember what they are asked. Only tests read the journal, so a game that
    /// plays for hours leaves it off and keeps no record that nobody reads. On until it is switched off.
    static void KeepJournals(bool keep);

    /// For one operation, or without a name for all, which also forgets those set for single ones. It applies to every
    /// answer that has not been given yet.
    void SetFault(Fault fault, std::string operation = {});

    /// The latest calls, oldest first.
    const std::deque<Entry>& Journal() const { return journal_; }
    /// The arguments of those to one operation.
    std::vector<JsonValue> Calls(std::string_view operation) const;
    void ClearJournal() { journal_.clear(); }

protected:
    /// A service that stands for a server is offline whenever the network is unreachable.
    enum class Reach { OnDevice, OverNetwork };

    explicit LocalService(Reach reach) : reach_(reach) {}

    static bool IsFailure(Fault fault) { return fault == Fault::Fail || fault == Fault::Offline; }
    Fault FaultOf(std::string_view operation) const;

    void Note(std::string operation, JsonValue::Object arguments = {});
    /// For a call without an answer: notes it, or raises ServiceError under Fault::Fail.
    void Accept(std::string operation, JsonValue::Object arguments = {});

    /// Runs `answer` when its turn has come, with the fault in force then, which is never Stall.
    void Later(std::string operation, std::function<void(Fault)> answer);
    /// Notes a call and waits for its turn. Fails as the fault demands, or else tells whether to answer malformed data.
    Task<bool> Turn(std::string operation, JsonValue::Object arguments = {});
    virtual std::exception_ptr FailureFor(Fault fault) const;

private:
    struct Waiting {
        std::string operation;
        std::function<void(Fault)> answer;
        std::int64_t frame;
    };

    void AskForRound();
    void AnswerRound();

    Reach reach_;
    Fault fault_ = Fault::None;
    OrderedMap<std::string, Fault> operationFaults_;
    std::deque<Entry> journal_;
    std::vector<Waiting> waiting_;
    bool roundAskedFor_ = false;
};

/// An id or token that can't be guessed. It leaves the game's random source alone.
std::string NewServiceToken();

} // namespace platform
