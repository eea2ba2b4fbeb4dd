/*
 * Guards typed access to an attribute value and converts it to and from stored data. Conversions
 * and setters go through `Expect`, so `SetValue` never changes the kind; assigning a whole
 * AttributeValue does.
 */
#include "_Core/Scripts/Definitions/AttributeValue.h"

#include "Platform/Graphics/Sprite.h"

#include <fmt/core.h>

namespace kessor {

// Gives the codec something with a `Describe`, while AttributeValue itself has none. Being nested,
// it can reach the private members.
struct AttributeValue::Stored {
    void Describe(Fields& fields) {
        fields("type", value.type);
        fields("text", value.text);
        fields("sprite", value.sprite);
        fields("template", value.template_);
    }

    AttributeValue value;
};

AttributeValue::operator std::string() const {
    Expect(AttributeType::String, "string");
    return text;
}

AttributeValue::operator std::shared_ptr<platform::Sprite>() const {
    Expect(AttributeType::Sprite, "sprite");
    return sprite;
}

AttributeValue::operator Ref<SceneObject>() const {
    Expect(AttributeType::ObjectTemplate, "template");
    return template_;
}

void AttributeValue::SetValue(std::string value) {
    Expect(AttributeType::String, "string");
    text = std::move(value);
}

void AttributeValue::SetValue(std::shared_ptr<platform::Sprite> value) {
    Expect(AttributeType::Sprite, "Sprite");
    sprite = std::move(value);
}

void AttributeValue::SetValue(const Ref<SceneObject>& value) {
    Expect(AttributeType::ObjectTemplate, "ObjectTemplate");
    template_ = value;
}

// `into` serves the message only; the check compares `kind` with the current type.
void AttributeValue::Expect(AttributeType kind, std::string_view into) const {
    if (type == kind) return;
    throw platform::InvalidCastError(
        fmt::format("Cannot cast this AttributeValue instance into a {}, because it contains a {} value.", into,
                    platform::EnumName(type)));
}

} // namespace kessor

namespace platform {

void Codec<kessor::AttributeValue>::Read(const JsonValue& stored, kessor::AttributeValue& value, DataContext& context) {
    if (stored.IsText()) {
        // Assigns a whole new value, so the kind becomes String and any earlier sprite or template
        // is dropped.
        value = stored.AsText();
        return;
    }
    // Reads into a copy, so `value` stays as it was if the read throws.
    kessor::AttributeValue::Stored fields{value};
    Codec<kessor::AttributeValue::Stored>::Read(stored, fields, context);
    value = std::move(fields.value);
}

JsonValue Codec<kessor::AttributeValue>::Write(const kessor::AttributeValue& value, DataContext& context) {
    // Texts take this form too, so one that was read as bare text is not written back as such.
    return Codec<kessor::AttributeValue::Stored>::Write({value}, context);
}

} // namespace platform
