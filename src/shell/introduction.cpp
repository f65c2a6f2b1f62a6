// The two introduction screens and the reference screen, shown while the pictures of the
// calculation screens are read ahead.
#include <string>

#include "pictures/picture_io.hpp"
#include "shell/reference_list.hpp"
#include "shell/shell_screens.hpp"
#include "shell/startup_banner.hpp"

namespace hydro {
namespace {

// Blanks the cell at (row, column) and waits for a key; a key typed earlier ends the wait at once.
void waitForKey(Console& console, int row, int column) {
  // The cursor is placed first because print writes at the current position; callers pass the cell
  // that suits their own screen.
  console.locate(row, column);
  console.print(" ");
  console.waitKey();
}

// Draws its picture and hint before the loading starts, so there is something to look at
// meanwhile. Nothing here loads domm, which has to be ready beforehand, as hydr has for the second
// screen.
void firstScreen(Session& session, Console& console) {
  console.colour(Colour::White);
  drawPicture(session.pictures.domm, console);
  console.printLineAt(1, 39, session.texts[Text::AnyKeyHint]);
  console.colour(Colour::LightRed);
  console.printLineAt(2, 65, kLoadingMark);
  loadPicture(session.pictures.canal, session.services.files);
  loadPicture(session.pictures.devers, session.services.files);
  // Thirteen blanks wipe columns 65 to 77, where the loading mark stood; a longer mark would leave
  // its tail on the screen.
  console.printLineAt(2, 65, std::string(13, ' '));
  waitForKey(console, 1, 12);
}

void secondScreen(Session& session, Console& console) {
  console.clear();
  console.colour(Colour::White);
  drawPicture(session.pictures.hydr, console);
  console.printLineAt(2, 4, session.texts[Text::ProgramDescription]);
  console.colour(Colour::LightRed);
  console.printLineAt(3, 65, kLoadingMark);
  // Only one picture is read here; the other four are shared between the first and the reference
  // screen.
  loadPicture(session.pictures.debit, session.services.files);
  console.printLineAt(3, 65, std::string(13, ' '));
  console.pause(1);
  waitForKey(console, 2, 2);
}

void referenceScreen(Session& session, Console& console) {
  const TextSlots& t = session.texts;
  const auto& manuals = referenceLines();
  auto printIndented = [&](int column, const std::string& text) {
    // Keeps the current row and changes only the column, so the lines follow one another without
    // fixed row numbers.
    console.locate(console.row(), column);
    console.printLine(text);
  };
  console.clear();
  console.printLine();
  console.colour(Colour::White);
  for (Text line : kReferenceIntroduction) console.printLine(t[line]);
  console.printLine();
  console.colour(Colour::Yellow);
  printIndented(3, t[Text::ManualsHeading]);
  console.printLine();
  console.colour(Colour::White);
  // Entries 0 to 4 cite the first manual and 5 to 9 the second, with two blank rows between them.
  // Both loops rely on the list holding exactly ten lines in that order.
  for (int i = 0; i < 5; ++i) printIndented(5, manuals[i]);
  console.printLine();
  console.printLine();
  for (int i = 5; i < 10; ++i) printIndented(5, manuals[i]);
  console.colour(Colour::Yellow);
  console.printLine();
  console.printLine(t[Text::ManualsNote1]);
  console.printLine(t[Text::ManualsNote2]);
  console.printLine();
  console.printLine(t[Text::ClosingAdvice1]);
  console.printLine(t[Text::ClosingAdvice2]);
  console.colour(Colour::LightRed);
  // The mark has a fixed row, so text added above must end before row 28.
  console.printLineAt(28, 65, kLoadingMark);
  loadPicture(session.pictures.tup, session.services.files);
  loadPicture(session.pictures.tu6, session.services.files);
  console.printLineAt(28, 65, std::string(13, ' '));
  console.pause(1);
  waitForKey(console, 28, 6);
}

}  // namespace

// The order matters for the pictures: by the time the menu is reached, all five that these screens
// read have been asked for.
ScreenId showIntroduction(Session& session, Console& console) {
  firstScreen(session, console);
  secondScreen(session, console);
  referenceScreen(session, console);
  return ScreenId::MainMenu;
}

}  // namespace hydro
