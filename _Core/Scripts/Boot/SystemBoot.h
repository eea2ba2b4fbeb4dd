#pragma once

#include "_Core/Scripts/Boot/BootStep.h"

namespace kessor {

/// The first boot step. It prepares what every later one relies on: texts, number formats, a user id, analytics, the
/// player's consent and, after that, the backend.
class SystemBoot : public BootStep {
public:
    SystemBoot() { calledOnce = true; }

    /// Skips the backend's dependency check.
    bool alreadyInitFirebase = false;
    bool useCustomConsent = false;

    /// True when consent is asked for elsewhere. This step then neither asks nor starts the backend.
    virtual bool CustomRequestConsentInfo() { return useCustomConsent; }

    /// The Thai calendar counts years from another epoch, which would garble stored dates.
    static void FixThaiCalendar();
    /// Makes "." the decimal separator, whatever the culture.
    static void FixFloatParse();
    static bool AllowSyncFromGoogle(const std::string& /*source*/) { return true; }

    std::string ToString() const override { return "System Boot"; }
    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    void OnStep() override;

private:
    void OnUpdateConsentCompleted();
    void InitFirebase() const;
    /// Static, because the backend may become ready after the boot scene has gone.
    static void OnFirebaseInitialized();
};

} // namespace kessor
