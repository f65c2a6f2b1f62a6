/*
 * Asks questions until a typed answer can be accepted. The numeric ones share one path: askWithin
 * and askWithinAt supply the typed line, askUntilWithin turns it into a try, and askUntilAccepted
 * stops or asks again.
 */
#include "platform/console/answers.hpp"

#include <string>

#include "platform/console/number_input.hpp"

namespace hydro {
namespace {

std::optional<Single> askUntilWithin(Bounds bounds, const std::function<std::string()>& answer,
                                     ZeroAnswer zero = ZeroAnswer::IsJudged) {
  return askUntilAccepted(
      [&] {
        std::string typed = answer();
        // Tested before the number is read, since leadingNumber gives 0 for "q", which bounds that
        // include zero would accept.
        if (isQuit(typed)) return NumberAnswer{true, std::nullopt};
        return NumberAnswer{false, numberOfAnswer(typed)};
      },
      [bounds](Single value) { return bounds.contains(value); }, zero);
}

}  // namespace

std::optional<Single> numberOfAnswer(std::string_view answer) {
  if (hasDecimalComma(answer)) return std::nullopt;
  // Text such as "abc" becomes 0 here, so it counts as a typed zero, not as an answer without a
  // number.
  return leadingNumber(answer);
}

std::optional<Single> askUntilAccepted(const std::function<NumberAnswer()>& next,
                                       const std::function<bool(Single)>& accepted,
                                       ZeroAnswer zero) {
  for (;;) {
    NumberAnswer answer = next();
    if (answer.quit) return std::nullopt;
    if (!answer.value) continue;
    // Comes before the bounds are judged, so a zero leads back even where they would accept it.
    if (*answer.value == 0 && zero == ZeroAnswer::LeadsBack) return std::nullopt;
    if (accepted(*answer.value)) return answer.value;
  }
}

YesNoAnswer askYesNo(Console& console, std::string_view question, std::string& answer,
                     const std::function<void()>& otherwise) {
  for (;;) {
    console.print(question);
    answer = console.readLine();
    if (isYes(answer)) return YesNoAnswer::Yes;
    if (isNo(answer)) return YesNoAnswer::No;
    if (isQuit(answer)) return YesNoAnswer::Quit;
    if (otherwise) otherwise();
  }
}

std::optional<Single> askWithin(Console& console, Bounds bounds, const std::function<void()>& ask,
                                ZeroAnswer zero) {
  return askUntilWithin(
      bounds,
      [&] {
        ask();
        return console.readLine();
      },
      zero);
}

std::optional<Single> askWithinAt(Console& console, Bounds bounds, AnswerPlace& place,
                                  std::string_view label, const std::function<void()>& before) {
  // Zero keeps its default here: the bounds judge it, and only the quit letter gives an empty
  // result.
  return askUntilWithin(bounds, [&] {
    if (before) before();
    return place.ask(console, label);
  });
}

}  // namespace hydro
