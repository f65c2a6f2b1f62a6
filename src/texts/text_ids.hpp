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
  Unused23 = 23,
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
  Unused51 = 51,
  Unused52 = 52,
  UsePenstockQuestion = 53,
  ProposedWidthLabel = 54,
  TypeWidthInstruction = 55,
  ChoiceQuestion = 56,
  TurbineFlowLabel = 57,
  SmallestFlowLabel = 58,
  DivideRunnerQuestion = 59,
  Unused60 = 60,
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
  Unused81 = 81,
  WidthBelow6Message = 82,
  HeadAbove75Message = 83,
  WidthBelow3Message = 84,
  PowerBelow3Message = 85,
  IndexAboveMessage = 86,
  PrintReportQuestion = 87,
  TurbineHeading = 88,
  PenstockResultHeading = 89,
  Unused90 = 90,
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
inline constexpr std::array<Text, 21> kQuestions{
    Text::LineLengthQuestion,         // line 2
    Text::LinePowerQuestion,          // line 3
    Text::PowerFactorQuestion,        // line 4
    Text::PhasesQuestion,             // line 5
    Text::ConductorMaterialQuestion,  // line 6
    Text::VoltageQuestion,            // line 8
    Text::SpacingQuestion,            // line 9
    Text::AllowedDropQuestion,        // line 16
    Text::ChosenSectionQuestion,      // line 17
    Text::GrossHeadQuestion,          // line 35
    Text::FlowQuestion,               // line 36
    Text::DiameterQuestion,           // line 40
    Text::PenstockLengthQuestion,     // line 41
    Text::StricklerQuestion,          // line 47
    Text::SizePenstockAgainQuestion,  // line 50
    Text::UsePenstockQuestion,        // line 53
    Text::ChoiceQuestion,             // line 56
    Text::DivideRunnerQuestion,       // line 59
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
