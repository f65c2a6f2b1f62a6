// The names of the lines of a language block of the text file, and the layout lists the texts
// keep. Written by tools/make_texts.py together with data/txt.txt.
#pragma once

#include <array>

namespace hydro {

constexpr int kTextSlotCount = 124;

enum class Text : int {
  LineHeading = 1,
  LineLengthQuestion = 2,
  LinePowerQuestion = 3,
  PowerFactorQuestion = 4,
  PhasesQuestion = 5,
  ConductorMaterialQuestion = 6,
  Unused7 = 7,
  VoltageQuestion = 8,
  SpacingQuestion = 9,
  LineCurrentLabel = 10,
  RecommendedSectionLabel = 11,
  Unused12 = 12,
  Unused13 = 13,
  ApparentPowerLabel = 14,
  Unused15 = 15,
  AllowedDropQuestion = 16,
  ChosenSectionQuestion = 17,
  SendingVoltageLabel = 18,
  PowerLostLabel = 19,
  ProgramDescription = 20,
  WeirHeading = 21,
  WeirTitle = 22,
  ChannelFlowQuestion = 23,
  WeirExplanation1 = 24,
  WeirExplanation2 = 25,
  WeirExplanation3 = 26,
  WeirExplanation4 = 27,
  WeirExplanation5 = 28,
  WeirExplanation6 = 29,
  WeirExplanation7 = 30,
  CrestLengthInstruction = 31,
  WeirHeadInstruction = 32,
  WeirFlowLabel = 33,
  WeirFlowUnit = 34,
  GrossHeadQuestion = 35,
  FlowQuestion = 36,
  PenstockHeading = 37,
  MinDiameterLabel = 38,
  MaxDiameterLabel = 39,
  DiameterQuestion = 40,
  PenstockLengthQuestion = 41,
  PipeStricklerHeading = 42,
  PipeStricklerLine1 = 43,
  PipeStricklerLine2 = 44,
  PipeStricklerLine3 = 45,
  PipeStricklerLine4 = 46,
  StricklerQuestion = 47,
  FrictionLossLabel = 48,
  WallThicknessLabel = 49,
  SizePenstockAgainQuestion = 50,
  PenstockFlowQuestion = 51,
  PipeStricklerQuestion = 52,
  UsePenstockQuestion = 53,
  ProposedWidthLabel = 54,
  TypeWidthInstruction = 55,
  ChoiceQuestion = 56,
  TurbineFlowLabel = 57,
  SmallestFlowLabel = 58,
  DivideRunnerQuestion = 59,
  TurbineHeadQuestion = 60,
  NetHeadNote = 61,
  DiscardedLine = 62,
  PenstockDiameterLabel = 63,
  NetHeadLabel = 64,
  RunnerLengthLabel = 65,
  PartLoadFlowLabel = 66,
  PartLoadElectricLabel = 67,
  PartLoadElectricUnit = 68,
  RatedSpeedLabel = 69,
  RunawaySpeedLabel = 70,
  PriceListLabel = 71,
  TurbinePriceLabel = 72,
  CurrencyName = 73,
  EuroPriceLabel = 74,
  PriceConditionsNote = 75,
  ClosingNote1 = 76,
  ClosingNote2 = 77,
  ManualsNote1 = 78,
  ManualsNote2 = 79,
  OutsideRangeMessage = 80,
  VelocityAdvice = 81,
  WidthBelow6Message = 82,
  HeadAbove75Message = 83,
  WidthBelow3Message = 84,
  PowerBelow3Message = 85,
  IndexAboveMessage = 86,
  PrintReportQuestion = 87,
  TurbineHeading = 88,
  PenstockResultHeading = 89,
  PenstockLossMessage = 90,
  YesNoReminder = 91,
  DesignationLabel = 92,
  TurbineTitle = 93,
  ManualsHeading = 94,
  ClosingAdvice1 = 95,
  ClosingAdvice2 = 96,
  HeadBelow3Message = 97,
  MenuTitle = 98,
  MenuInstruction = 99,
  ChannelHeading = 100,
  LiningStricklerHeading = 101,
  LiningStricklerLine1 = 102,
  LiningStricklerLine2 = 103,
  LiningStricklerLine3 = 104,
  LiningStricklerLine4 = 105,
  ChannelLengthQuestion = 106,
  SuggestedAreaLabel = 107,
  WaterDepthInstruction = 108,
  BottomWidthInstruction = 109,
  TopWidthInstruction = 110,
  ShapeQuestion = 111,
  BedSlopeLabel = 112,
  ChannelDropLabel = 113,
  AnyKeyHint = 114,
  DrawingTitle = 115,
  TurbineDrawingCaption = 116,
  RunnerDrawingCaption = 117,
  SpareRotorPriceLabel = 118,
  WetAreaLabel = 119,
  MeanVelocityLabel = 120,
  ReferenceIntroduction1 = 121,
  ReferenceIntroduction2 = 122,
  ReferenceIntroduction3 = 123,
  ReferenceIntroduction4 = 124,
};

constexpr int kMenuLabelLength = 41;
constexpr int kZoneTextMinLength = 15;
constexpr int kZoneTextMaxLength = 27;
// A drawing caption, this, then the key hint that paper leaves out.
constexpr const char* kCaptionHintSeparator = " - ";
// The most the program prints before the advice after a too-fast channel section.
constexpr int kVelocityFiguresMaxLength = 31;

// The longest text that fits the place of each line that is shown, in characters.
struct TextRoom {
  Text line;
  int room;
};
inline constexpr std::array<TextRoom, 119> kTextRooms{{
    {Text::LineHeading, 79},                // line 1
    {Text::LineLengthQuestion, 69},         // line 2
    {Text::LinePowerQuestion, 69},          // line 3
    {Text::PowerFactorQuestion, 69},        // line 4
    {Text::PhasesQuestion, 69},             // line 5
    {Text::ConductorMaterialQuestion, 69},  // line 6
    {Text::VoltageQuestion, 69},            // line 8
    {Text::SpacingQuestion, 69},            // line 9
    {Text::LineCurrentLabel, 55},           // line 10
    {Text::RecommendedSectionLabel, 55},    // line 11
    {Text::ApparentPowerLabel, 55},         // line 14
    {Text::AllowedDropQuestion, 69},        // line 16
    {Text::ChosenSectionQuestion, 69},      // line 17
    {Text::SendingVoltageLabel, 58},        // line 18
    {Text::PowerLostLabel, 70},             // line 19
    {Text::ProgramDescription, 77},         // line 20
    {Text::WeirHeading, 79},                // line 21
    {Text::WeirTitle, 73},                  // line 22
    {Text::ChannelFlowQuestion, 70},        // line 23
    {Text::WeirExplanation1, 79},           // line 24
    {Text::WeirExplanation2, 79},           // line 25
    {Text::WeirExplanation3, 79},           // line 26
    {Text::WeirExplanation4, 79},           // line 27
    {Text::WeirExplanation5, 79},           // line 28
    {Text::WeirExplanation6, 79},           // line 29
    {Text::WeirExplanation7, 79},           // line 30
    {Text::CrestLengthInstruction, 79},     // line 31
    {Text::WeirHeadInstruction, 79},        // line 32
    {Text::WeirFlowLabel, 60},              // line 33
    {Text::WeirFlowUnit, 57},               // line 34
    {Text::GrossHeadQuestion, 70},          // line 35
    {Text::FlowQuestion, 70},               // line 36
    {Text::PenstockHeading, 79},            // line 37
    {Text::MinDiameterLabel, 69},           // line 38
    {Text::MaxDiameterLabel, 69},           // line 39
    {Text::DiameterQuestion, 70},           // line 40
    {Text::PenstockLengthQuestion, 70},     // line 41
    {Text::PipeStricklerHeading, 71},       // line 42
    {Text::PipeStricklerLine1, 79},         // line 43
    {Text::PipeStricklerLine2, 79},         // line 44
    {Text::PipeStricklerLine3, 79},         // line 45
    {Text::PipeStricklerLine4, 79},         // line 46
    {Text::StricklerQuestion, 70},          // line 47
    {Text::FrictionLossLabel, 55},          // line 48
    {Text::WallThicknessLabel, 69},         // line 49
    {Text::SizePenstockAgainQuestion, 77},  // line 50
    {Text::PenstockFlowQuestion, 70},       // line 51
    {Text::PipeStricklerQuestion, 70},      // line 52
    {Text::UsePenstockQuestion, 77},        // line 53
    {Text::ProposedWidthLabel, 69},         // line 54
    {Text::TypeWidthInstruction, 79},       // line 55
    {Text::ChoiceQuestion, 70},             // line 56
    {Text::TurbineFlowLabel, 65},           // line 57
    {Text::SmallestFlowLabel, 67},          // line 58
    {Text::DivideRunnerQuestion, 77},       // line 59
    {Text::TurbineHeadQuestion, 70},        // line 60
    {Text::NetHeadNote, 79},                // line 61
    {Text::PenstockDiameterLabel, 40},      // line 63
    {Text::NetHeadLabel, 68},               // line 64
    {Text::RunnerLengthLabel, 68},          // line 65
    {Text::PartLoadFlowLabel, 17},          // line 66
    {Text::PartLoadElectricLabel, 18},      // line 67
    {Text::PartLoadElectricUnit, 18},       // line 68
    {Text::RatedSpeedLabel, 38},            // line 69
    {Text::RunawaySpeedLabel, 67},          // line 70
    {Text::PriceListLabel, 74},             // line 71
    {Text::TurbinePriceLabel, 42},          // line 72
    {Text::CurrencyName, 15},               // line 73
    {Text::EuroPriceLabel, 68},             // line 74
    {Text::PriceConditionsNote, 79},        // line 75
    {Text::ClosingNote1, 79},               // line 76
    {Text::ClosingNote2, 79},               // line 77
    {Text::ManualsNote1, 79},               // line 78
    {Text::ManualsNote2, 79},               // line 79
    {Text::OutsideRangeMessage, 79},        // line 80
    {Text::VelocityAdvice, 41},             // line 81
    {Text::WidthBelow6Message, 79},         // line 82
    {Text::HeadAbove75Message, 79},         // line 83
    {Text::WidthBelow3Message, 79},         // line 84
    {Text::PowerBelow3Message, 79},         // line 85
    {Text::IndexAboveMessage, 79},          // line 86
    {Text::PrintReportQuestion, 77},        // line 87
    {Text::TurbineHeading, 79},             // line 88
    {Text::PenstockResultHeading, 79},      // line 89
    {Text::PenstockLossMessage, 79},        // line 90
    {Text::YesNoReminder, 79},              // line 91
    {Text::DesignationLabel, 30},           // line 92
    {Text::TurbineTitle, 80},               // line 93
    {Text::ManualsHeading, 77},             // line 94
    {Text::ClosingAdvice1, 79},             // line 95
    {Text::ClosingAdvice2, 79},             // line 96
    {Text::HeadBelow3Message, 79},          // line 97
    {Text::MenuTitle, 79},                  // line 98
    {Text::MenuInstruction, 79},            // line 99
    {Text::ChannelHeading, 79},             // line 100
    {Text::LiningStricklerHeading, 79},     // line 101
    {Text::LiningStricklerLine1, 79},       // line 102
    {Text::LiningStricklerLine2, 79},       // line 103
    {Text::LiningStricklerLine3, 79},       // line 104
    {Text::LiningStricklerLine4, 79},       // line 105
    {Text::ChannelLengthQuestion, 70},      // line 106
    {Text::SuggestedAreaLabel, 50},         // line 107
    {Text::WaterDepthInstruction, 79},      // line 108
    {Text::BottomWidthInstruction, 79},     // line 109
    {Text::TopWidthInstruction, 79},        // line 110
    {Text::ShapeQuestion, 76},              // line 111
    {Text::BedSlopeLabel, 55},              // line 112
    {Text::ChannelDropLabel, 70},           // line 113
    {Text::AnyKeyHint, 41},                 // line 114
    {Text::DrawingTitle, 38},               // line 115
    {Text::TurbineDrawingCaption, 70},      // line 116
    {Text::RunnerDrawingCaption, 70},       // line 117
    {Text::SpareRotorPriceLabel, 56},       // line 118
    {Text::WetAreaLabel, 69},               // line 119
    {Text::MeanVelocityLabel, 67},          // line 120
    {Text::ReferenceIntroduction1, 79},     // line 121
    {Text::ReferenceIntroduction2, 79},     // line 122
    {Text::ReferenceIntroduction3, 79},     // line 123
    {Text::ReferenceIntroduction4, 79},     // line 124
}};

// Two texts printed one after the other on one row, and the room they share.
struct JoinedTexts {
  Text first, second;
  int room;
};
inline constexpr std::array<JoinedTexts, 4> kJoinedTexts{{
    {Text::PartLoadElectricLabel, Text::PartLoadElectricUnit, 18},  // lines 67 and 68
    {Text::WeirFlowLabel, Text::WeirFlowUnit, 60},                  // lines 33 and 34
    {Text::TurbinePriceLabel, Text::CurrencyName, 57},              // lines 72 and 73
    {Text::SpareRotorPriceLabel, Text::CurrencyName, 71},           // lines 118 and 73
}};

// The main menu's labels, each followed by its digit.
inline constexpr std::array<Text, 5> kMenuLabels{
    Text::WeirHeading,      // line 21
    Text::ChannelHeading,   // line 100
    Text::PenstockHeading,  // line 37
    Text::TurbineHeading,   // line 88
    Text::LineHeading,      // line 1
};

// The transmission-line texts followed by the next print zone.
inline constexpr std::array<Text, 13> kZoneTexts{
    Text::PhasesQuestion,             // line 5
    Text::LinePowerQuestion,          // line 3
    Text::PowerFactorQuestion,        // line 4
    Text::VoltageQuestion,            // line 8
    Text::LineLengthQuestion,         // line 2
    Text::SpacingQuestion,            // line 9
    Text::ConductorMaterialQuestion,  // line 6
    Text::AllowedDropQuestion,        // line 16
    Text::ChosenSectionQuestion,      // line 17
    Text::ApparentPowerLabel,         // line 14
    Text::LineCurrentLabel,           // line 10
    Text::RecommendedSectionLabel,    // line 11
    Text::SendingVoltageLabel,        // line 18
};

// The questions: the input adds "? ".
inline constexpr std::array<Text, 25> kQuestions{
    Text::LineLengthQuestion,         // line 2
    Text::LinePowerQuestion,          // line 3
    Text::PowerFactorQuestion,        // line 4
    Text::PhasesQuestion,             // line 5
    Text::ConductorMaterialQuestion,  // line 6
    Text::VoltageQuestion,            // line 8
    Text::SpacingQuestion,            // line 9
    Text::AllowedDropQuestion,        // line 16
    Text::ChosenSectionQuestion,      // line 17
    Text::ChannelFlowQuestion,        // line 23
    Text::GrossHeadQuestion,          // line 35
    Text::FlowQuestion,               // line 36
    Text::DiameterQuestion,           // line 40
    Text::PenstockLengthQuestion,     // line 41
    Text::StricklerQuestion,          // line 47
    Text::SizePenstockAgainQuestion,  // line 50
    Text::PenstockFlowQuestion,       // line 51
    Text::PipeStricklerQuestion,      // line 52
    Text::UsePenstockQuestion,        // line 53
    Text::ChoiceQuestion,             // line 56
    Text::DivideRunnerQuestion,       // line 59
    Text::TurbineHeadQuestion,        // line 60
    Text::PrintReportQuestion,        // line 87
    Text::ChannelLengthQuestion,      // line 106
    Text::ShapeQuestion,              // line 111
};

// The labels a number follows at once.
inline constexpr std::array<Text, 28> kLabelsBeforeNumber{
    Text::LineCurrentLabel,         // line 10
    Text::RecommendedSectionLabel,  // line 11
    Text::ApparentPowerLabel,       // line 14
    Text::SendingVoltageLabel,      // line 18
    Text::PowerLostLabel,           // line 19
    Text::WeirFlowLabel,            // line 33
    Text::MinDiameterLabel,         // line 38
    Text::PipeStricklerHeading,     // line 42
    Text::FrictionLossLabel,        // line 48
    Text::WallThicknessLabel,       // line 49
    Text::ProposedWidthLabel,       // line 54
    Text::TurbineFlowLabel,         // line 57
    Text::SmallestFlowLabel,        // line 58
    Text::PenstockDiameterLabel,    // line 63
    Text::NetHeadLabel,             // line 64
    Text::RunnerLengthLabel,        // line 65
    Text::PartLoadFlowLabel,        // line 66
    Text::PartLoadElectricLabel,    // line 67
    Text::RatedSpeedLabel,          // line 69
    Text::RunawaySpeedLabel,        // line 70
    Text::TurbinePriceLabel,        // line 72
    Text::EuroPriceLabel,           // line 74
    Text::SuggestedAreaLabel,       // line 107
    Text::BedSlopeLabel,            // line 112
    Text::ChannelDropLabel,         // line 113
    Text::SpareRotorPriceLabel,     // line 118
    Text::WetAreaLabel,             // line 119
    Text::MeanVelocityLabel,        // line 120
};

// The texts another text follows at once.
inline constexpr std::array<Text, 5> kFollowedByText{
    Text::PartLoadElectricUnit,  // line 68
    Text::PriceListLabel,        // line 71
    Text::CurrencyName,          // line 73
    Text::DesignationLabel,      // line 92
    Text::DrawingTitle,          // line 115
};

// The questions answered by a letter.
inline constexpr std::array<Text, 4> kYesNoQuestions{
    Text::SizePenstockAgainQuestion,  // line 50
    Text::UsePenstockQuestion,        // line 53
    Text::DivideRunnerQuestion,       // line 59
    Text::PrintReportQuestion,        // line 87
};

// The table of pipe K values.
inline constexpr std::array<Text, 4> kPipeStricklerLines{
    Text::PipeStricklerLine1,  // line 43
    Text::PipeStricklerLine2,  // line 44
    Text::PipeStricklerLine3,  // line 45
    Text::PipeStricklerLine4,  // line 46
};

// The table of channel-lining K values.
inline constexpr std::array<Text, 4> kLiningStricklerLines{
    Text::LiningStricklerLine1,  // line 102
    Text::LiningStricklerLine2,  // line 103
    Text::LiningStricklerLine3,  // line 104
    Text::LiningStricklerLine4,  // line 105
};

// The reference screen's introduction.
inline constexpr std::array<Text, 4> kReferenceIntroduction{
    Text::ReferenceIntroduction1,  // line 121
    Text::ReferenceIntroduction2,  // line 122
    Text::ReferenceIntroduction3,  // line 123
    Text::ReferenceIntroduction4,  // line 124
};

}  // namespace hydro
