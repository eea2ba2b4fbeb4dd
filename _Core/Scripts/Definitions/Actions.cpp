/*
 * Decides whether an action that the player did matches what content asks for, and describes these
 * types to `Fields`. Matching compares the id first where several actions are allowed, then the
 * three arguments by position. `count` plays no part in it.
 */
#include "_Core/Scripts/Definitions/Actions.h"

namespace kessor {

void ActionDefinition::Describe(Fields& fields) {
    BaseDefinition::Describe(fields);
    fields("deletable", deletable);
    fields("paramTypes", paramTypes);
    fields("enumTypes", enumTypes);
}

// With content 3, `IntValue` accepts 3 and 7 but refuses 2 and also -1, which is no wildcard
// there. An `Item` with content 3 accepts 3 and -1.
bool ActionParam::Satify(int value) const {
    if (type == ActionParamType::None) return true;
    if (type == ActionParamType::IntValue) return value >= content;
    return value == content || value == -1 || content == -1;
}

void ActionParam::Describe(Fields& fields) {
    fields("type", type);
    fields("content", content);
    fields("enumType", enumType);
}

bool ActionDetail::AcceptsArgumentsOf(const ActionData& data) const {
    return actionParams[0].Satify(data.arg1) && actionParams[1].Satify(data.arg2) && actionParams[2].Satify(data.arg3);
}

void ActionDetail::Describe(Fields& fields) {
    fields("id", id);
    fields("actionParams", actionParams);
}

void ActionRequire::Describe(Fields& fields) {
    fields("action", action);
    fields("count", count);
}

bool ActionRequires::Satify(const ActionData& data) const {
    // An empty list matches nothing.
    return std::ranges::any_of(
        actions, [&](const ActionDetail& action) { return action.id == data.id && action.AcceptsArgumentsOf(data); });
}

void ActionRequires::Describe(Fields& fields) {
    fields("actions", actions);
    fields("count", count);
}

void StatRequireDetail::Describe(Fields& fields) {
    fields("statId", statId);
    fields("value", value);
}

} // namespace kessor
