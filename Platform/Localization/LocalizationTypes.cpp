/*
 * Registers the two localization components with Types, each under its class name as a string.
 */
#include "Platform/Localization/LocalizationTypes.h"

#include "Platform/Localization/LocalizedText.h"

namespace platform {

void RegisterLocalizationTypes() {
    Types::Register<LocalizedParameters>("LocalizedParameters");
    Types::Register<LocalizedText>("LocalizedText");
}

} // namespace platform
