#pragma once

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Tracking/TrackingVendor.h"

namespace kessor::tracking {

/// The tracking server's answer to the opening report.
struct OpenAddReturn {
    std::string message;
    std::optional<std::string> userID;

    void Describe(Fields& fields);
};

/// Delivers to our own tracking server, one form for each report. Nothing is retried, and only the answer to the
/// opening report is read.
class KessorVendor final : public TrackingVendor {
public:
    static constexpr char openApp[] = "openApp/";
    static constexpr char userLogin[] = "userLogin/";
    static constexpr char closeApp[] = "closeApp/";
    static constexpr char kAdEvent[] = "adEvent";
    static constexpr char kAdType[] = "adType";
    static constexpr char kAdStatus[] = "adStatus";
    static constexpr char kShow[] = "show";
    static constexpr char kNoFill[] = "nofill";
    static constexpr char kNO_FILL[] = "no_fill";
    static constexpr char kIntersial[] = "intersial"; // the server's spelling
    static constexpr char kReward[] = "reward";
    static constexpr char kBanner[] = "banner";
    static constexpr char kNative[] = "native";
    static constexpr char kIAPEvent[] = "iapEvent";
    static constexpr char kIAPStatus[] = "iapStatus";
    static constexpr char kProductId[] = "productID";

    KessorVendor();

    void Init() override;
    void OnEvent(const std::shared_ptr<const TrackingEvent>& trackingEvent) override;
    void OnAppQuit() override;
    void OnUserLogin(const std::string& authId) override;

private:
    void LoadDayCounters();
    Task<> ReportOpening();
    Parameters CreateParams(Parameters customParams) const;
    void Post(const std::string& path, Parameters customParams) const;

    std::string url;
    Parameters defaultParams;
    OrderedMap<std::string, std::string> adTypes;
    OrderedMap<std::string, std::string> iapStatuses;
    std::string userId;
    float initTimePoint = 0;
    /// Today's play time and closed sessions, before this session.
    float lastSessionTime = 0;
    int playInDateCount = 0;
};

} // namespace kessor::tracking
