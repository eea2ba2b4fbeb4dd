#pragma once

namespace gallery {

/// The smallest subclasses of the framework's screen and list bases, for the gallery scenes Screens and Navigation.
void RegisterScreenTypes();

} // namespace gallery
