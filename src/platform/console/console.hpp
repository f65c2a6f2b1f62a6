// The statement set the screens use: clear, locate, colour, print, zones, line input,
// numeric input, key waits and pauses. The console owns the type-ahead buffer and the wait
// rules and calls the front-end only to show the screen and to wait.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/numbers.hpp"
#include "platform/frontend.hpp"
#include "platform/screen/colour.hpp"
#include "platform/screen/screen.hpp"

namespace hydro {

class Console {
 public:
  Console(Frontend& frontend, Screen& screen) : frontend_(frontend), screen_(screen) {}

  // Blanks text and drawings; the cursor goes to row 1, column 1.
  void clear();
  // Row 1..30, column 1..80.
  void locate(int row, int column);
  void colour(Colour c) { colour_ = paletteIndex(c); }
  int colour() const { return colour_; }
  int row() const { return row_; }
  // The column where the next character goes (81 after a character in column 80).
  int column() const { return column_; }

  // Text without a line end (code page 437 bytes); numbers by the number rule.
  void print(std::string_view text);
  void print(Single value);
  void print(Integer value);
  void print(int value) = delete;     // say which of the two number types is meant
  void print(double value) = delete;  // store the step as a single first
  // Text, then a line end.
  void printLine(std::string_view text = {});
  // Text placed at (row, column), then a line end.
  void printLineAt(int row, int column, std::string_view text) {
    locate(row, column);
    printLine(text);
  }
  void endLine();
  // Moves to the next 14-column print zone strictly after the current column.
  void zone();

  // Line input: prints "? ", reads a line confirmed with Enter (echo, Backspace editing) and
  // moves to the next line, or leaves the cursor after the answer when `stayOnLine`.
  std::string readLine(bool stayOnLine = false);
  // The cells (row, column) that the last line input's "? " and answer stand in.
  const std::vector<std::pair<int, int>>& lastAnswerCells() const { return lastAnswerCells_; }
  // A number question: "Redo from start" and a new "? " until the line is a number; empty is 0.
  Single readNumber();
  // The same into a 16-bit integer (rounded half to even; a value that does not fit is refused).
  Integer readInteger();

  // Waits for any key and discards it (a key already typed ends the wait at once).
  void waitKey();
  // Waits whole seconds; only a key pressed during the pause ends it early, and that key stays
  // in the buffer.
  void pause(int seconds);
  // A pause inside a "refresh until a key" loop: a scripted run that has no keys left ends here.
  void pauseAwaitingKey(int seconds);
  // True when a key is waiting in the buffer.
  bool keyWaiting();
  // Takes the waiting key, if any.
  std::optional<Key> takeKey();

  Screen& screen() { return screen_; }
  // Shows the frame (the console does so itself before every wait).
  void present() { frontend_.present(screen_); }
  void languageChosen(std::string_view tag) { frontend_.languageChosen(tag); }

 private:
  void putByte(std::uint8_t byte);
  void drainArrivedKeys();
  Key nextKey();
  void doPause(int seconds, bool awaitingKey);

  Frontend& frontend_;
  Screen& screen_;
  std::deque<Key> buffer_;
  std::vector<std::pair<int, int>> lastAnswerCells_;
  int row_ = 1, column_ = 1, colour_ = paletteIndex(Colour::White);
};

constexpr int kLineInputLimit = 255;

}  // namespace hydro
