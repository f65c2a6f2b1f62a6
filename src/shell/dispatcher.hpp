// The one loop that runs the screens: each returns the next one.
#pragma once

#include <functional>

#include "platform/console/console.hpp"
#include "shell/screen_id.hpp"
#include "shell/session.hpp"

namespace hydro {

// Shows one screen and returns the next.
ScreenId runScreen(ScreenId screen, Session& session, Console& console);

// Runs screens from `first` until the end of the run. `observer`, when set, is told of each
// screen before it runs (tests use it to watch the call depth).
void runProgram(Session& session, Console& console, ScreenId first = ScreenId::StartUp,
                const std::function<void(ScreenId)>& observer = {});

}  // namespace hydro
