/*
 * Turns printing, line input and key waits into changes of a Screen and calls to a Frontend.
 * Output passes through putByte, which keeps the cursor and wraps lines. Keys that arrive early
 * are queued in buffer_ and taken from there before new ones are awaited, so typing order is kept.
 */
#include "platform/console/console.hpp"

#include <vector>

#include "platform/console/number_format.hpp"
#include "platform/console/number_input.hpp"
#include "platform/console/print_zones.hpp"

namespace hydro {

void Console::clear() {
  screen_.clear();
  row_ = column_ = 1;
}

void Console::locate(int row, int column) {
  // Positions outside the grid are clamped, not refused: row 0 becomes 1.
  row_ = row < 1 ? 1 : (row > kTextRows ? kTextRows : row);
  column_ = column < 1 ? 1 : (column > kTextColumns ? kTextColumns : column);
}

void Console::endLine() {
  column_ = 1;
  // On the last row the text moves up and the cursor row stays.
  if (row_ >= kTextRows) {
    screen_.scrollUp();
    row_ = kTextRows;
  } else {
    ++row_;
  }
}

void Console::putByte(std::uint8_t byte) {
  if (column_ > kTextColumns) endLine();  // the wrap waits for the next character
  screen_.putCharacter(row_, column_, byte, colour_);
  ++column_;
}

void Console::print(std::string_view text) {
  for (char c : text) putByte(static_cast<std::uint8_t>(c));
}

void Console::print(Single value) {
  print(formatNumber(value));
}
void Console::print(Integer value) {
  print(formatNumber(value));
}

void Console::printLine(std::string_view text) {
  print(text);
  endLine();
}

void Console::zone() {
  int next = nextZoneColumn(column_);
  // From column 15 the next zone is 29; from column 71 on it would be 85, past the edge, so the
  // line ends instead.
  if (next > kTextColumns) {
    endLine();
    return;
  }
  while (column_ < next) putByte(' ');
}

void Console::drainArrivedKeys() {
  // The deadline is the present moment, so this collects keys without waiting for later ones.
  Seconds now = frontend_.now();
  while (auto k = frontend_.waitKey(now, false)) buffer_.push_back(*k);
}

Key Console::nextKey() {
  drainArrivedKeys();
  if (!buffer_.empty()) {
    Key k = buffer_.front();
    buffer_.pop_front();
    return k;
  }
  for (;;) {
    // A wait may return without a key even with no deadline, so it is repeated.
    if (auto k = frontend_.waitKey(std::nullopt, true)) return *k;
  }
}

std::string Console::readLine(bool stayOnLine) {
  std::vector<std::pair<int, int>> cells;  // where the "? " and each typed character stand
  auto putRemembered = [&](std::uint8_t byte) {
    putByte(byte);
    // The cell is read after putByte, which may have wrapped first: a character due in column 81
    // stands in column 1 of the next row.
    cells.emplace_back(row_, column_ - 1);
  };
  for (char c : std::string_view("? ")) putRemembered(static_cast<std::uint8_t>(c));
  present();
  frontend_.beforeWait(screen_, WaitKind::Line, 0);
  std::string line;
  screen_.cursorVisible = true;
  for (;;) {
    screen_.cursorRow = row_;
    screen_.cursorColumn = onGridColumn(column_);
    present();
    Key k = nextKey();
    if (k.kind == Key::Kind::Enter) break;
    if (k.kind == Key::Kind::Backspace) {
      // The "? " has cells too; stopping at an empty line keeps Backspace from erasing it.
      if (line.empty()) continue;
      line.pop_back();
      auto [r, c] = cells.back();
      cells.pop_back();
      screen_.putCharacter(r, c, ' ', colour_);
      // Going back to the remembered cell also undoes a wrap onto the next row.
      row_ = r;
      column_ = c;
      continue;
    }
    // Control codes and other keys are ignored, and a full line takes no more characters until
    // Backspace makes room.
    if (k.kind != Key::Kind::Character || k.code < 32 || line.size() >= kLineInputLimit) continue;
    putRemembered(k.code);
    line += static_cast<char>(k.code);
  }
  screen_.cursorVisible = false;
  lastAnswerCells_ = std::move(cells);
  if (!stayOnLine) endLine();
  present();
  return line;
}

Single Console::readNumber() {
  for (;;) {
    std::string answer = readLine();
    if (auto v = parseNumericAnswer(answer)) return store(*v);
    printLine("Redo from start");
  }
}

Integer Console::readInteger() {
  for (;;) {
    std::string answer = readLine();
    if (auto v = parseIntegerAnswer(answer)) return *v;
    printLine("Redo from start");
  }
}

void Console::waitKey() {
  present();
  frontend_.beforeWait(screen_, WaitKind::Key, 0);
  (void)nextKey();
}

void Console::doPause(int seconds, bool awaitingKey) {
  present();
  frontend_.beforeWait(screen_, WaitKind::Pause, seconds);
  // Earlier keys are moved to the buffer first, so they cannot cut the pause short.
  drainArrivedKeys();
  Seconds deadline = frontend_.now() + seconds;
  // The flag is passed as true only when no key is buffered, since a buffered one can still end
  // the caller's loop.
  if (auto k = frontend_.waitKey(deadline, awaitingKey && buffer_.empty())) buffer_.push_back(*k);
}

void Console::pause(int seconds) {
  doPause(seconds, false);
}
void Console::pauseAwaitingKey(int seconds) {
  doPause(seconds, true);
}

bool Console::keyWaiting() {
  drainArrivedKeys();
  return !buffer_.empty();
}

std::optional<Key> Console::takeKey() {
  drainArrivedKeys();
  if (buffer_.empty()) return std::nullopt;
  Key k = buffer_.front();
  buffer_.pop_front();
  return k;
}

}  // namespace hydro
