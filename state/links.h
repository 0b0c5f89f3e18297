#pragma once

namespace ampelle {

// The two web pages the program links to. The project has no home page yet,
// so both stand under example.org until it has one.
inline constexpr const char *kProductWebSite = "https://example.org/";
inline constexpr const char *kDonationPage = "https://example.org/donate";

} // namespace ampelle
