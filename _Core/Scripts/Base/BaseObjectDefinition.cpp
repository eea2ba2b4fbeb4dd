/*
 * Gives six kinds of property definition one uniform wrapper, and converts between the merged and
 * the typed lists. The accessors go through Visit, which picks the definition that `type` selects;
 * where a member is optional, they test at compile time whether that kind has it. AfterRead and
 * BeforeWrite copy shared pointers, not definitions. An edit inside a definition therefore shows
 * in both forms at once, while adding, removing or retyping a property reaches the typed lists
 * only with BeforeWrite.
 */
#include "_Core/Scripts/Base/BaseObjectDefinition.h"

namespace kessor {

template <class Visitor>
void PropertyDefinition::Visit(Visitor visit) const {
    // A shared_ptr gives access to a non-const definition even in this const method, so the
    // setters can use it too. At most one call is made, which lets visitors move from what they
    // capture.
    switch (type) {
    case PropertyType::Stat: return visit(*statDefinition);
    case PropertyType::Attribute: return visit(*attributeDefinition);
    case PropertyType::Reference: return visit(*referenceDefinition);
    case PropertyType::Enum: return visit(*enumPropertyDefinition);
    case PropertyType::AssetReference: return visit(*assetReferenceDefinition);
    case PropertyType::SyncTime: return visit(*synchronizableTimeDefinition);
    }
}

PropertyDefinition::PropertyDefinition() {
    // All six get an id now, because BaseData's default constructor draws none and `type` may
    // later select any of them.
    statDefinition->id = DrawId();
    attributeDefinition->id = DrawId();
    referenceDefinition->id = DrawId();
    assetReferenceDefinition->id = DrawId();
    enumPropertyDefinition->id = DrawId();
    synchronizableTimeDefinition->id = DrawId();
}

// Members are initialized in declaration order, so statDefinition is already set when the flags
// are read from it.
PropertyDefinition::PropertyDefinition(std::shared_ptr<StatDefinition> stat)
    : statDefinition(std::move(stat)), deletable(statDefinition->deletable), _sync(statDefinition->sync) {}

// Only text attributes offer the sync switch, and not the one named "UserId": for a String,
// "Title" gives true and "UserId" false.
PropertyDefinition::PropertyDefinition(std::shared_ptr<AttributeDefinition> attribute)
    : type(PropertyType::Attribute), attributeDefinition(std::move(attribute)),
      deletable(attributeDefinition->deletable),
      drawSync(attributeDefinition->name != "UserId" && attributeDefinition->type == AttributeType::String),
      _sync(attributeDefinition->sync) {}

PropertyDefinition::PropertyDefinition(std::shared_ptr<ReferenceDefinition> reference)
    : type(PropertyType::Reference), referenceDefinition(std::move(reference)) {}

PropertyDefinition::PropertyDefinition(std::shared_ptr<AssetReferenceDefinition> assetReference)
    : type(PropertyType::AssetReference), assetReferenceDefinition(std::move(assetReference)) {}

PropertyDefinition::PropertyDefinition(std::shared_ptr<EnumPropertyDefinition> enumProperty)
    : type(PropertyType::Enum), enumPropertyDefinition(std::move(enumProperty)) {}

PropertyDefinition::PropertyDefinition(std::shared_ptr<SynchronizableTimeDefinition> time)
    : type(PropertyType::SyncTime), synchronizableTimeDefinition(std::move(time)) {}

int PropertyDefinition::Id() const {
    // Stays -1, the mark for none, if `type` holds no known kind.
    int id = -1;
    Visit([&](const BaseData& definition) { id = definition.id; });
    return id;
}

std::string PropertyDefinition::Name() const {
    std::string name;
    Visit([&](const BaseData& definition) { name = definition.name; });
    return name;
}

void PropertyDefinition::SetName(std::string name) {
    Visit([&](BaseData& definition) { definition.name = std::move(name); });
}

std::string PropertyDefinition::DisplayName() const {
    std::string displayName = type == PropertyType::Reference ? "Item Id" : "";
    Visit([&](const auto& definition) {
        // For a kind without the member this branch is dropped at compile time, and the starting
        // value stands.
        if constexpr (requires { definition.displayName; }) displayName = definition.displayName;
    });
    return displayName;
}

void PropertyDefinition::SetDisplayName(std::string displayName) {
    if (type == PropertyType::SyncTime) return;
    Visit([&](auto& definition) {
        if constexpr (requires { definition.displayName; }) definition.displayName = std::move(displayName);
    });
}

std::shared_ptr<platform::Sprite> PropertyDefinition::DisplayIcon() const {
    std::shared_ptr<platform::Sprite> icon;
    Visit([&](const auto& definition) {
        if constexpr (requires { definition.displayIcon; }) icon = definition.displayIcon;
    });
    return icon;
}

void PropertyDefinition::SetDisplayIcon(std::shared_ptr<platform::Sprite> icon) {
    Visit([&](auto& definition) {
        if constexpr (requires { definition.displayIcon; }) definition.displayIcon = std::move(icon);
    });
}

int PropertyDefinition::ColWidth() const {
    int width = defaultColumnWidth;
    // There is no test for the member here: each kind must have colWidth for this to compile.
    Visit([&](const auto& definition) { width = definition.colWidth; });
    return width;
}

void PropertyDefinition::SetColWidth(int width) {
    Visit([&](auto& definition) { definition.colWidth = width; });
}

std::string PropertyDefinition::ValueType() const {
    switch (type) {
    case PropertyType::Stat: return platform::EnumName(statDefinition->type);
    case PropertyType::Attribute: return platform::EnumName(attributeDefinition->type);
    case PropertyType::Reference: return "Item";
    case PropertyType::Enum: return "Enum";
    case PropertyType::AssetReference: return platform::EnumName(assetReferenceDefinition->type);
    case PropertyType::SyncTime: return "Time";
    }
    return "";
}

void PropertyDefinition::SetSync(bool sync) {
    // The wrapper keeps its own copy because a kind may lack the field. For such a kind the value
    // lasts only until AfterRead rebuilds the wrappers.
    _sync = sync;
    Visit([&](auto& definition) {
        if constexpr (requires { definition.sync; }) definition.sync = sync;
    });
}

void BaseObjectDefinition::Describe(Fields& fields) {
    BaseDefinition::Describe(fields);
    // propertyDefinitions is left out, as AfterRead derives it from these lists.
    fields("stats", stats);
    fields("attributes", attributes);
    fields("assetRefs", assetRefs);
    fields("refs", refs);
    fields("enums", enums);
    fields("times", times);
}

void BaseObjectDefinition::AfterRead() {
    propertyDefinitions.clear();
    const auto wrap = [this](const auto& list) {
        for (const auto& definition : list) propertyDefinitions.emplace_back(definition);
    };
    // The merged list comes back grouped by kind: attribute A written ahead of stat S reads back
    // as S, A.
    wrap(stats);
    wrap(attributes);
    wrap(refs);
    wrap(assetRefs);
    wrap(enums);
    wrap(times);
}

void BaseObjectDefinition::BeforeWrite() {
    // The wrappers share ownership, so the definitions they hold outlive this clearing and keep
    // their addresses.
    stats.clear();
    attributes.clear();
    assetRefs.clear();
    refs.clear();
    enums.clear();
    times.clear();
    // Only the definition that `type` selects is stored. A stat turned into an enum leaves stats
    // and enters enums, and what its statDefinition held is not written.
    for (const PropertyDefinition& property : propertyDefinitions) {
        switch (property.type) {
        case PropertyType::Stat: stats.push_back(property.statDefinition); break;
        case PropertyType::Attribute: attributes.push_back(property.attributeDefinition); break;
        case PropertyType::Reference: refs.push_back(property.referenceDefinition); break;
        case PropertyType::Enum: enums.push_back(property.enumPropertyDefinition); break;
        case PropertyType::AssetReference: assetRefs.push_back(property.assetReferenceDefinition); break;
        case PropertyType::SyncTime: times.push_back(property.synchronizableTimeDefinition); break;
        }
    }
}

} // namespace kessor
