#pragma once

#include "_Core/Scripts/Definitions/AttributeValue.h"
#include "_Core/Scripts/Engine.h"

#include <memory>
#include <string>

namespace kessor {

struct FeatureConfig;

/// The player's value of one text or image attribute. `id`, `name` and `sync` come from its definition at each load.
class AttributeData {
public:
    AttributeData() = default;
    /// Raises ArgumentError for a template.
    explicit AttributeData(const AttributeValue& initValue);

    void Describe(Fields& fields);

    operator AttributeValue() const;
    /// Both raise InvalidCastError for the other kind.
    explicit operator std::string() const;
    explicit operator std::shared_ptr<platform::Sprite>() const;

    /// Both raise ArgumentError for the other kind, and notify nobody.
    void SetValue(std::string value);
    void SetValue(std::shared_ptr<platform::Sprite> value);

    int id = 0;
    std::string name;
    bool sync = false;
    AttributeType type = AttributeType::String;
    std::string text;
    std::shared_ptr<platform::Sprite> sprite;
};

/// Whether the player has unlocked one of the game's features.
class Feature {
public:
    Feature() = default;
    explicit Feature(const FeatureConfig& config);

    void Describe(Fields& fields);

    int Id() const { return id; }
    bool Locked() const { return locked; }
    bool Unlocked() const { return !locked; }
    const FeatureConfig* Config() const;
    /// The feature's name, which is also its scope on UserData.
    std::string ToString() const;

    void Unlock();

private:
    int id = 0;
    bool locked = false;
    mutable const FeatureConfig* _config = nullptr;
};

} // namespace kessor
