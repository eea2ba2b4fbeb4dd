#pragma once

#include <string>
#include <string_view>

/// The application's page in the store, and the device's advertising ids.
namespace ApplicationExt {

/// Without an identifier, this application's own page.
void OpenStore(std::string_view identifier = {});
void OpenStoreReview();

std::string GetGAID();
/// Always empty: only Apple's devices have one.
std::string GetIDFA();

} // namespace ApplicationExt

namespace kessor {

namespace BundleVersion {

/// The build's version code, asked of the host each time.
int Code();

} // namespace BundleVersion

namespace Clipboard {

void Copy(const std::string& content);
std::string Paste();

} // namespace Clipboard
} // namespace kessor
