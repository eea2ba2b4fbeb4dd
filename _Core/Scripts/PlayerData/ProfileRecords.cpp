/*
 * Holds the player's own values for text and image attributes, and the lock state of the game's
 * features. An attribute keeps its kind beside one slot for text and one for a sprite, and
 * conversions and setters check the kind before they use a slot. A feature stores its id and lock,
 * and finds its authored config through the id when first asked.
 */
#include "_Core/Scripts/PlayerData/ProfileRecords.h"

#include "Platform/Graphics/Sprite.h"
#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"
#include "_Core/Scripts/PlayerData/UserData.h"

namespace kessor {

AttributeData::AttributeData(const AttributeValue& initValue)
    : type(initValue.Type()), text(initValue.AsString()), sprite(initValue.AsSprite()) {
    if (type != AttributeType::String && type != AttributeType::Sprite) {
        throw platform::ArgumentError("initValue only Sprite and String type");
    }
}

void AttributeData::Describe(Fields& fields) {
    fields("type", type);
    fields("text", text);
    fields("sprite", sprite);
}

AttributeData::operator AttributeValue() const {
    if (type == AttributeType::String) return text;
    // Any kind but the two gives an empty value here, where the explicit conversions below raise.
    return type == AttributeType::Sprite ? AttributeValue(sprite) : AttributeValue();
}

AttributeData::operator std::string() const {
    // For the wrong kind the type itself is wrapped, as it can't be cast to a string and so raises
    // the error.
    return std::string(type == AttributeType::String ? AttributeValue(text) : AttributeValue(type));
}

AttributeData::operator std::shared_ptr<platform::Sprite>() const {
    return std::shared_ptr<platform::Sprite>(type == AttributeType::Sprite ? AttributeValue(sprite)
                                                                           : AttributeValue(type));
}

void AttributeData::SetValue(std::string value) {
    if (type != AttributeType::String) throw platform::ArgumentError("SetValue for string type only");
    text = std::move(value);
}

void AttributeData::SetValue(std::shared_ptr<platform::Sprite> value) {
    if (type != AttributeType::Sprite) throw platform::ArgumentError("SetValue for Sprite type only");
    sprite = std::move(value);
}

Feature::Feature(const FeatureConfig& config) : id(config.id), locked(config.locked) {}

void Feature::Describe(Fields& fields) {
    fields("id", id);
    fields("locked", locked);
}

const FeatureConfig* Feature::Config() const {
    // A failed lookup leaves the pointer null, so the next call searches again.
    if (!_config) _config = GameDefinitionAsset::Ins()->FindFeature(id);
    return _config;
}

std::string Feature::ToString() const {
    return platform::Deref(Config()).name;
}

void Feature::Unlock() {
    locked = false;
    UserData::Ins()->DirtyAndNotify(ToString());
}

} // namespace kessor
