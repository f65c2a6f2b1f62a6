// The program shell's screens: start-up, introduction, main menu and quit.
#pragma once

#include "platform/console/console.hpp"
#include "shell/screen_id.hpp"
#include "shell/session.hpp"

namespace hydro {

ScreenId startUp(Session& session, Console& console);
ScreenId showIntroduction(Session& session, Console& console);
ScreenId showMainMenu(Session& session, Console& console);
ScreenId showQuitScreen(Session& session, Console& console);

}  // namespace hydro
