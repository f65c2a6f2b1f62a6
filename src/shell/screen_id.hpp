// The screens of the program. A screen runs and names the next one; one dispatcher loop runs
// them, so a run of any length keeps a flat call depth.
#pragma once

namespace hydro {

enum class ScreenId {
  StartUp,
  Introduction,
  MainMenu,
  WeirFlow,
  ChannelSizing,
  PenstockSizing,
  TurbineEntry,       // entry resets, then the head prompt
  TurbineFlowPrompt,  // the flow prompt and everything after it
  PrintQuestion,
  TransmissionLine,
  Quit,  // the quit screen, then the end of the run
  End,
};

}  // namespace hydro
