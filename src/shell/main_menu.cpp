// The main menu, hub of the program, and the quit screen.
#include <string>

#include "pictures/picture_io.hpp"
#include "platform/console/answers.hpp"
#include "shell/shell_screens.hpp"
#include "shell/startup_banner.hpp"
#include "texts/maker_banner.hpp"

namespace hydro {
namespace {

// The text is fixed and does not come from the text slots, so it is the same in every language;
// the leading blanks set its column.
constexpr const char* kQuitLine = "                          QUIT    :      Q";

// The first printLine ends the label's row, and the other two leave two blank rows before the next
// choice.
void printChoice(Console& console, const std::string& label, const char* digit) {
  console.print(label);
  console.printLine(digit);
  console.printLine();
  console.printLine();
}

}  // namespace

ScreenId showMainMenu(Session& session, Console& console) {
  const TextSlots& t = session.texts;
  console.clear();
  console.printLine();
  console.colour(Colour::LightCyan);
  console.locate(2, 20);
  console.printLine(makerBanner().nameAndInitials);
  console.printLine();
  console.printLine();
  console.colour(Colour::Yellow);
  console.printLine(t[Text::MenuTitle]);
  console.printLine(t[Text::MenuInstruction]);
  console.printLine();
  console.printLine();
  console.printLine();
  console.colour(Colour::White);
  printChoice(console, t[Text::WeirHeading], "1");
  printChoice(console, t[Text::ChannelHeading], "2");
  printChoice(console, t[Text::PenstockHeading], "3");
  printChoice(console, t[Text::TurbineHeading], "4");
  // Written out because the colour changes between its two blank rows.
  console.print(t[Text::LineHeading]);
  console.printLine("5");
  console.printLine();
  console.colour(Colour::LightRed);
  console.printLine();
  console.printLine(kQuitLine);
  console.printLine();
  console.colour(Colour::Yellow);
  console.print(t[Text::ChoiceQuestion]);
  // The answer is kept in the session, so it outlives this screen.
  session.menuChoice = console.readLine();

  // The whole answer is compared, so "12" matches no digit. The digits must agree with those
  // printed above.
  const std::string& c = session.menuChoice;
  if (c == "1") return ScreenId::WeirFlow;
  if (c == "2") return ScreenId::ChannelSizing;
  if (c == "3") return ScreenId::PenstockSizing;
  if (c == "4") return ScreenId::TurbineEntry;
  if (c == "5") return ScreenId::TransmissionLine;
  if (isQuit(c)) return ScreenId::Quit;
  // Any other answer, an empty one included, names this screen again, and the dispatcher loop
  // redraws it without a nested call.
  return ScreenId::MainMenu;
}

// Start-up also comes here when the integrity test fails, before any texts are loaded, so this
// screen must not rely on the session's text slots.
ScreenId showQuitScreen(Session& session, Console& console) {
  console.clear();
  showLogo(session.pictures, session.services.files, console);
  printMakerBanner(console, 22);
  console.pause(6);
  return ScreenId::End;
}

}  // namespace hydro
