/*
 * Gives the game one static front for the player's profile. It holds no state of its own: calls go
 * on to UserData, either to its static accessors or to the instance from Ins(). AddTimeBySecond
 * does more than forward: it waits for a timer to be moved, then notifies the timer's watchers and
 * marks the profile as changed.
 */
#pragma once

#include "_Core/Scripts/PlayerData/UserData.h"

/// The game's view of the player profile.
class UserProperty {
    using UserData = kessor::UserData;

public:
    // Vip and SetVip must use the same key, or the one would not read what the other wrote.
    static constexpr int kVip = 2116210186;

    static kessor::StatValue Vip() { return UserData::Stat(kVip); }
    static void SetVip(kessor::StatValue value) { UserData::SetStat(kVip, value); }

    static std::string UserId() { return UserData::UserId(); }
    // Taken by value and moved on, so a caller's temporary string is not copied on the way; the
    // other text setters do the same.
    static void SetUserId(std::string value) { UserData::SetUserId(std::move(value)); }
    static std::string Name() { return UserData::UserName(); }
    static void SetName(std::string value) { UserData::SetUserName(std::move(value)); }
    static std::string Language() { return UserData::Language(); }
    static void SetLanguage(std::string value) { UserData::SetLanguage(std::move(value)); }

    static bool MusicOn() { return UserData::MusicOn(); }
    static void SetMusicOn(bool on) { UserData::SetMusicOn(on); }
    static bool SfxOn() { return UserData::SfxOn(); }
    static void SetSfxOn(bool on) { UserData::SetSfxOn(on); }
    static bool HapticOn() { return UserData::HapticOn(); }
    static void SetHapticOn(bool on) { UserData::SetHapticOn(on); }
    static bool Linked() { return UserData::Linked(); }
    static void SetLinked(bool on) { UserData::SetLinked(on); }

    // These two can only be read through this class; it has no setter for them.
    static int OfflineDay() { return UserData::OfflineDay(); }
    static bool FirstLoginDay() { return UserData::FirstLoginDay(); }

    static void Save() { UserData::Ins()->Save(); }
    static void Subscribe(std::string_view scope, const UserData::ScopeHandler& handler, bool notify = true) {
        UserData::Ins()->Subscribe(scope, handler, notify);
    }
    // Takes the same scope and handler as the Subscribe that it is to undo.
    static void Unsubscribe(std::string_view scope, const UserData::ScopeHandler& handler) {
        UserData::Ins()->Unsubscribe(scope, handler);
    }

    /// Moves one of the profile's timers on, and then tells those who watch it.
    static Task<> AddTimeBySecond(std::shared_ptr<kessor::SynchronizableTime> time, int seconds) {
        // `time` is a parameter by value, so the coroutine owns a share of the timer across the
        // wait. The user id is read before the wait begins.
        co_await platform::Deref(time).AddTimeBySecond(UserId(), seconds);
        // The scope is the timer's id in decimal: id 7 reaches those who subscribed to "7". It has
        // to follow the wait, or they would be told before the timer has moved.
        UserData::Ins()->Notify(std::to_string(time->Id()));
        // Only a mark; this method does not call Save itself.
        UserData::Ins()->dirty = true;
    }
};
