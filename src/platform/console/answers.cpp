#include "platform/console/answers.hpp"

#include <string>

#include "platform/console/number_input.hpp"

namespace hydro {

std::optional<Single> askWithin(Console& console, Bounds bounds,
                                const std::function<void()>& ask) {
  for (;;) {
    ask();
    std::string answer = console.readLine();
    if (isQuit(answer)) return std::nullopt;
    Single value = leadingNumber(answer);
    if (bounds.contains(value)) return value;
  }
}

}  // namespace hydro
