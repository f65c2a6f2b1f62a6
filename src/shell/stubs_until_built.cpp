/*
 * Gives each screen call a minimal answer: start-up and the menu wait for a typed line, where
 * exactly "Q" ends and other input leads to the menu.
 */
#include "shell/shell_screens.hpp"

namespace hydro {

ScreenId startUp(Session&, Console& console) {
  console.clear();
  console.printLine("hydrodesign");
  std::string a = console.readLine();
  return a == "Q" ? ScreenId::End : ScreenId::MainMenu;
}
ScreenId showIntroduction(Session&, Console&) { return ScreenId::MainMenu; }
ScreenId showMainMenu(Session& s, Console& console) {
  console.clear();
  console.printLine("menu");
  // Stored before the test, so "Q" stays in the session too.
  s.menuChoice = console.readLine();
  if (s.menuChoice == "Q") return ScreenId::End;
  return ScreenId::MainMenu;
}
ScreenId showQuitScreen(Session&, Console&) { return ScreenId::End; }

}  // namespace hydro
