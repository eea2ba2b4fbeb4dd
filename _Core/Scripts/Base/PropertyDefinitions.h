#pragma once

#include "_Core/Scripts/Base/BaseData.h"
#include "_Core/Scripts/Definitions/AttributeValue.h"
#include "_Core/Scripts/Definitions/StatValue.h"

// The six kinds of typed property that an item kind or the player's profile can declare. `colWidth` is the width of
// the property's column in an authoring table, and `deletable` is false for the built-in ones.

namespace kessor {
inline constexpr int defaultColumnWidth = 80;
}

enum class StatProgressType { Passive, Active };
ENUM_NAMES(StatProgressType, Passive, Active)

/// A numeric property.
struct StatDefinition : kessor::BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> displayIcon;
    StatValueType type = StatValueType::Int;
    kessor::StatValue initValue;
    bool safe = false; // masked in memory; Int only
    bool deletable = true;
    bool sync = true; // mirrored to the cloud document
    bool layer = false;
    bool progress = false;
    StatProgressType progressType = StatProgressType::Passive;
    bool lockContent = false;
    bool savable = false;  // kept in each owned item's save
    bool distinct = false; // tells owned items of one kind apart
    int colWidth = kessor::defaultColumnWidth;
};

/// A property that holds several numbers.
struct StatListDefinition : kessor::BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> displayIcon;
    StatValueType type = StatValueType::Int;
};

namespace kessor {

enum class AssetType { Sprite, ObjectTemplate, Sound };
ENUM_NAMES(AssetType, Sprite, ObjectTemplate, Sound)

/// A text, image or template property.
struct AttributeDefinition : BaseData {
    AttributeDefinition() = default;
    AttributeDefinition(std::string recordName, AttributeType kind)
        : BaseData(std::move(recordName)), type(kind), initValue(kind) {}
    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> displayIcon;
    bool deletable = true;
    bool sync = true;
    AttributeType type = AttributeType::String;
    AttributeValue initValue;
    int colWidth = defaultColumnWidth;
};

/// A property that names a resource to be loaded on demand.
struct AssetReferenceDefinition : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> displayIcon;
    AssetType type = AssetType::Sprite;
    int colWidth = defaultColumnWidth;
};

/// A property that points to an item of one kind.
struct ReferenceDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& fields) override;

    int itemDefinitionId = 0;
    int colWidth = defaultColumnWidth;
};

/// An authored enumeration. A value is held as the text of its entry.
struct EnumDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& fields) override;

    std::vector<std::string> stringList;
    int colWidth = defaultColumnWidth;
};

/// A property whose value is one entry of an authored enumeration.
class EnumPropertyDefinition : public BaseData {
public:
    using BaseData::BaseData;
    const EnumDefinition* Definition() const;
    void Describe(Fields& fields) override;

    int definitionId = 0;
    bool savable = false;
    bool distinct = false;
    int colWidth = defaultColumnWidth;

private:
    mutable const EnumDefinition* _definition = nullptr;
};

/// A time property that the server can vouch for.
struct SynchronizableTimeDefinition : BaseDefinition {
    using BaseDefinition::BaseDefinition;
    void Describe(Fields& fields) override;

    std::string displayName;
    std::shared_ptr<platform::Sprite> displayIcon;
    bool deletable = true;
    bool sync = true;
    int colWidth = defaultColumnWidth;
};

} // namespace kessor
