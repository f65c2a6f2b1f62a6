// The browser front-end: the screen on a canvas, keys from the page, and waits that block on
// a promise of the page (through ASYNCIFY) until a key or the deadline, so that an idle
// program costs the browser nothing.
#pragma once

#include <functional>
#include <memory>

#include "platform/frontend.hpp"

namespace hydro {

// `atEachWait` runs before every wait of the console (the printed reports go to the page then).
std::unique_ptr<Frontend> openWebFrontend(std::function<void()> atEachWait);

}  // namespace hydro
