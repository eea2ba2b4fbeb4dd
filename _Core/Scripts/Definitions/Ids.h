#pragma once

#include "_Core/Scripts/Engine.h"

#include <concepts>
#include <string>
#include <string_view>

namespace kessor {

/// The fields that a typed id can have: its own id, alone or after its parent's.
namespace id_fields {

struct Plain {
    int id = -1;

    static constexpr auto own = &Plain::id;
    bool operator==(const Plain&) const = default;
};

struct OfGroup {
    int groupId = -1;

    static constexpr auto own = &OfGroup::groupId;
    bool operator==(const OfGroup&) const = default;
};

struct InGroup {
    int groupId = -1;
    int id = -1;

    static constexpr auto own = &InGroup::id;
    bool operator==(const InGroup&) const = default;
    void Describe(Fields& fields) {
        fields("groupId", groupId);
        fields("id", id);
    }
};

struct InDefinition {
    int definitionId = -1;
    int id = -1;

    static constexpr auto own = &InDefinition::id;
    bool operator==(const InDefinition&) const = default;
    void Describe(Fields& fields) {
        fields("definitionId", definitionId);
        fields("id", id);
    }
};

struct InSpin {
    int spinId = -1;
    int id = -1;

    static constexpr auto own = &InSpin::id;
    bool operator==(const InSpin&) const = default;
    void Describe(Fields& fields) {
        fields("spinId", spinId);
        fields("id", id);
    }
};

struct InTutorial {
    int tutorialId = -1;
    int stepId = -1;

    static constexpr auto own = &InTutorial::stepId;
    bool operator==(const InTutorial&) const = default;
    void Describe(Fields& fields) {
        fields("tutorialId", tutorialId);
        fields("stepId", stepId);
    }
};

} // namespace id_fields

/// A number that says which kind of record it names, and otherwise behaves like its own id. Its text is the scope under
/// which that record's changes are published. Only authors set a parent id, by writing both fields as an object.
template <class Tag, class Layout>
struct TypedId : Layout {
    constexpr TypedId() = default;
    constexpr TypedId(int ownId) { this->*Layout::own = ownId; }

    constexpr operator int() const { return this->*Layout::own; }
    std::string ToString() const { return std::to_string(this->*Layout::own); }

    // Stored by the Codec below, which also takes a plain number.
    void Describe(Fields&) = delete;

    // A template, so that a comparison with a plain number takes the conversion above.
    template <std::same_as<TypedId> Same>
    bool operator==(const Same& other) const {
        return static_cast<const Layout&>(*this) == static_cast<const Layout&>(other);
    }
};

using CurrencyId = TypedId<struct CurrencyIdTag, id_fields::Plain>;
using ItemDefinitionId = TypedId<struct ItemDefinitionIdTag, id_fields::Plain>;
using ItemId = TypedId<struct ItemIdTag, id_fields::InDefinition>;
using ItemRandomId = TypedId<struct ItemRandomIdTag, id_fields::Plain>;
using QuestGroupId = TypedId<struct QuestGroupIdTag, id_fields::OfGroup>;
using QuestId = TypedId<struct QuestIdTag, id_fields::InGroup>;
using ActionId = TypedId<struct ActionIdTag, id_fields::Plain>;
using AchievementGroupId = TypedId<struct AchievementGroupIdTag, id_fields::OfGroup>;
using AchievementId = TypedId<struct AchievementIdTag, id_fields::InGroup>;
using ShopId = TypedId<struct ShopIdTag, id_fields::Plain>;
using ChestId = TypedId<struct ChestIdTag, id_fields::Plain>;
using IAPPackageId = TypedId<struct IAPPackageIdTag, id_fields::InGroup>;
using IAPGroupId = TypedId<struct IAPGroupIdTag, id_fields::Plain>;
using LocationId = TypedId<struct LocationIdTag, id_fields::Plain>;
using NavigationId = TypedId<struct NavigationIdTag, id_fields::Plain>;
using NavigationPathId = TypedId<struct NavigationPathIdTag, id_fields::Plain>; // holds the id of a game event
using UserStatId = TypedId<struct UserStatIdTag, id_fields::Plain>;
using UserAttributeId = TypedId<struct UserAttributeIdTag, id_fields::Plain>;
using SpinId = TypedId<struct SpinIdTag, id_fields::Plain>;
using SpinItemId = TypedId<struct SpinItemIdTag, id_fields::InSpin>;
using TutorialId = TypedId<struct TutorialIdTag, id_fields::Plain>;
using TutorialStepId = TypedId<struct TutorialStepIdTag, id_fields::InTutorial>;
using FeatureId = TypedId<struct FeatureIdTag, id_fields::Plain>;
using RewardedAdId = TypedId<struct RewardedAdIdTag, id_fields::InGroup>;
using RewardedAdGroupId = TypedId<struct RewardedAdGroupIdTag, id_fields::OfGroup>;

/// The kind of record that an id names, for the content check to look for; empty for ids that it leaves alone.
template <class Tag>
inline constexpr std::string_view namedKind{};
template <>
inline constexpr std::string_view namedKind<CurrencyIdTag> = "currency";
template <>
inline constexpr std::string_view namedKind<UserStatIdTag> = "stat";
template <>
inline constexpr std::string_view namedKind<ItemIdTag> = "item";
template <>
inline constexpr std::string_view namedKind<ItemDefinitionIdTag> = "item kind";

} // namespace kessor

namespace platform {

template <class Tag, class Layout>
struct Codec<kessor::TypedId<Tag, Layout>> {
    using Id = kessor::TypedId<Tag, Layout>;

    static void Read(const JsonValue& stored, Id& id, DataContext& context) {
        if constexpr (Record<Layout>) {
            if (stored.IsObject()) {
                Codec<Layout>::Read(stored, id, context);
                return Note(id, context);
            }
        }
        int ownId = -1;
        Codec<int>::Read(stored, ownId, context);
        id = ownId;
        Note(id, context);
    }

    static JsonValue Write(const Id& id, DataContext& context) {
        if constexpr (Record<Layout>) {
            return Codec<Layout>::Write(id, context);
        } else {
            return static_cast<int>(id);
        }
    }

private:
    static void Note(const Id& id, const DataContext& context) {
        if constexpr (!kessor::namedKind<Tag>.empty()) {
            if (static_cast<int>(id) != -1) context.Names(kessor::namedKind<Tag>, id);
        }
    }
};

} // namespace platform
