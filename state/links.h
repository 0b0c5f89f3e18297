#pragma once

#include "state/version.h"

namespace ampelle {

// The two web pages the program links to: the project's home page, and a
// page to support it. The project has no home page of its own yet, so both
// stand under example.org until it has one.
inline constexpr const char *kProductWebSite = kHomePage;
inline constexpr const char *kDonationPage = "https://example.org/donate";

} // namespace ampelle
