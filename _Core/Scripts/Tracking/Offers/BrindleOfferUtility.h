#pragma once

#include "_Core/Scripts/Tracking/LinkParameters.h"
#include "_Core/Scripts/Tracking/Offers/OfferMessages.h"

namespace brindle_offer {

/// The offer client's fixed keys.
namespace BrindleOfferDefine {
inline constexpr char DEFINE_USE_BRINDLE_OFFER[] = "USE_BRINDLE_OFFER";
inline constexpr char DEEP_LINK_VALUE[] = "deep_link_value";
inline constexpr char JWT[] = "jwt";
inline constexpr char DEVICE_FINGER_PRINT[] = "deviceFingerPrint";
inline constexpr char BRINDLE_JWT[] = "brindle_jwt";
inline constexpr char BRINDLE_PARAMS[] = "brindle_params";
inline constexpr char BRINDLE_OFFER[] = "brindle_offer";
inline constexpr char LINK[] = "link";
inline constexpr char MEDIA_SOURCE[] = "media_source";
inline constexpr char PID[] = "pid";
inline constexpr char AF_ADREV_AD_TYPE[] = "af_adrev_ad_type";
inline constexpr char AF_CURRENCY[] = "af_currency";
inline constexpr char AF_AD_VIEW[] = "af_ad_view";
} // namespace BrindleOfferDefine

/// The marked log lines of the offer client and its boot step. None may carry a token, the game id or a link.
class OfferLog {
public:
    /// Errors are written regardless.
    bool enableDebugLogs = true;

    void LogInfo(std::string_view text) const;
    void LogSuccess(std::string_view text) const;
    void LogWarning(std::string_view text) const;
    void LogError(std::string_view text) const;
};

/// An event's name on each platform.
struct EventToken {
    std::string conditionKey;
    std::string android;
    std::string ios;

    operator std::string() const { return android; }
    void Describe(Fields& fields);
};

/// Reads the claims of a session token. The signature is the service's to check.
class JwtDecoder {
public:
    struct Wrapper {
        JsonValue::Object dict;
    };

    /// None for a text without a "."; raises FormatError for a payload that is not Base64.
    static std::optional<std::string> DecodePayload(std::string_view token);
    /// Also raises FormatError or DataError for a payload that is not the JSON of claims.
    static std::optional<JwtPayload> DecodeToJwtPayload(std::string_view token);
};

/// Query texts to and from their parameters.
class BrindleOfferUtility {
public:
    static kessor::LinkParameters ParseQueryString(std::string_view url) { return kessor::LinkParameters::Parse(url); }
    static std::string ToQueryString(const std::vector<kessor::LinkParameters::Pair>& parameters);
};

/// Asks the game service where the player is.
class ApplicationHelper {
public:
    /// A failure is logged and gives none.
    static Task<std::optional<GeoCountry>> GetGeoCountry();
};

} // namespace brindle_offer
