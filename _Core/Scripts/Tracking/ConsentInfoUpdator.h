#pragma once

#include "_Core/Scripts/Foundation/SingletonMono.h"

namespace kessor {

/// Has the host's plug-in gather the player's privacy consent, hands the answer to analytics and keeps it for the ad
/// networks.
class ConsentInfoUpdator final : public SingletonMono<ConsentInfoUpdator> {
public:
    struct ConsentResults {
        ConsentResults() = default;
        /// Reads "purposes|additional consent"; the second part may be missing.
        explicit ConsentResults(std::string_view result);

        bool HavePurposeConsents() const { return !purposeConsents.empty(); }
        /// Purposes count from 1.
        bool CheckPurposeConsentsAt(int id) const;
        bool CheckLevelPlayConsent() const;

        /// One character for each purpose, "1" for consent.
        std::string purposeConsents;
        /// A version, "~", the ids of the allowed providers, and perhaps further parts.
        std::string addTlConsent;
        bool IsLevelPlayConsent = false;
    };

    static constexpr char androidClassName[] = "com.ruzudir.ConsentInfoUpdator";
    /// Raised on the main thread, after the answer has been stored.
    static inline AppStatic<Event<>> OnUpdateCompleted;

    /// The last answer; empty before the first.
    static ConsentResults PurposeConsentsResult();

    void UpdateConsentInfo();
    /// The plug-in's answer, from any thread.
    void OnCompleted(const std::string& result);

    void Describe(Fields& fields) override;

private:
    void FirstFrame() override;
};

} // namespace kessor
