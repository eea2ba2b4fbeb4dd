#include "Platform/Services/Local/ServiceScreens.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Canvas.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/ScreenContents.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Canvas/TextField.h"
#include "Platform/Core/AppStatic.h"
#include "Platform/Core/Service.h"
#include "Platform/Graphics/Renderer.h"
#include "Platform/Scene/Application.h"
#include "Platform/Scene/Template.h"
#include "Platform/Services/SignIn.h"

namespace platform {
namespace {

AppStatic<Ref<AdScreen>> showingAd;
AppStatic<Ref<MailDialog>> openMail;

Ref<SceneObject> OpenScreen(const std::string& name) {
    const auto original = LoadTemplate("services/" + name);
    if (!original) throw DataError("The template services/" + name + " is missing");
    const auto screen = Instantiate(original);
    screen->KeepAcrossScenes();
    return screen;
}

std::string NameOf(AdScreen::Kind kind) {
    return kind == AdScreen::Kind::Rewarded ? "RewardedAd" : "FullScreenAd";
}

} // namespace

void AdScreen::ReadAhead(Kind kind) {
    platform::ReadAhead("services/" + NameOf(kind));
}

Ref<AdScreen> AdScreen::Open(Kind kind) {
    const auto screen = OpenScreen(NameOf(kind))->Get<AdScreen>();
    screen->StartRoutine(screen->CountDown(kind));
    return *showingAd = screen;
}

Ref<AdScreen> AdScreen::Showing() {
    return *showingAd;
}

void AdScreen::Close() {
    if (Object().IsDoomed()) return;
    Object().Destroy();
    StopAllRoutines();
    *showingAd = nullptr;
    closed.Raise();
}

// Second by second, so that time spent minimised counts as one second at most.
Routine AdScreen::CountDown(Kind kind) {
    for (int left = seconds_; left > 0; --left) {
        countdown_->SetText(ToText(left));
        co_await RealSeconds(1);
    }
    whileCounting_->SetActive(false);
    whenFinished_->SetActive(true);
    if (kind == Kind::Rewarded) rewardEarned.Raise();
}

void AdScreen::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("seconds", seconds_);
    fields.Required("countdown", countdown_);
    fields.Required("whileCounting", whileCounting_);
    fields.Required("whenFinished", whenFinished_);
    fields.Operation("Close", this, &AdScreen::Close);
}

Ref<SceneObject> OpenBanner(bool atTop) {
    return OpenScreen(atTop ? "TopBanner" : "Banner");
}

Ref<NativeAdView> NativeAdView::Open(const Look& look) {
    const auto view = OpenScreen("NativeAd")->Get<NativeAdView>();
    const float scale = Canvas::ScaleFactor();
    view->frame_->SetAnchoredPosition(Vec2(look.corner.x, -look.corner.y) / scale);
    view->frame_->SetSizeDelta(look.size / scale);
    if (const auto color = Color::Parse(look.textColor)) view->headline_->SetColor(*color);
    if (const auto color = Color::Parse(look.actionColor)) view->action_->SetColor(*color);
    return view;
}

void NativeAdView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("frame", frame_);
    fields.Required("headline", headline_);
    fields.Required("action", action_);
}

Ref<StoreDialog> StoreDialog::Open(const std::string& title, const std::string& priceText) {
    const auto dialog = OpenScreen("StoreDialog")->Get<StoreDialog>();
    dialog->product_->SetText(title);
    dialog->price_->SetText(priceText);
    return dialog;
}

void StoreDialog::Answer(bool buy) {
    if (Object().IsDoomed()) return;
    Object().Destroy();
    answered.Raise(buy);
}

void StoreDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("product", product_);
    fields.Required("price", price_);
    fields.Operation("Buy", this, &StoreDialog::Buy);
    fields.Operation("Cancel", this, &StoreDialog::Cancel);
}

void MailDialog::Open(Kind kind, const std::string& address, Link link) {
    if (*openMail) (*openMail)->Close();
    const auto mail = OpenScreen(kind == Kind::Verification ? "VerificationMail" : "ResetMail")->Get<MailDialog>();
    mail->address_->SetText(address);
    mail->link_ = std::move(link);
    *openMail = mail;
}

void MailDialog::FollowLink() {
    try {
        link_(password_ ? password_->GetText() : "");
        Close();
    } catch (const AuthFailure& failure) {
        error_->SetText(failure.what());
    }
}

void MailDialog::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("address", address_);
    fields.Required("error", error_);
    fields("password", password_);
    fields.Operation("FollowLink", this, &MailDialog::FollowLink);
    fields.Operation("Close", this, &MailDialog::Close);
}

} // namespace platform
