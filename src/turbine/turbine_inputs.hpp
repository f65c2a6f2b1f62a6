// The questions of a turbine design after the head prompt: the flow, the runner width and
// whether a narrow runner is divided into two sections.
#pragma once

#include "platform/console/console.hpp"
#include "shell/session.hpp"

namespace hydro {

// The flow prompt: reads designFlowLps on the screen as it stands.
void askFlow(Session& session, Console& console);

// The width screen: shows the proposed width and reads the typed one into runnerWidthCm.
void askRunnerWidth(Session& session, Console& console);

// The divided-runner question; false when the user leaves for the main menu.
bool askDividedRunner(Session& session, Console& console);

// True for the letters that mean yes in the three languages.
bool isYes(const std::string& answer);
bool isNo(const std::string& answer);
bool isQuit(const std::string& answer);

}  // namespace hydro
