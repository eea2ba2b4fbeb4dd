#pragma once

#include "Platform/Core/Decimal.h"
#include "Platform/Core/OrderedMap.h"
#include "_Core/Scripts/Monetization/Ads/Classes/AdsType.h"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace kessor::tracking {

/// One parameter of an event, or none. Vendors send each kind differently, so the kinds are never merged.
class ParameterValue {
public:
    using Content = std::variant<std::monostate, std::string, int, std::int64_t, double, platform::Decimal, bool>;

    ParameterValue() = default;
    ParameterValue(std::nullptr_t) {}
    ParameterValue(std::string text) : content_(std::move(text)) {}
    ParameterValue(std::string_view text) : content_(std::string(text)) {}
    ParameterValue(const char* text) : content_(std::string(text)) {}
    ParameterValue(int number) : content_(number) {}
    ParameterValue(std::int64_t number) : content_(number) {}
    ParameterValue(double number) : content_(number) {}
    ParameterValue(platform::Decimal price) : content_(price) {}
    ParameterValue(std::same_as<bool> auto flag) : content_(flag) {}
    template <class T>
    ParameterValue(const std::optional<T>& value) : ParameterValue(value ? ParameterValue(*value) : ParameterValue()) {}

    bool IsNull() const { return content_.index() == 0; }
    const Content& Get() const { return content_; }
    /// The value if it is of that kind, or null.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&content_);
    }

    /// Booleans read "True" and "False", and none is empty.
    std::string ToString() const;

    bool operator==(const ParameterValue&) const = default;

private:
    Content content_;
};

/// A key, a value, a key, a value: {"step", 2, "view", name}.
using ParameterList = std::vector<ParameterValue>;
using Parameters = platform::OrderedMap<std::string, ParameterValue>;

/// Reads the flat lists that reports are written with.
class TrackingHelper {
public:
    /// Leaves out pairs without a value, and logs those whose key is no text. The last value of a key counts.
    static Parameters ParseParameters(const ParameterList& parameters);
};

enum class EventType { Normal, Ads };
ENUM_NAMES(EventType, Normal, Ads)

enum class AdsAction { None, Loaded, LoadFailed, Show, RewardReceived, Click, Canceled, NoFill };
ENUM_NAMES(AdsAction, None, Loaded, LoadFailed, Show, RewardReceived, Click, Canceled, NoFill)

/// One analytics event. All of its vendors see the same object, and may keep it for later.
class TrackingEvent {
public:
    static std::shared_ptr<TrackingEvent> Create(std::string name);
    static std::shared_ptr<TrackingEvent> Create(std::string name, std::same_as<int> auto number) {
        auto event = Create(std::move(name));
        event->value = number;
        return event;
    }
    static std::shared_ptr<TrackingEvent> Create(std::string name, const ParameterList& contents);
    /// A template only so that a braced list always means a ParameterList.
    static std::shared_ptr<TrackingEvent> Create(std::string name, std::same_as<Parameters> auto map) {
        auto event = Create(std::move(name));
        event->contents = std::move(map);
        return event;
    }

    TrackingEvent(std::string name, EventType type);
    virtual ~TrackingEvent() = default;

    std::string ToString() const;

    const std::string Name;
    /// A hash of the name. Two names may share one, so routing goes by the name itself.
    const int NameCode;
    const EventType Type;
    std::optional<int> value;
    Parameters contents;
};

/// An event about one ad.
class TrackingAdsEvent final : public TrackingEvent {
public:
    static std::shared_ptr<TrackingAdsEvent> CreateAds(std::string name, ads::AdsType adsType, AdsAction action,
                                                       std::optional<std::string> adsNetwork,
                                                       std::optional<std::string> placement,
                                                       const ParameterList& contents = {});

    explicit TrackingAdsEvent(std::string name) : TrackingEvent(std::move(name), EventType::Ads) {}

    ads::AdsType AdsType = ads::AdsType::BANNER;
    AdsAction Action = AdsAction::None;
    std::string AdsNetwork;
    std::string Placement;
};

} // namespace kessor::tracking
