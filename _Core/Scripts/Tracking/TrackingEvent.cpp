#include "_Core/Scripts/Tracking/TrackingEvent.h"

#include "_Core/Scripts/Engine.h"
#include "_Core/Scripts/Tracking/TrackingConstants.h"

namespace kessor::tracking {

std::string ParameterValue::ToString() const {
    return std::visit(
        []<class Kind>(const Kind& value) -> std::string {
            if constexpr (std::same_as<Kind, std::monostate>) {
                return {};
            } else if constexpr (std::same_as<Kind, std::string>) {
                return value;
            } else if constexpr (std::same_as<Kind, platform::Decimal>) {
                return value.ToString();
            } else {
                return platform::ToText(value);
            }
        },
        content_);
}

Parameters TrackingHelper::ParseParameters(const ParameterList& parameters) {
    Parameters parsed;
    for (std::size_t i = 1; i < parameters.size(); i += 2) {
        if (parameters[i].IsNull()) continue;
        if (const auto* key = parameters[i - 1].As<std::string>()) {
            parsed.Set(*key, parameters[i]);
        } else {
            Log::Error("The key of an event parameter must be a text");
        }
    }
    return parsed;
}

TrackingEvent::TrackingEvent(std::string name, EventType type)
    : Name(std::move(name)), NameCode(static_cast<int>(std::hash<std::string>()(Name))), Type(type) {}

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string name) {
    return std::make_shared<TrackingEvent>(std::move(name), EventType::Normal);
}

std::shared_ptr<TrackingEvent> TrackingEvent::Create(std::string name, const ParameterList& contents) {
    return Create(std::move(name), TrackingHelper::ParseParameters(contents));
}

std::string TrackingEvent::ToString() const {
    std::string text = fmt::format("<{}> ", Name);
    for (const auto& [key, parameter] : contents) text += fmt::format("({},{})|", key, parameter.ToString());
    return text;
}

std::shared_ptr<TrackingAdsEvent> TrackingAdsEvent::CreateAds(std::string name, ads::AdsType adsType, AdsAction action,
                                                              std::optional<std::string> adsNetwork,
                                                              std::optional<std::string> placement,
                                                              const ParameterList& contents) {
    auto event = std::make_shared<TrackingAdsEvent>(std::move(name));
    event->contents = TrackingHelper::ParseParameters(
        {TrackingConstants::kAdNetwork, adsNetwork, TrackingConstants::kPlacement, placement});
    for (auto& [key, parameter] : TrackingHelper::ParseParameters(contents)) {
        event->contents.Set(key, std::move(parameter));
    }
    event->AdsType = adsType;
    event->Action = action;
    event->AdsNetwork = std::move(adsNetwork).value_or("");
    event->Placement = std::move(placement).value_or("");
    return event;
}

} // namespace kessor::tracking
