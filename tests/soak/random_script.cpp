#include "soak/random_script.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>
#include <vector>

namespace hydro::soak {
namespace {

// Only the engine's raw output is used (its sequence is fixed by the standard), so a seed
// gives the same script on every machine.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(engine_() % n); }
  bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
  double unit() { return static_cast<double>(engine_() >> 11) / 9007199254740992.0; }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

 private:
  std::mt19937_64 engine_;
};

// The bounds of the questions of each menu choice (index 1 to 5), and values typical of a site.
const std::vector<std::vector<double>> kBounds = {
    {},
    {0.2, 15, 0.05, 0.5},                                     // weir: L, H
    {10, 80, 50, 750, 10, 1000, 0.2, 1.5, 0.2, 2, 0.2, 2.8},  // channel: K, Q, L, H, b, B
    {50, 650, 5, 1900, 60, 150, 100, 300, 20},                // penstock: Q, L, K, head, diameter
    {3, 75, 660, 100, 3, 6, 99, 20, 1, 2},                    // turbine: head, flow, widths
    {1, 2, 3, 1, 20, 0.8, 400, 230, 10, 500, 0.3, 25, 35},    // line: phases, factor, drop, ...
};

const std::vector<std::string> kLetters = {"S", "s", "Y", "y", "O",   "o",   "N",  "n", "Q",
                                           "q", "0", "1", "2", "oui", "yes", "QQ", "",  " "};
const std::vector<std::string> kExtremes = {
    "32767", "32768", "-32768", "-32769", "32767.5",    "1E38", "3.4E38", "1E39",
    "-1E39", "1e-40", "-0",     "0",      ".",          "-",    "+",      "1E",
    "1D3",   "&H10",  "1,5",    "1.2.3",  "9999999999", "-1"};
const std::string_view kJunkCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.,;:!?'\" ";
const std::vector<std::string> kNamedKeys = {"{Esc}",  "{F1}",   "{F10}",   "{Up}",
                                             "{Down}", "{Left}", "{Right}", "{Enter}"};

std::string written(double v, Dice& dice) {
  static const std::vector<const char*> formats = {"%g", "%.3g", "%.7g", "%.2f", "%+g", "%E"};
  char buf[64];
  std::snprintf(buf, sizeof buf, dice.pick(formats), v);
  std::string text = buf;
  if (text.rfind("0.", 0) == 0 && dice.chance(50)) text.erase(0, 1);  // ".5"
  return text;
}

// A number at, just inside or just outside one of the bounds, or anywhere between two.
std::string nearBound(const std::vector<double>& bounds, Dice& dice) {
  double b = dice.pick(bounds);
  if (dice.chance(15)) {
    double other = dice.pick(bounds);
    return written(b + (other - b) * dice.unit(), dice);
  }
  static const std::vector<double> steps = {0, 0, 1e-4, 1e-3, 1e-2, 0.1, 1};
  double step = dice.pick(steps) * (b >= 1 ? b : 1);
  return written(dice.chance(50) ? b + step : b - step, dice);
}

std::string junk(Dice& dice) {
  std::size_t length = dice.chance(10) ? 80 + dice.below(300) : dice.below(12);
  std::string text;
  for (std::size_t i = 0; i < length; ++i) {
    if (dice.chance(4)) {
      text += "{Backspace}";
    } else {
      char c = kJunkCharacters[dice.below(kJunkCharacters.size())];
      text += c == '{' ? "{{" : std::string(1, c);
    }
  }
  return text;
}

std::string answer(int choice, Dice& dice) {
  std::size_t roll = dice.below(100);
  std::string text;
  if (roll < 60) {
    text = nearBound(kBounds[static_cast<std::size_t>(choice)], dice);
  } else if (roll < 78) {
    text = dice.pick(kLetters);
  } else if (roll < 86) {
    text = dice.pick(kExtremes);
  } else if (roll < 90) {
    return dice.pick(kNamedKeys);  // a single key, for the key waits
  } else {
    text = junk(dice);
  }
  if (dice.chance(5)) text += "x{Backspace}";
  if (dice.chance(3)) text = "{wait " + std::to_string(dice.below(8)) + "}" + text;
  return text + "\n";
}

// One question of a calculation as a user who knows the screen answers it: a key for a key
// wait, a number from the accepted range, or one of the letters it takes.
struct Question {
  double low = 0, high = 0;          // a number question when low < high
  std::vector<std::string> letters;  // a letter question when not empty; neither: a key wait
  bool onlySometimes = false;        // asked only after some earlier answers (left out at random)
};

Question number(double low, double high) {
  return {low, high, {}, false};
}
Question letters(std::vector<std::string> l) {
  return {0, 0, std::move(l), false};
}
Question key() {
  return {0, 0, {}, false};
}
Question sometimes(Question q) {
  q.onlySometimes = true;
  return q;
}

// The questions of each menu choice in the order a complete pass asks them. The turbine's
// flows and widths are kept to where most sites pass the power and width checks (the bounds
// themselves come from kBounds).
const std::vector<std::vector<Question>>& walks() {
  static const std::vector<std::vector<Question>> w = {
      {},
      {key(), number(0.2, 15), number(0.05, 0.5), key()},
      {number(10, 80), number(50, 750), number(10, 1000), number(0.2, 1.5), number(0.2, 2),
       number(0.2, 2.8), letters({"S", "s", "O", "o", "N", "n"}), key()},
      {number(50, 650), number(1, 100), number(50, 800), number(5, 1900), number(60, 150),
       letters({"Y", "y", "S", "s", "O", "o", "N", "n"})},
      {number(3, 75), number(20, 350), number(3, 40), letters({"Y", "N", "y", "n", "S", "O"}),
       key(), key(), sometimes(letters({"N", "n", "Y"})),
       letters({"Y", "y", "O", "o", "S", "s", "N"}),
       letters({"LPT1", "LPT2", "lpt2", "1", "2", ""}), key()},
      {letters({"1", "3"}), number(1, 100), number(0.5, 1), number(200, 400), number(10, 2000),
       number(0.1, 1), letters({"0", "1"}), number(1, 20), number(10, 150),
       letters({"Q", "q", ".3"})},
  };
  return w;
}

// A pass through one calculation: mostly well-formed answers, some near the bounds, some junk.
std::string walk(int choice, Dice& dice) {
  std::string keys;
  for (const Question& q : walks()[static_cast<std::size_t>(choice)]) {
    if (q.onlySometimes && dice.chance(50)) continue;
    std::size_t roll = dice.below(100);
    if (roll < 12) {
      keys += answer(choice, dice);
    } else if (!q.letters.empty()) {
      keys += dice.pick(q.letters) + "\n";
    } else if (q.low < q.high) {
      double v = q.low + (q.high - q.low) * dice.unit();
      keys += (roll < 20 ? nearBound({q.low, q.high}, dice) : written(v, dice)) + "\n";
    } else {
      keys += dice.pick(std::vector<std::string>{"x", " ", "{Esc}", "{F1}", "{Enter}"});
    }
  }
  return keys;
}

std::string menuChoice(Dice& dice) {
  static const std::vector<std::string> others = {"", "6", "0", "01", "1.0", "a", " 1", "Q ", "QQ"};
  if (dice.chance(88)) return std::to_string(1 + dice.below(5));
  return dice.pick(others);
}

}  // namespace

std::string randomScript(std::uint64_t seed) {
  Dice dice(seed);
  std::string script;
  if (dice.chance(10)) script += "{wait " + std::to_string(dice.below(7)) + "}";
  if (dice.chance(10)) script += junk(dice) + "\n";
  static const std::vector<std::string> languages = {"F", "f", "E", "e", "S", "s", "X"};
  const std::string& language = dice.pick(languages);
  script += language + "\n";
  if (language != "X") script += dice.chance(90) ? "xxx" : dice.pick(kNamedKeys) + "x\n";

  int visits = 1 + static_cast<int>(dice.below(10));
  for (int v = 0; v < visits; ++v) {
    std::string choice = menuChoice(dice);
    script += choice + "\n";
    int c = choice.size() == 1 && choice[0] >= '1' && choice[0] <= '5' ? choice[0] - '0' : 4;
    if (dice.chance(60)) {
      script += walk(c, dice);
    } else {
      int answers = 2 + static_cast<int>(dice.below(30));
      for (int a = 0; a < answers; ++a) script += answer(c, dice);
    }
  }
  if (dice.chance(50)) script += "\nQ\nQ\nQ\n";  // back to the menu, then quit
  return script;
}

int keysInScript(const std::string& script) {
  int keys = 0;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '{' && i + 1 < script.size() && script[i + 1] == '{') {
      ++i;
    } else if (script[i] == '{') {
      bool isWait = script.compare(i, 6, "{wait ") == 0;
      i = script.find('}', i);
      if (isWait) continue;
    } else if ((static_cast<unsigned char>(script[i]) & 0xC0) == 0x80) {
      continue;  // a UTF-8 continuation byte
    }
    ++keys;
  }
  return keys;
}

int longestWaitInScript(const std::string& script) {
  int longest = 0;
  for (std::size_t at = script.find("{wait "); at != std::string::npos;
       at = script.find("{wait ", at + 1))
    longest = std::max(longest, std::atoi(script.c_str() + at + 6));
  return longest;
}

}  // namespace hydro::soak
