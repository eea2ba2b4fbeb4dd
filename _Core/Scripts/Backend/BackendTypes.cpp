/*
 * Ties the backend's types to text names in one function, so that they can be referred to by name
 * as well as by C++ type.
 */
#include "_Core/Scripts/Backend/BackendTypes.h"

#include "_Core/Scripts/Backend/Auth/AccountPopups.h"
#include "_Core/Scripts/Backend/Auth/AuthenticateNode.h"
#include "_Core/Scripts/Backend/Auth/SignInWithAppleHelper.h"
#include "_Core/Scripts/Backend/Device/GameRating.h"
#include "_Core/Scripts/Backend/Device/GameUpdator.h"
#include "_Core/Scripts/Backend/Device/PushNotification.h"
#include "_Core/Scripts/Backend/Http/InternetConnectionWatcher.h"
#include "_Core/Scripts/Backend/WebHost/FBInstantPlugin.h"

namespace kessor {

void RegisterBackendTypes() {
    using platform::Types::Register;
    // The names are literals, independent of the C++ identifiers: renaming a class does not change
    // its name here, and whatever refers to a type by this text depends on the literal staying the
    // same.
    Register<InternetConnectionWatcher>("kessor.InternetConnectionWatcher");
    Register<PushNotification>("kessor.PushNotification");
    Register<GameUpdator>("kessor.GameUpdator");
    Register<UIGameUpdateProgressor>("kessor.UIGameUpdateProgressor");
    Register<GameRating>("kessor.GameRating");
    Register<AppleAuthUpdater>("kessor.AppleAuthUpdater");
    Register<AuthenticateNode>("kessor.AuthenticateNode");
    Register<SignInByEmailPopup>("kessor.SignInByEmailPopup");
    Register<CreateAccountPopup>("kessor.CreateAccountPopup");
    Register<ForgotPasswordPopup>("kessor.ForgotPasswordPopup");
    Register<ChangePasswordPopup>("kessor.ChangePasswordPopup");
    Register<InfoPopup>("kessor.InfoPopup");
    // This type sits in a nested namespace, so its name has one more part than the others.
    Register<fbig::FBInstantObject>("kessor.fbig.FBInstantObject");
}

} // namespace kessor
