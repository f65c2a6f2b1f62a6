// A scripted run from the command line: the key script read, the screenshot folder made and
// the transcript opened before anything is shown.
#pragma once

#include <memory>
#include <string>

#include "platform/headless/headless_frontend.hpp"
#include "platform/options.hpp"

namespace hydro {

// Null, with one line in `error` that names the option, the path and the system's reason,
// when one of the run's paths cannot be used.
std::unique_ptr<HeadlessFrontend> openHeadlessFrontend(const Options& options, std::string& error);

}  // namespace hydro
