// Menu choice 5: the low-voltage transmission line.
#pragma once

#include "platform/console/console.hpp"
#include "shell/screen_id.hpp"
#include "shell/session.hpp"

namespace hydro {

ScreenId computeTransmissionLine(Session& session, Console& console);

}  // namespace hydro
