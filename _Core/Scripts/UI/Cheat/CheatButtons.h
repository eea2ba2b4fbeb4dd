#pragma once

#include "_Core/Scripts/Definitions/Ids.h"

#include <string>

namespace platform {
class ActionButton;
class Dropdown;
} // namespace platform

// Buttons for testers. Each hides its object when it is created, whatever the launch profile says, and works only once
// a scene or a debugging tool has activated it again.
namespace kessor {

/// Base of the buttons for testers: it hides itself.
class CheatButton : public Component {
protected:
    void WhenCreated() override { Object().SetActive(false); }
};

/// Ends the running tutorial as completed when the Button on its object is clicked.
class CheatSkipButton final : public CheatButton {
private:
    void FirstFrame() override;
};

/// Lists the tutorials, and marks the chosen one as not played.
class CheatTutorial final : public CheatButton {
public:
    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void OnReplayClick();

    Ref<platform::ActionButton> replayButton;
    Ref<platform::Dropdown> dropdown;
};

/// Adds to a currency when the Button on its object is clicked.
class CheatCurrencyBtn final : public CheatButton {
public:
    void Describe(Fields& fields) override;

private:
    void WhenCreated() override;
    void CheatMoney();

    std::string currencyName;
    int value = 100000;
};

/// Holds an action and a count for a debugging tool to read.
class CheatActionButton final : public CheatButton {
public:
    void Describe(Fields& fields) override;

    ActionId actionId;
    int time = 1;
};

/// Holds a number for a debugging tool to read.
class CheatBattleButton final : public CheatButton {
public:
    void Describe(Fields& fields) override;

    int value = 20;
};

/// Holds a stat and a value for a debugging tool to read.
class CheatUserStatButton final : public CheatButton {
public:
    void Describe(Fields& fields) override;

    UserStatId id;
    int value = 0;
};

} // namespace kessor
