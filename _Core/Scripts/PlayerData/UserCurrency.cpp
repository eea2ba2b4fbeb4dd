/*
 * Holds the currency balances and mirrors them to the cloud. Loading adds a balance for each
 * definition that lacks one, then builds the index by name and ties the used, added and regrown
 * events to the mirror. Balances whose definition is gone stay in idMaps, but the lists and
 * lookups leave them out. A sync writes through SetValue, which raises no event, so balances from
 * the cloud aren't reported back to it.
 */
#include "_Core/Scripts/PlayerData/UserCurrency.h"

#include "_Core/Scripts/Definitions/GameDefinitionAsset.h"

namespace kessor {
namespace {

void MirrorBalance(FirestoreUserData& document, const Currency& currency) {
    if (platform::Deref(currency.Definition()).sync) document.AddRequest("Currencies", currency.Id(), currency.Value());
}

} // namespace

void UserCurrency::Describe(Fields& fields) {
    fields("idMaps", idMaps);
}

void UserCurrency::OnLoad() {
    for (const auto& definition : GameDefinitionAsset::Ins()->currencies) {
        if (idMaps.Contains(definition->id)) continue;
        idMaps.Add(definition->id, std::make_shared<Currency>(*definition));
        dirty = true;
    }
    // The name index isn't saved. It is built after the loop above so that it includes the
    // balances just added.
    for (const auto& currency : Currencies()) stringMaps.Set(currency->Name(), currency);

    Mirror(OnCurrencyUsed, &MirrorBalance);
    Mirror(OnCurrencyAdded, &MirrorBalance);
    Mirror(onCurrencyGrown, &MirrorBalance);
}

std::shared_ptr<Currency> UserCurrency::Get(int id) {
    auto currency = Ins()->idMaps.GetOr(id);
    return currency && currency->Definition() ? currency : nullptr;
}

UserCurrency::List UserCurrency::Currencies() const {
    List currencies = idMaps.Values();
    std::erase_if(currencies, [](const auto& currency) { return !platform::Deref(currency).Definition(); });
    return currencies;
}

UserCurrency::List UserCurrency::GrowableCurrencies() const {
    List currencies = Currencies();
    std::erase_if(currencies, [](const auto& currency) { return !currency->GrowOverTime(); });
    return currencies;
}

void UserCurrency::UpdateLogin() const {
    for (const auto& currency : GrowableCurrencies()) currency->UpdateLogin();
}

void UserCurrency::OnRemoteDataSync(FirestoreUserData& document) {
    if (!document.Currencies) return OnRemoteDataCreated(document);
    for (const auto& [key, balance] : *document.Currencies) {
        const auto id = platform::ParseInt(key);
        // A key that isn't a number, an unknown currency and one that isn't synced are skipped,
        // which leaves the local balance in place.
        if (const auto currency = id ? Get(*id) : nullptr; currency && currency->Definition()->sync) {
            currency->SetValue(balance);
        }
    }
}

void UserCurrency::OnRemoteDataCreated(FirestoreUserData& document) {
    document.Currencies.emplace();
    for (const auto& [id, currency] : idMaps) remotedata::SetRecord(document.Currencies, id, currency->Value());
    document.AddRequests("Currencies", *document.Currencies);
}

} // namespace kessor
