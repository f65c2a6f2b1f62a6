/*
 * Repeats questions until the typed line is acceptable or is the quit letter. Both number
 * questions share askUntilWithin and differ just in the callback that shows the question and reads
 * the line.
 */
#include "platform/console/answers.hpp"

#include <string>

#include "platform/console/number_input.hpp"

namespace hydro {
namespace {

std::optional<Single> askUntilWithin(Bounds bounds, const std::function<std::string()>& answer) {
  for (;;) {
    std::string typed = answer();
    // Quit is tested first, because "Q" would otherwise read as the number 0.
    if (isQuit(typed)) return std::nullopt;
    std::optional<Single> value = numberOfAnswer(typed);
    if (value && bounds.contains(*value)) return value;
  }
}

}  // namespace

std::optional<Single> numberOfAnswer(std::string_view answer) {
  if (hasDecimalComma(answer)) return std::nullopt;
  // Text without a number gives 0, not an empty result, so it is accepted wherever the bounds
  // include 0.
  return leadingNumber(answer);
}

YesNoAnswer askYesNo(Console& console, std::string_view question, std::string& answer,
                     const std::function<void()>& otherwise) {
  for (;;) {
    console.print(question);
    answer = console.readLine();
    if (isYes(answer)) return YesNoAnswer::Yes;
    if (isNo(answer)) return YesNoAnswer::No;
    if (isQuit(answer)) return YesNoAnswer::Quit;
    // The caller's answer string is already set, so this callback can look at what was typed.
    if (otherwise) otherwise();
  }
}

std::optional<Single> askWithin(Console& console, Bounds bounds, const std::function<void()>& ask) {
  return askUntilWithin(bounds, [&] {
    ask();
    return console.readLine();
  });
}

std::optional<Single> askWithinAt(Console& console, Bounds bounds, AnswerPlace& place,
                                  std::string_view label, const std::function<void()>& before) {
  return askUntilWithin(bounds, [&] {
    if (before) before();
    return place.ask(console, label);
  });
}

}  // namespace hydro
