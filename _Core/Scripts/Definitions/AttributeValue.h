#pragma once

#include "_Core/Scripts/Base/BaseData.h"

#include <memory>
#include <string>

namespace kessor {

enum class AttributeType { String, Sprite, ObjectTemplate };
ENUM_NAMES(AttributeType, String, Sprite, ObjectTemplate)

/// The value of an attribute: a text, an image or an object template. The conversions and `SetValue` raise
/// InvalidCastError for another kind; `AsString` and its like check nothing. An author may write a text as it is.
class AttributeValue {
public:
    AttributeValue() = default;
    /// The empty value of a kind.
    explicit AttributeValue(AttributeType kind) : type(kind) {}
    AttributeValue(std::string value) : text(std::move(value)) {}
    AttributeValue(const char* value) : text(value) {}
    AttributeValue(std::shared_ptr<platform::Sprite> value) : type(AttributeType::Sprite), sprite(std::move(value)) {}
    AttributeValue(const Ref<SceneObject>& value) : type(AttributeType::ObjectTemplate), template_(value) {}

    AttributeType Type() const { return type; }

    explicit operator std::string() const;
    explicit operator std::shared_ptr<platform::Sprite>() const;
    explicit operator Ref<SceneObject>() const;

    const std::string& AsString() const { return text; }
    const std::shared_ptr<platform::Sprite>& AsSprite() const { return sprite; }
    const Ref<SceneObject>& AsTemplate() const { return template_; }

    void SetValue(std::string value);
    void SetValue(std::shared_ptr<platform::Sprite> value);
    void SetValue(const Ref<SceneObject>& value);

    bool operator==(const AttributeValue&) const = default;

private:
    friend struct platform::Codec<AttributeValue>;

    struct Stored;

    void Expect(AttributeType kind, std::string_view into) const;

    AttributeType type = AttributeType::String;
    std::string text;
    std::shared_ptr<platform::Sprite> sprite;
    Ref<SceneObject> template_;
};

} // namespace kessor

namespace platform {
DECLARE_CODEC(kessor::AttributeValue);
}
