#pragma once

namespace platform {

void RegisterLocalizationTypes();

} // namespace platform
