// How typed answers are read: the letters that answer a question in the three languages, the
// bounds a number must keep, and the question asked until its answer keeps them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/numbers.hpp"
#include "platform/console/answer_place.hpp"
#include "platform/console/console.hpp"

namespace hydro {

// Only the whole answer counts: "Q1" or "quit" are not the quit letter.
inline bool isQuit(std::string_view a) {
  return a == "Q" || a == "q";
}
inline bool isNo(std::string_view a) {
  return a == "N" || a == "n";
}
// Yes as the French (oui) and Spanish (sí) blocks write it.
inline bool isFrenchOrSpanishYes(std::string_view a) {
  return a == "S" || a == "s" || a == "O" || a == "o";
}
inline bool isYes(std::string_view a) {
  return isFrenchOrSpanishYes(a) || a == "Y" || a == "y";
}

enum class YesNoAnswer { Yes, No, Quit };

// Prints the question and reads the answer into `answer` until it is a yes, a no or the quit
// letter; after any other answer `otherwise` runs (when set) and the question comes again.
YesNoAnswer askYesNo(Console& console, std::string_view question, std::string& answer,
                     const std::function<void()>& otherwise = {});

// The low bound of a range open at zero: the smallest single above it, so that every value
// above zero is accepted and zero is not.
constexpr double kAboveZero = 1.401298464324817e-45;

// A closed range of accepted values. The bounds are single-precision constants widened, so
// typing exactly a bound is accepted.
struct Bounds {
  double low;
  double high;

  bool contains(Single value) const {
    return !(double(value) < k(low)) && !(double(value) > k(high));
  }
};

// The value of a text answer by the leading-number rule. Empty for a decimal comma ("1,5"),
// which is asked again like a refused value rather than read as its whole part.
std::optional<Single> numberOfAnswer(std::string_view answer);

// What a zero answer does: it is judged like any other, or it leads back to the main menu.
enum class ZeroAnswer { IsJudged, LeadsBack };

// One try at a numeric question: the quit letter, or the number typed (none for an answer that
// is no number).
struct NumberAnswer {
  bool quit = false;
  std::optional<Single> value;
};

// The loop of every numeric question: takes tries from `next` until `accepted` takes the value;
// an answer refused or without a number is asked again silently. Empty after the quit letter
// or, where it leads back, a zero.
std::optional<Single> askUntilAccepted(const std::function<NumberAnswer()>& next,
                                       const std::function<bool(Single)>& accepted,
                                       ZeroAnswer zero = ZeroAnswer::IsJudged);

// Asks with `ask` (which shows the question and leaves the cursor where the answer goes) until
// the leading number of the answer lies within `bounds`; a refused answer is asked again
// silently. Empty when the answer is the quit letter (or a zero that leads back).
std::optional<Single> askWithin(Console& console, Bounds bounds, const std::function<void()>& ask,
                                ZeroAnswer zero = ZeroAnswer::IsJudged);

// The same for a question asked at a fixed place of the screen: `before` (when set) runs before
// each try, then the label is printed at the place, over whatever the place showed before.
std::optional<Single> askWithinAt(Console& console, Bounds bounds, AnswerPlace& place,
                                  std::string_view label, const std::function<void()>& before = {});

}  // namespace hydro
