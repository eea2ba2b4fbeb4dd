#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Math.h"
#include "Platform/Scene/SceneObject.h"

#include <functional>
#include <string>

// What the local services put on the screen. Each is a template under "services/" with a canvas of its own above the
// game's; it outlives scene loads and needs no game time.
namespace platform {

class Image;
class Text;
class TextField;

/// A full-screen placeholder ad. It counts down in real seconds, and can be closed at any time.
class AdScreen final : public Component {
public:
    enum class Kind { Plain, Rewarded };

    static Ref<AdScreen> Open(Kind kind);
    /// Reads the screen ahead as any screen is, as an ad that has loaded has its content at hand.
    static void ReadAhead(Kind kind);
    /// The one that is open, if any.
    static Ref<AdScreen> Showing();

    void Close();
    void Describe(Fields& fields) override;

    /// Raised when a rewarded ad has counted down, and so never after `closed`.
    Event<> rewardEarned;
    Event<> closed;

private:
    Routine CountDown(Kind kind);

    int seconds_ = 5;
    Ref<Text> countdown_;
    Ref<SceneObject> whileCounting_;
    Ref<SceneObject> whenFinished_;
};

/// The placeholder banner; destroy it to take it down.
Ref<SceneObject> OpenBanner(bool atTop);

/// A placeholder ad in a rectangle that the game chose.
class NativeAdView final : public Component {
public:
    struct Look {
        /// In pixels, from the screen's upper left corner.
        Vec2 corner;
        Vec2 size;
        /// "#RRGGBB"
        std::string textColor;
        std::string actionColor;
    };

    static Ref<NativeAdView> Open(const Look& look);

    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> frame_;
    Ref<Text> headline_;
    Ref<Image> action_;
};

/// The local store's question whether to buy.
class StoreDialog final : public Component {
public:
    static Ref<StoreDialog> Open(const std::string& title, const std::string& priceText);

    void Buy() { Answer(true); }
    void Cancel() { Answer(false); }
    void Describe(Fields& fields) override;

    /// Raised once, with whether to buy.
    Event<bool> answered;

private:
    void Answer(bool buy);

    Ref<Text> product_;
    Ref<Text> price_;
};

/// A mail of the local sign-in, shown on the device since it can't be sent.
class MailDialog final : public Component {
public:
    enum class Kind { Verification, PasswordReset };
    /// Gets the new password, if the mail asks for one. An AuthFailure is shown, and keeps the mail open.
    using Link = std::function<void(const std::string& password)>;

    /// Takes the place of a mail that is still open.
    static void Open(Kind kind, const std::string& address, Link link);

    void FollowLink();
    void Close() { Object().Destroy(); }
    void Describe(Fields& fields) override;

private:
    Link link_;
    Ref<Text> address_;
    Ref<Text> error_;
    Ref<TextField> password_;
};

} // namespace platform
