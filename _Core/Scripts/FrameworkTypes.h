#pragma once

namespace kessor {

/// Enters every class of the framework that data can name in the type registry.
void RegisterFrameworkTypes();

} // namespace kessor
