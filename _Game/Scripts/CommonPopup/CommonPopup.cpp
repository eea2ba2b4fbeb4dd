/*
 * Fills a message box with its texts and wires its buttons, a press of which sounds, runs the
 * callback and destroys the box. The question form builds on the plain one: ShowOkPopup switches
 * Cancel off, then ShowOkCancelPopup switches it on again and takes the back key from OK.
 * ShowNextNotice makes a new box for one waiting notice.
 */
#include "_Game/Scripts/CommonPopup/CommonPopup.h"

#include "Platform/Canvas/Button.h"
#include "Platform/Canvas/Image.h"
#include "Platform/Canvas/Text.h"
#include "Platform/Core/Notices.h"
#include "Platform/Navigation/BackButton.h"
#include "_Game/Scripts/Audio/AudioManager.h"
#include "_Game/Scripts/Helper/UIHelper.h"

void CommonPopup::ShowOkPopup(std::string_view header, std::string_view msg, Handler<> okCB) {
    m_cancelButton->Object().SetActive(false);
    m_headerText->SetText(header);
    m_headerText->Object().Parent()->SetActive(!header.empty()); // a blank ribbon would look broken
    m_msgText->SetText(msg);
    Offer(*m_okButton, std::move(okCB));
    // A message with no other way out answers the back key with its OK; a question, with its Cancel.
    m_okButton->Object().GetOrAdd<platform::BackButton>()->SetEnabled(true);
}

void CommonPopup::ShowOkCancelPopup(std::string_view header, std::string_view msg, Handler<> okCB, Handler<> cancelCB) {
    ShowOkPopup(header, msg, std::move(okCB));
    // ShowOkPopup has just made sure that this component exists, so Get finds it.
    m_okButton->Object().Get<platform::BackButton>()->SetEnabled(false);
    Offer(*m_cancelButton, std::move(cancelCB));
}

Ref<CommonPopup> CommonPopup::ShowNextNotice(SceneObject& parent) {
    auto notice = platform::Notices::Take();
    if (!notice) return {};
    const Ref<CommonPopup> popup = UIHelper::Instance()->New<CommonPopup>(parent);
    popup->ShowOkPopup(notice->title, notice->text);
    popup->m_notice = std::move(notice->shown);
    return popup;
}

void CommonPopup::ResizeHeight(float h) {
    m_bgImage->Rectangle().SetSize(1, h);
}

void CommonPopup::Offer(platform::Button& button, Handler<> callback) {
    button.Object().SetActive(true);
    // Without this, a second message in the same box would run the first one's callback too.
    button.onClick.Clear();
    button.onClick.Add(this, [this, callback = std::move(callback)] {
        AudioManager::Instance()->PlayInterfaceSound();
        callback();
        // Destroyed last, so that the callback still runs with the box in place.
        Object().Destroy();
    });
}

void CommonPopup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("m_bgImage", m_bgImage);
    fields.Required("m_headerText", m_headerText);
    fields.Required("m_msgText", m_msgText);
    fields.Required("m_okButton", m_okButton);
    fields.Required("m_cancelButton", m_cancelButton);
}
