#include "platform/terminal/terminal_frontend.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/fault.hpp"
#include "platform/terminal/enlarge_request.hpp"
#include "platform/terminal/terminal_cell.hpp"
#include "platform/terminal/terminal_exit_guard.hpp"
#include "platform/terminal/terminal_keys.hpp"

// curses.h defines these as macros; they clash with the console's names.
#undef clear
#undef erase
#undef move
#undef timeout

namespace hydro {
namespace {

constexpr int kCellCount = kTextRows * kTextColumns;

// The palette index of each of the eight basic terminal colours, in the screen's colour order
// (blue is 1 on the screen and 4 in the terminal).
constexpr std::array<short, 8> kTerminalColour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                  COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                  COLOR_YELLOW, COLOR_WHITE};

// How a screen colour is written: a colour pair and, on an eight-colour terminal, bold for the
// bright half of the palette.
struct CellAttributes {
  attr_t attributes = A_NORMAL;
  short pair = 0;
};

bool localeIsUtf8() {
  const char* set = nl_langinfo(CODESET);
  return set && (std::strcmp(set, "UTF-8") == 0 || std::strcmp(set, "utf8") == 0);
}

// The terminfo string, without its padding delays, or empty.
std::string capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string out;
  for (const char* p = value; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

// A full screen needs cursor addressing; a terminal type without it (such as dumb) would show
// a blank screen. An unknown type passes here and is refused when the terminal is opened.
bool canMoveTheCursor() {
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return true;
  bool can = !capability("cup").empty();
  del_curterm(cur_term);
  return can;
}

class TerminalFrontend final : public Frontend {
 public:
  TerminalFrontend(SCREEN* terminal, std::unique_ptr<TerminalExitGuard> guard);
  ~TerminalFrontend() override;

  void present(const Screen& screen) override;
  std::optional<Key> waitKey(std::optional<Seconds> deadline, bool awaitingInput) override;
  Seconds now() override;

 private:
  void setUpColours();
  CellAttributes attributesFor(std::uint8_t colour) const;
  bool largeEnough() const { return LINES >= kTextRows && COLS >= kTextColumns; }
  void paint();
  void drawCell(int index, const TerminalCell& cell);
  void showEnlargeRequest();
  void redrawEverything();
  std::optional<Key> readArrivedKey();
  std::optional<Key> nextShownKey();
  void suspend();
  [[noreturn]] void endRun(int exitStatus);
  void leave();

  SCREEN* terminal_;
  std::unique_ptr<TerminalExitGuard> guard_;
  bool left_ = false;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  sigset_t maskOutsideWaits_{};
  sigset_t maskDuringWaits_{};  // the resize signal only reaches the program during a wait
  // Between waits nobody reads the keys, so there Ctrl-C is the terminal's interrupt: a print
  // command that never ends, or any long step, can still be interrupted. During a wait the
  // front-end reads every key itself.
  termios modesDuringWaits_{};
  termios modesOutsideWaits_{};
  bool haveModes_ = false;

  int colours_ = 0;  // 16, 8 or 0
  std::array<TerminalCell, kCellCount> wanted_{};
  std::array<TerminalCell, kCellCount> shown_{};  // what the terminal shows, when shownValid_
  bool shownValid_ = false;
  std::uint64_t generation_ = 0;
  bool haveFrame_ = false;
  bool cursorVisible_ = false;
  int cursorRow_ = 1, cursorColumn_ = 1;
  // Keys typed while the screen cannot be shown wait here until it can.
  std::deque<Key> held_;
};

TerminalFrontend::TerminalFrontend(SCREEN* terminal, std::unique_ptr<TerminalExitGuard> guard)
    : terminal_(terminal), guard_(std::move(guard)) {
  raw();  // Ctrl-C and Ctrl-Z arrive as characters; the front-end handles them itself
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(50);
  setUpColours();
  guard_->setLeaveSequence(capability("sgr0") + capability("cnorm") + capability("rmkx") +
                           capability("rmcup"));

  sigset_t resize;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  sigprocmask(SIG_BLOCK, &resize, &maskOutsideWaits_);
  maskDuringWaits_ = maskOutsideWaits_;
  sigdelset(&maskDuringWaits_, SIGWINCH);
  redrawEverything();

  haveModes_ = tcgetattr(STDIN_FILENO, &modesDuringWaits_) == 0;
  modesOutsideWaits_ = modesDuringWaits_;
  modesOutsideWaits_.c_lflag |= ISIG;
  modesOutsideWaits_.c_cc[VINTR] = static_cast<cc_t>(kInterruptCharacter);
  modesOutsideWaits_.c_cc[VQUIT] = _POSIX_VDISABLE;
  modesOutsideWaits_.c_cc[VSUSP] = _POSIX_VDISABLE;
  if (haveModes_) tcsetattr(STDIN_FILENO, TCSANOW, &modesOutsideWaits_);
}

TerminalFrontend::~TerminalFrontend() {
  leave();
}

void TerminalFrontend::setUpColours() {
  if (!has_colors() || start_color() == ERR) return;
  colours_ = COLORS >= 16 ? 16 : 8;
  int pairs = colours_ == 16 ? 16 : 8;
  if (COLOR_PAIRS <= pairs) {
    colours_ = 0;
    return;
  }
  for (int c = 0; c < pairs; ++c) {
    short foreground = static_cast<short>(kTerminalColour[c & 7] + (c & 8));
    init_pair(static_cast<short>(c + 1), foreground, COLOR_BLACK);
  }
  // Blank space is black, whatever the terminal's own background.
  bkgdset(static_cast<chtype>(COLOR_PAIR(attributesFor(7).pair)) | ' ');
}

CellAttributes TerminalFrontend::attributesFor(std::uint8_t colour) const {
  CellAttributes a;
  if (colours_ == 16) {
    a.pair = static_cast<short>(colour + 1);
  } else {
    if (colours_ == 8) a.pair = static_cast<short>((colour & 7) + 1);
    if (colour & 8) a.attributes = A_BOLD;
  }
  return a;
}

void TerminalFrontend::present(const Screen& screen) {
  if (!haveFrame_ || screen.generation() != generation_) {
    for (int r = 1; r <= kTextRows; ++r)
      for (int c = 1; c <= kTextColumns; ++c)
        wanted_[(r - 1) * kTextColumns + (c - 1)] = terminalCell(screen, r, c);
    generation_ = screen.generation();
    haveFrame_ = true;
  }
  cursorVisible_ = screen.cursorVisible;
  cursorRow_ = screen.cursorRow;
  cursorColumn_ = screen.cursorColumn;
  paint();
}

void TerminalFrontend::drawCell(int index, const TerminalCell& cell) {
  CellAttributes a = attributesFor(cell.colour);
  wchar_t glyphString[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
  cchar_t character;
  setcchar(&character, glyphString, a.attributes, a.pair, nullptr);
  // The bottom right cell cannot move the cursor on; ncurses still shows the character.
  mvadd_wch(index / kTextColumns, index % kTextColumns, &character);
}

void TerminalFrontend::paint() {
  if (!largeEnough()) {
    showEnlargeRequest();
    return;
  }
  for (int i = 0; i < kCellCount; ++i) {
    if (shownValid_ && shown_[i] == wanted_[i]) continue;
    drawCell(i, wanted_[i]);
    shown_[i] = wanted_[i];
  }
  shownValid_ = true;
  if (curs_set(cursorVisible_ ? 1 : 0) == ERR || cursorVisible_)
    wmove(stdscr, cursorRow_ - 1, cursorColumn_ - 1);
  refresh();
}

void TerminalFrontend::showEnlargeRequest() {
  werase(stdscr);
  std::vector<std::string> request = enlargeRequest(COLS, LINES);
  for (std::size_t row = 0; row < request.size(); ++row)
    mvaddstr(static_cast<int>(row), 0, request[row].c_str());
  curs_set(0);
  refresh();
  shownValid_ = false;
}

void TerminalFrontend::redrawEverything() {
  werase(stdscr);
  clearok(curscr, TRUE);
  shownValid_ = false;
  paint();
}

std::optional<Key> TerminalFrontend::readArrivedKey() {
  wtimeout(stdscr, 0);
  for (;;) {
    wint_t ch = 0;
    int kind = wget_wch(stdscr, &ch);
    if (kind == ERR) return std::nullopt;
    if (kind == KEY_CODE_YES) {
      if (ch == KEY_RESIZE) {
        redrawEverything();
        continue;
      }
      if (auto key = keyForNamedKey(ch)) return key;
      continue;
    }
    if (ch == kInterruptCharacter) endRun(kExitInterrupted);
    if (ch == kSuspendCharacter) {
      suspend();
      continue;
    }
    if (auto key = keyForCharacter(ch)) return key;
  }
}

// A key reaches the program only while the screen shows: one typed at the enlarge request
// would act on a screen the user cannot see.
std::optional<Key> TerminalFrontend::nextShownKey() {
  while (auto key = readArrivedKey()) held_.push_back(*key);
  if (held_.empty() || !largeEnough()) return std::nullopt;
  Key key = held_.front();
  held_.pop_front();
  return key;
}

std::optional<Key> TerminalFrontend::waitKey(std::optional<Seconds> deadline, bool) {
  if (haveModes_) tcsetattr(STDIN_FILENO, TCSANOW, &modesDuringWaits_);
  struct OutsideAgain {
    TerminalFrontend& frontend;
    ~OutsideAgain() {
      if (frontend.haveModes_ && !frontend.left_)
        tcsetattr(STDIN_FILENO, TCSANOW, &frontend.modesOutsideWaits_);
    }
  } outsideAgain{*this};
  for (;;) {
    if (auto key = nextShownKey()) return key;
    timespec limit{};
    if (deadline) {
      Seconds left = *deadline - now();
      if (left <= 0) return std::nullopt;
      limit.tv_sec = static_cast<time_t>(left);
      limit.tv_nsec = static_cast<long>((left - std::floor(left)) * 1e9);
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    int ready = ppoll(&input, 1, deadline ? &limit : nullptr, &maskDuringWaits_);
    if (ready > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)))
      endRun(kExitHangUp);  // the terminal is gone
  }
}

Seconds TerminalFrontend::now() {
  return std::chrono::duration<Seconds>(std::chrono::steady_clock::now() - start_).count();
}

// Ctrl-Z: hands the terminal back to the shell until the program is continued.
void TerminalFrontend::suspend() {
  struct sigaction stop {
  }, before{};
  sigaction(SIGTSTP, nullptr, &before);
  if (before.sa_handler == SIG_IGN) return;  // no job control here
  endwin();
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, nullptr);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &before, nullptr);
  refresh();
  redrawEverything();
}

void TerminalFrontend::endRun(int exitStatus) {
  leave();
  throw UserEndedRun{exitStatus};
}

void TerminalFrontend::leave() {
  if (left_) return;
  left_ = true;
  endwin();
  delscreen(terminal_);
  sigprocmask(SIG_SETMASK, &maskOutsideWaits_, nullptr);
  guard_->release();
}

}  // namespace

std::unique_ptr<Frontend> openTerminalFrontend(std::string& error) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "standard input and output are not a terminal";
    return nullptr;
  }
  if (!canMoveTheCursor()) {
    const char* type = std::getenv("TERM");
    error =
        std::string("the terminal type ") + (type ? type : "(none)") + " cannot move the cursor";
    return nullptr;
  }
  // Only the character set follows the user's locale: numbers keep their decimal point.
  std::setlocale(LC_CTYPE, "");
  if (!localeIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
  auto guard = std::make_unique<TerminalExitGuard>();
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    guard->release();
    const char* type = std::getenv("TERM");
    error = std::string("the terminal type ") + (type ? type : "(none)") + " is unknown";
    return nullptr;
  }
  set_term(terminal);
  return std::make_unique<TerminalFrontend>(terminal, std::move(guard));
}

}  // namespace hydro
