#pragma once

namespace kessor::ads {

void RegisterAdsTypes();

} // namespace kessor::ads
