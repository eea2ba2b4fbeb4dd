#pragma once

namespace kessor {

void RegisterPurchaseTypes();

} // namespace kessor
