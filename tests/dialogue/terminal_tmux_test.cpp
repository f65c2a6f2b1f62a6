// The terminal front-end, driven for real: the program runs in an 80 x 30 tmux pane, keys are
// typed with send-keys and the pane is read with capture-pane at each step.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/console/cp437.hpp"
#include "support/dialogue.hpp"
#include "support/process_state.hpp"
#include "support/shell_command.hpp"

namespace hydro::test {
namespace {

using namespace std::chrono_literals;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool tmuxInstalled() {
  return std::system("tmux -V >/dev/null 2>&1") == 0;
}

// A braille cell is a drawing; the screen's text layer has a blank there.
std::string withoutDrawings(const std::string& row) {
  std::string out;
  for (std::size_t i = 0; i < row.size();) {
    std::size_t length = 1;
    char32_t c = decodeUtf8(std::string_view(row).substr(i), length);
    if (c >= 0x2800 && c <= 0x28FF)
      out += ' ';
    else
      out.append(row, i, length);
    i += length;
  }
  std::size_t end = out.find_last_not_of(' ');
  out.resize(end == std::string::npos ? 0 : end + 1);
  return out;
}

bool showsBraille(const std::vector<std::string>& rows) {
  for (const std::string& r : rows)
    if (withoutDrawings(r) != r) return true;
  return false;
}

// One program run in a pane of a private tmux server. The pane's shell records the terminal
// modes before and after the program and then stays open, so the pane can still be read.
class TerminalRun {
 public:
  explicit TerminalRun(const std::vector<std::string>& arguments,
                       const std::string& environment = "") {
    char pattern[] = "/tmp/hydro-terminal-XXXXXX";
    directory_ = mkdtemp(pattern);
    socket_ = "hydro-test-" + std::to_string(getpid()) + "-" + std::to_string(++runs_);
    std::ofstream(directory_ + "/tmux.conf") << "set -g status off\nset -g escape-time 10\n";
    std::string program = shellQuoted(HYDRO_BINARY) + " --display=terminal";
    for (const std::string& a : arguments) program += " " + shellQuoted(a);
    std::string script = "stty -g > modes.before; " + environment + " " + program +
                         "; echo \"ended with status $?\"; stty -g > modes.after; exec sleep 600";
    tmux("-f " + shellQuoted(directory_ + "/tmux.conf") + " new-session -d -x 80 -y 30 -c " +
         shellQuoted(directory_) + " " + shellQuoted("sh -c " + shellQuoted(script)));
  }

  ~TerminalRun() {
    std::string socketFile = format("#{socket_path}");
    tmux("kill-server");
    if (!socketFile.empty()) unlink(socketFile.c_str());
    std::system(("rm -rf " + shellQuoted(directory_)).c_str());
  }

  std::string tmux(const std::string& arguments) const {
    return commandOutput("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
  }

  // The 30 rows of the pane, UTF-8, trailing blanks removed.
  std::vector<std::string> rows(bool withColours = false) const {
    std::istringstream in(
        tmux(std::string("capture-pane -p") + (withColours ? " -e" : "") + " -t 0"));
    std::vector<std::string> rows;
    std::string line;
    while (std::getline(in, line)) {
      std::size_t end = line.find_last_not_of(' ');
      rows.push_back(end == std::string::npos ? "" : line.substr(0, end + 1));
    }
    rows.resize(30);
    return rows;
  }

  std::string text() const {
    std::string all;
    for (const std::string& r : rows()) all += r + "\n";
    return all;
  }

  // Reads the pane until the condition holds (true) or the time is up (false).
  bool waitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
               std::chrono::milliseconds limit = 15s) const {
    auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      if (condition(rows())) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(50ms);
    }
  }

  bool waitForText(const std::string& text, std::chrono::milliseconds limit = 15s) const {
    return waitFor(
        [&](const std::vector<std::string>& rows) {
          for (const std::string& r : rows)
            if (r.find(text) != std::string::npos) return true;
          return false;
        },
        limit);
  }

  void type(const std::string& text) const { tmux("send-keys -t 0 -l " + shellQuoted(text)); }

  // Sends the signal to the program, or types Ctrl-C for 0; false when the signal cannot go.
  bool interrupt(int signal) const {
    if (signal != 0) return kill(programPid(), signal) == 0;
    press("C-c");
    return true;
  }
  void press(const std::string& keyName) const { tmux("send-keys -t 0 " + keyName); }

  std::string format(const std::string& f) const {
    std::string v = tmux("display -p -t 0 " + shellQuoted(f));
    while (!v.empty() && v.back() == '\n') v.pop_back();
    return v;
  }

  // The program's process: the child of the pane's shell.
  pid_t programPid() const {
    std::string shell = format("#{pane_pid}");
    std::istringstream children(slurp("/proc/" + shell + "/task/" + shell + "/children"));
    pid_t pid = 0;
    children >> pid;
    return pid;
  }

  // The terminal modes of the pane, as stty reads them now.
  std::string modesNow() const {
    return commandOutput("stty -g -F " + shellQuoted(format("#{pane_tty}")) + " 2>/dev/null");
  }

  bool ended(int& status) const {
    if (!waitForText("ended with status ")) return false;
    for (const std::string& r : rows())
      if (r.rfind("ended with status ", 0) == 0) status = std::stoi(r.substr(18));
    return true;
  }

  // The modes after the program are those before it, the pane is back on its normal screen
  // with the cursor shown and the cursor keys in their normal mode.
  void expectTerminalGivenBack() const {
    EXPECT_FALSE(slurp(directory_ + "/modes.before").empty());
    EXPECT_EQ(slurp(directory_ + "/modes.after"), slurp(directory_ + "/modes.before"));
    EXPECT_EQ(format("#{alternate_on}"), "0");
    EXPECT_EQ(format("#{cursor_flag}"), "1");
    EXPECT_EQ(format("#{keypad_cursor_flag}"), "0");
  }

  void expectTerminalTakenOver() const {
    EXPECT_EQ(format("#{alternate_on}"), "1");
    EXPECT_NE(modesNow(), slurp(directory_ + "/modes.before"));
  }

  const std::string& directory() const { return directory_; }

 private:
  static inline int runs_ = 0;
  std::string directory_;
  std::string socket_;
};

// Without its text file the program stops at once with the fatal error report and waits for
// a key: a screen that needs no data.
std::vector<std::string> withoutData(const std::string& emptyDirectory) {
  return {"--data-dir=" + emptyDirectory};
}

class TerminalFrontendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_F(TerminalFrontendTest, AFatalFaultShowsOnTheScreenThenOnTheRestoredTerminal) {
  TerminalRun run(withoutData("/nonexistent"));
  ASSERT_TRUE(run.waitForText("File not found")) << run.text();
  EXPECT_EQ(run.rows()[0].rfind("File not found (txt.txt)", 0), 0u) << run.text();
  EXPECT_EQ(run.rows(true)[0].rfind("\x1b[97m\x1b[40mFile not found", 0), 0u)
      << "bright white on black";
  run.expectTerminalTakenOver();
  EXPECT_EQ(run.format("#{cursor_flag}"), "0") << "no cursor while waiting for a key";

  run.type("x");
  int status = -1;
  ASSERT_TRUE(run.ended(status)) << run.text();
  EXPECT_EQ(status, 1);
  // The report written to standard error meanwhile comes after the terminal is back.
  EXPECT_EQ(run.rows()[0], "hydrodesign: File not found (txt.txt)") << run.text();
  run.expectTerminalGivenBack();
}

TEST_F(TerminalFrontendTest, EightColourTerminalsShowTheBrightColoursBold) {
  TerminalRun run(withoutData("/nonexistent"), "TERM=screen");
  ASSERT_TRUE(run.waitForText("File not found")) << run.text();
  EXPECT_EQ(run.rows(true)[0].rfind("\x1b[1m\x1b[37m\x1b[40mFile not found", 0), 0u)
      << run.rows(true)[0];
}

TEST_F(TerminalFrontendTest, ASmallTerminalAsksToBeEnlargedAndTheScreenComesBackWhenItIs) {
  TerminalRun run(withoutData("/nonexistent"));
  ASSERT_TRUE(run.waitForText("File not found")) << run.text();
  run.tmux("resize-window -t 0 -x 70 -y 24");
  ASSERT_TRUE(run.waitForText("enlarge the terminal to 80 x 30")) << run.text();
  EXPECT_EQ(run.text().find("File not found"), std::string::npos);
  run.tmux("resize-window -t 0 -x 80 -y 30");
  ASSERT_TRUE(run.waitForText("File not found (txt.txt)")) << run.text();
  EXPECT_EQ(run.text().find("enlarge"), std::string::npos) << run.text();
}

TEST_F(TerminalFrontendTest, EveryWayOfEndingTheRunGivesTheTerminalBack) {
  struct Case {
    const char* how;
    int signal;  // 0: the Ctrl-C key
    int status;  // as the shell reports it
  } cases[] = {{"Ctrl-C", 0, 1},
               {"SIGTERM", SIGTERM, 128 + SIGTERM},
               {"SIGHUP", SIGHUP, 128 + SIGHUP},
               {"SIGINT", SIGINT, 128 + SIGINT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TerminalRun run(withoutData("/nonexistent"));
    ASSERT_TRUE(run.waitForText("File not found")) << run.text();
    run.expectTerminalTakenOver();
    ASSERT_TRUE(run.interrupt(c.signal));
    int status = -1;
    ASSERT_TRUE(run.ended(status)) << run.text();
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(run.rows()[0], "hydrodesign: File not found (txt.txt)") << run.text();
    run.expectTerminalGivenBack();
  }
}

TEST_F(TerminalFrontendTest, AnInterruptedRunEndsWithTheShellsStatusForItsSignal) {
  struct Case {
    const char* how;
    int signal;  // 0: the Ctrl-C key
  } cases[] = {{"Ctrl-C", 0}, {"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TerminalRun run({});
    ASSERT_TRUE(run.waitForText("USER:")) << run.text();  // the start-up banner's pause
    ASSERT_TRUE(run.interrupt(c.signal));
    int status = -1;
    ASSERT_TRUE(run.ended(status)) << run.text();
    EXPECT_EQ(status, 128 + (c.signal == 0 ? SIGINT : c.signal));
    run.expectTerminalGivenBack();
  }
}

// Between waits the program reads no keys; Ctrl-C is then the terminal's interrupt, so a print
// command that never ends can still be interrupted, and the command ends with the run.
TEST_F(TerminalFrontendTest, CtrlCDuringAPrintThatNeverEndsEndsTheRunAndTheCommand) {
  // An interactive shell gives the program a process group of its own, so the terminal's
  // interrupt never reaches the shell; the pane's plain shell is told to outlive it instead.
  TerminalRun run({"--lpt1=|echo $$ > command.pid; exec sleep 1000"}, "trap : INT; TMPDIR=.");
  ASSERT_TRUE(run.waitForText("USER:")) << run.text();
  std::istringstream keys("E\nxxx4\n50\n200\n20\nN\nxxY\nLPT1\n");
  for (std::string line; std::getline(keys, line);) {
    run.type(line);
    run.press("Enter");
  }
  std::string pidFile = run.directory() + "/command.pid";
  for (int tries = 0; tries < 300 && slurp(pidFile).empty(); ++tries)
    std::this_thread::sleep_for(50ms);
  std::string commandPid = slurp(pidFile);
  ASSERT_FALSE(commandPid.empty()) << "the print never started\n" << run.text();
  std::this_thread::sleep_for(100ms);
  run.press("C-c");
  int status = -1;
  ASSERT_TRUE(run.ended(status)) << run.text();
  EXPECT_EQ(status, 128 + SIGINT);
  run.expectTerminalGivenBack();
  EXPECT_TRUE(processEnded(std::stoi(commandPid))) << "the print command outlived the run";
  kill(std::stoi(commandPid), SIGKILL);
  for (const auto& entry : std::filesystem::directory_iterator(run.directory()))
    EXPECT_EQ(entry.path().filename().string().rfind("hydrodesign-ports-", 0), std::string::npos)
        << "a temporary file is left: " << entry.path();
}

TEST_F(TerminalFrontendTest, ATerminalThatCannotMoveTheCursorIsRefused) {
  struct Case {
    const char* display;
    const char* message;
  } cases[] = {{"--display=terminal", "the terminal type dumb cannot move the cursor"},
               {"--display=auto", "no display to run on"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    TerminalRun run({c.display}, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER TERM=dumb");
    int status = -1;
    ASSERT_TRUE(run.ended(status)) << run.text();
    EXPECT_EQ(status, 2);
    std::string message;  // the rows as one line: the message wraps at the pane's width
    for (const std::string& r : run.rows()) message += r + " ";
    EXPECT_NE(message.find(c.message), std::string::npos) << run.text();
    EXPECT_NE(message.find("the terminal type dumb cannot move the cursor"), std::string::npos)
        << run.text();
  }
}

TEST_F(TerminalFrontendTest, KeysTypedWhileTheTerminalIsTooSmallWaitUntilTheScreenShows) {
  TerminalRun run(withoutData("/nonexistent"));
  ASSERT_TRUE(run.waitForText("File not found")) << run.text();
  run.tmux("resize-window -t 0 -x 70 -y 24");
  ASSERT_TRUE(run.waitForText("enlarge the terminal to 80 x 30")) << run.text();
  run.type("x");  // would end the fault report's key wait
  std::this_thread::sleep_for(700ms);
  EXPECT_TRUE(run.waitForText("enlarge the terminal", 1s)) << run.text();
  EXPECT_EQ(run.text().find("ended with status"), std::string::npos) << run.text();
  run.tmux("resize-window -t 0 -x 80 -y 30");
  int status = -1;
  ASSERT_TRUE(run.ended(status)) << run.text();
  EXPECT_EQ(status, 1);
}

// The screen's text layer as the pane shows it: the drawings left out.
std::vector<std::string> textLayer(const std::vector<std::string>& rows) {
  std::vector<std::string> text;
  for (const std::string& r : rows) text.push_back(withoutDrawings(r));
  return text;
}

std::string joined(const std::vector<std::string>& rows) {
  std::string all;
  for (const std::string& r : rows) all += r + "\n";
  return all;
}

// What the program waits for at each step, typed in the pane with send-keys and, for the
// headless run of the same dialogue, written as a key script; and what to check on the pane
// before the keys go.
struct Step {
  const char* what;
  std::vector<std::string> sendKeys;  // arguments of send-keys ("-l" text or key names)
  std::string script;
  std::function<void(const TerminalRun&)> check = [](const TerminalRun&) {};
};

void checkLanguagePrompt(const TerminalRun& run) {
  run.expectTerminalTakenOver();
  run.type("\xC3\xA9");
  EXPECT_TRUE(run.waitForText("? \xC3\xA9")) << "typed UTF-8 comes back as its character\n"
                                             << run.text();
}

void checkMainMenu(const TerminalRun& run) {
  // Rows 10, 13, 16, 19 and 22: a label from column 1, its digit right after it.
  std::vector<std::string> rows = run.rows();
  for (int k = 0; k < 5; ++k) {
    const std::string& r = rows[static_cast<std::size_t>(9 + 3 * k)];
    ASSERT_GT(r.size(), 1u);
    EXPECT_NE(r.front(), ' ') << r;
    EXPECT_EQ(r.back(), '1' + k) << r;
  }
  EXPECT_EQ(rows[24], "                          QUIT    :      Q");
  EXPECT_NE(run.rows(true)[24].find("\x1b[91m"), std::string::npos) << "the quit line in light red";
}

void checkWeirExplanation(const TerminalRun& run) {
  EXPECT_TRUE(showsBraille(run.rows())) << "the weir picture as braille dots\n" << run.text();
  // At row 22, column 16, counted in characters: braille dots may stand before it.
  EXPECT_EQ(utf8ToCp437(run.rows()[21]).find("Min 2 x H"), 15u) << run.text();
}

void checkWeirFlow(const TerminalRun& run) {
  EXPECT_NE(run.rows()[27].find(" 56 "), std::string::npos) << run.rows()[27];
}

TEST_F(TerminalFrontendTest, AWeirMeasurementFromTheLanguagePromptToTheQuitScreen) {
  const std::vector<Step> steps = {
      // The check types an e acute first; it is rubbed out, and arrows and function keys do
      // not reach the line.
      {"language prompt",
       {"BSpace", "Up", "F5", "-l E", "Enter"},
       "\xC3\xA9{Backspace}{Up}{F5}E\n",
       checkLanguagePrompt},
      {"first introduction screen", {"-l x"}, "x"},
      {"second introduction screen", {"-l x"}, "x"},
      {"reference screen", {"-l x"}, "x"},
      {"main menu", {"-l 1", "Enter"}, "1\n", checkMainMenu},
      {"weir explanation", {"-l x"}, "x", checkWeirExplanation},
      {"crest length", {"-l 1", "Enter"}, "1\n"},
      {"head", {"-l 0.1", "Enter"}, "0.1\n"},
      {"weir flow", {"-l x"}, "x", checkWeirFlow},
      {"main menu again", {"-l Q", "Enter"}, "Q\n"},
  };
  std::string script;
  for (const Step& s : steps) script += s.script;

  // The same dialogue headless gives the text the pane must show at every wait.
  DialogueResult headless = runDialogue(script);
  ASSERT_EQ(headless.exitStatus, 0) << headless.standardError;
  std::vector<Wait> waits;
  for (const Wait& w : headless.waits)
    if (w.kind != "pause") waits.push_back(w);
  ASSERT_EQ(waits.size(), steps.size());
  ASSERT_EQ(headless.last().kind, "pause") << "the quit screen";

  TerminalRun run({});
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].what);
    const std::vector<std::string>& expected = waits[i].rows;
    bool shown = run.waitFor([&](const auto& rows) { return textLayer(rows) == expected; });
    ASSERT_TRUE(shown) << "the pane shows\n" << run.text() << "instead of\n" << joined(expected);
    if (waits[i].kind == "line") {
      // The line input shows the cursor right after its "? ".
      std::string row = expected[std::stoul(run.format("#{cursor_y}"))];
      EXPECT_EQ(run.format("#{cursor_flag}"), "1");
      ASSERT_FALSE(row.empty());
      EXPECT_EQ(row.back(), '?');
      EXPECT_EQ(std::stoul(run.format("#{cursor_x}")), utf8ToCp437(row).size() + 1);
    } else {
      EXPECT_EQ(run.format("#{cursor_flag}"), "0");
    }
    steps[i].check(run);
    for (const std::string& k : steps[i].sendKeys) run.tmux("send-keys -t 0 " + k);
  }

  // The quit screen's pause ends early on a key.
  ASSERT_TRUE(run.waitFor([&](const auto& rows) {
    return textLayer(rows) == headless.last().rows;
  })) << run.text();
  auto quitShown = std::chrono::steady_clock::now();
  run.press("x");
  int status = -1;
  ASSERT_TRUE(run.ended(status)) << run.text();
  EXPECT_LT(std::chrono::steady_clock::now() - quitShown, 4s);
  EXPECT_EQ(status, 0);
  run.expectTerminalGivenBack();
}

}  // namespace
}  // namespace hydro::test
