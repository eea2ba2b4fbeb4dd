#pragma once

#include "_Core/Scripts/Base/BaseData.h"
#include "_Core/Scripts/PlayerData/ActionData.h"

#include <array>
#include <cstdint>

namespace kessor {

enum class ActionParamType { None, Currency, Item, Chest, Quest, IntValue, Enum, QuestGroup, Tutorial };
ENUM_NAMES(ActionParamType, None, Currency, Item, Chest, Quest, IntValue, Enum, QuestGroup, Tutorial)

/// A kind of thing that the player does and that content can react to.
struct ActionDefinition : BaseDefinition {
    static constexpr int kLoginDay = 2004625552;
    static constexpr int kUseCurrency = 1980997796;
    static constexpr int kGainCurrency = 1980997797;
    static constexpr int kOpenChest = 234417996;
    static constexpr int kCompleteQuestInGroup = 245162442;
    static constexpr int kCompleteTutorial = 552188841;

    static ActionData LoginDayAction() { return ActionData(kLoginDay); }
    static ActionData UseCurrencyAction(int currencyId) { return ActionData(kUseCurrency, currencyId); }
    static ActionData GainCurrencyAction(int currencyId) { return ActionData(kGainCurrency, currencyId); }
    static ActionData OpenChestAction(int chestId) { return ActionData(kOpenChest, chestId); }
    static ActionData CompleteQuestAction(int questGroupId) { return ActionData(kCompleteQuestInGroup, questGroupId); }
    static ActionData CompleteTutorial(int tutorialId) { return ActionData(kCompleteTutorial, tutorialId); }

    using BaseDefinition::BaseDefinition;
    void Describe(Fields& fields) override;

    bool deletable = true;
    std::array<ActionParamType, 3> paramTypes{};
    std::array<int, 3> enumTypes{};
};

/// A condition on one argument of an action. `IntValue` asks for at least `content`; the other types ask for
/// equality, with -1 on either side matching anything.
struct ActionParam {
    bool Satify(int value) const;
    void Describe(Fields& fields);

    ActionParamType type = ActionParamType::None;
    int content = 0;
    std::string enumType;
};

/// An action that is asked for, with conditions on its arguments.
struct ActionDetail {
    ActionDetail() = default;
    explicit ActionDetail(const ActionDefinition& definition) : id(definition.id) {}

    bool AcceptsArgumentsOf(const ActionData& data) const;
    void Describe(Fields& fields);

    int id = -1;
    std::array<ActionParam, 3> actionParams;
};

/// One kind of action, done `count` times.
struct ActionRequire {
    /// Looks at the arguments only: the caller has already picked this requirement by the action's id.
    bool Satify(const ActionData& data) const { return action.AcceptsArgumentsOf(data); }
    void Describe(Fields& fields);

    ActionDetail action;
    int count = 1;
};

/// Any of several kinds of action, done `count` times in all.
struct ActionRequires {
    bool Satify(const ActionData& data) const;
    void Describe(Fields& fields);

    std::vector<ActionDetail> actions;
    int count = 1;
};

/// A value that one of the player's stats must reach.
struct StatRequireDetail {
    bool Satify(std::int64_t statValue) const { return statValue >= value; }
    void Describe(Fields& fields);

    int statId = -1;
    std::int64_t value = 1;
};

} // namespace kessor
