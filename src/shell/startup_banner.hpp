// The start-up banner: the logo with its integrity test, the maker's banner, the user label,
// the version and the loading mark while HYDR and DOMM are read ahead.
#pragma once

#include "platform/console/console.hpp"
#include "shell/session.hpp"

namespace hydro {

// False when the logo test failed (the caller goes to the quit screen).
bool showStartupBanner(Session& session, Console& console);

// The maker's banner lines around the logo, in the colour in effect; the web address stands at
// column 21 on the start-up banner and 22 on the quit screen.
void printMakerBanner(Console& console, int webColumn);

// The loading mark printed while pictures are read ahead.
inline constexpr const char* kLoadingMark = " LOADING KVO ";

}  // namespace hydro
