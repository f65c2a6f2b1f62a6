// The names of the lines of a language block of the text file, and the layout lists the texts
// keep. Written by tools/make_texts.py together with data/txt.txt.
#pragma once

#include <array>

namespace hydro {

// Gives each line of a language block a name and groups the names by how the text is laid out on
// the screen. An enumerator's value is both its line number within the block and its index in
// TextSlots, so loadTexts can store by number while screens look up by name. The lists below hold
// names, not wording, and therefore serve all three languages. One text may stand in several
// lists, and its wording then has to suit each of them.
constexpr int kTextSlotCount = 124;

// Values run from 1 to 124 without a gap, matching the loop in loadTexts. Inserting a line would
// shift every later one, so the enumerators, the three blocks of the text file and the checksum
// have to change together.
enum class Text : int {
  LineHeading = 1,
  // Slots 2 to 18, leaving out the unused ones, are the 13 entries of kZoneTexts. The list has its
  // own order and starts with PhasesQuestion, slot 5, so slot order says nothing about the order
  // there.
  LineLengthQuestion = 2,
  LinePowerQuestion = 3,
  PowerFactorQuestion = 4,
  PhasesQuestion = 5,
  ConductorMaterialQuestion = 6,
  // An unused slot is still read and stored by loadTexts. Its line has to stay in the file,
  // because removing it would move every following text up by one slot.
  Unused7 = 7,
  VoltageQuestion = 8,
  SpacingQuestion = 9,
  // Stands in both kZoneTexts and kLabelsBeforeNumber, as do slots 11, 14 and 18.
  LineCurrentLabel = 10,
  RecommendedSectionLabel = 11,
  Unused12 = 12,
  Unused13 = 13,
  ApparentPowerLabel = 14,
  Unused15 = 15,
  AllowedDropQuestion = 16,
  ChosenSectionQuestion = 17,
  SendingVoltageLabel = 18,
  // Followed by a number but not by a print zone, unlike the line labels before it.
  PowerLostLabel = 19,
  ProgramDescription = 20,
  // First of the main menu's labels. The menu takes slots 21, 100, 37, 88 and 1 in that order, so
  // its sequence comes from kMenuLabels and not from the slot numbers.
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
  // The instructions, here and in slots 32, 55, 99 and 108 to 110, are not in kQuestions, so they
  // do not count among the texts to which the input adds "? ".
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
  // Although named a heading, it is listed in kLabelsBeforeNumber; LiningStricklerHeading, its
  // counterpart for channels, is not.
  PipeStricklerHeading = 42,
  // Slots 43 to 46 make up kPipeStricklerLines, one slot for each line of the table. A table with
  // more or fewer lines needs the list changed as well.
  PipeStricklerLine1 = 43,
  PipeStricklerLine2 = 44,
  PipeStricklerLine3 = 45,
  PipeStricklerLine4 = 46,
  StricklerQuestion = 47,
  FrictionLossLabel = 48,
  WallThicknessLabel = 49,
  // One of four questions in kYesNoQuestions, with slots 53, 59 and 87. They are in kQuestions
  // too, so their wording leaves out the "? " that the input adds.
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
  // The unit is itself followed by another text, so it is in kFollowedByText, while its label in
  // slot 67 is followed by a number.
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
  // Must equal kTextSlotCount. TextSlots reserves 125 strings, indexes 0 to 124, and its checked
  // access throws for a larger index.
  ReferenceIntroduction4 = 124,
};

// Goes with kMenuLabels: the digit follows its label, so a label's length decides the column where
// the digit lands.
constexpr int kMenuLabelLength = 41;
// Lower bound for the texts of kZoneTexts. A text's length affects which print zone comes next, so
// a new wording in any language should be measured against both bounds.
constexpr int kZoneTextMinLength = 15;
// Upper bound of the same range, 27 characters against the lower bound of 15.
constexpr int kZoneTextMaxLength = 27;

// The main menu's labels, each followed by its digit.
inline constexpr std::array<Text, 5> kMenuLabels{Text::WeirHeading, Text::ChannelHeading,
                                                 Text::PenstockHeading, Text::TurbineHeading,
                                                 Text::LineHeading};

// The transmission-line texts followed by the next print zone.
inline constexpr std::array<Text, 13> kZoneTexts{Text::PhasesQuestion,
                                                 Text::LinePowerQuestion,
                                                 Text::PowerFactorQuestion,
                                                 Text::VoltageQuestion,
                                                 Text::LineLengthQuestion,
                                                 Text::SpacingQuestion,
                                                 Text::ConductorMaterialQuestion,
                                                 Text::AllowedDropQuestion,
                                                 Text::ChosenSectionQuestion,
                                                 Text::ApparentPowerLabel,
                                                 Text::LineCurrentLabel,
                                                 Text::RecommendedSectionLabel,
                                                 Text::SendingVoltageLabel};

// The questions: the input adds "? ".
inline constexpr std::array<Text, 21> kQuestions{Text::LineLengthQuestion,
                                                 Text::LinePowerQuestion,
                                                 Text::PowerFactorQuestion,
                                                 Text::PhasesQuestion,
                                                 Text::ConductorMaterialQuestion,
                                                 Text::VoltageQuestion,
                                                 Text::SpacingQuestion,
                                                 Text::AllowedDropQuestion,
                                                 Text::ChosenSectionQuestion,
                                                 Text::GrossHeadQuestion,
                                                 Text::FlowQuestion,
                                                 Text::DiameterQuestion,
                                                 Text::PenstockLengthQuestion,
                                                 Text::StricklerQuestion,
                                                 Text::SizePenstockAgainQuestion,
                                                 Text::UsePenstockQuestion,
                                                 Text::ChoiceQuestion,
                                                 Text::DivideRunnerQuestion,
                                                 Text::PrintReportQuestion,
                                                 Text::ChannelLengthQuestion,
                                                 Text::ShapeQuestion};

// The labels a number follows at once.
inline constexpr std::array<Text, 28> kLabelsBeforeNumber{
    Text::LineCurrentLabel,    Text::RecommendedSectionLabel, Text::ApparentPowerLabel,
    Text::SendingVoltageLabel, Text::PowerLostLabel,          Text::WeirFlowLabel,
    Text::MinDiameterLabel,    Text::PipeStricklerHeading,    Text::FrictionLossLabel,
    Text::WallThicknessLabel,  Text::ProposedWidthLabel,      Text::TurbineFlowLabel,
    Text::SmallestFlowLabel,   Text::PenstockDiameterLabel,   Text::NetHeadLabel,
    Text::RunnerLengthLabel,   Text::PartLoadFlowLabel,       Text::PartLoadElectricLabel,
    Text::RatedSpeedLabel,     Text::RunawaySpeedLabel,       Text::TurbinePriceLabel,
    Text::EuroPriceLabel,      Text::SuggestedAreaLabel,      Text::BedSlopeLabel,
    Text::ChannelDropLabel,    Text::SpareRotorPriceLabel,    Text::WetAreaLabel,
    Text::MeanVelocityLabel};

// The texts another text follows at once.
inline constexpr std::array<Text, 5> kFollowedByText{Text::PartLoadElectricUnit,
                                                     Text::PriceListLabel, Text::CurrencyName,
                                                     Text::DesignationLabel, Text::DrawingTitle};

// The questions answered by a letter.
inline constexpr std::array<Text, 4> kYesNoQuestions{
    Text::SizePenstockAgainQuestion, Text::UsePenstockQuestion, Text::DivideRunnerQuestion,
    Text::PrintReportQuestion};

// The table of pipe K values.
inline constexpr std::array<Text, 4> kPipeStricklerLines{
    Text::PipeStricklerLine1, Text::PipeStricklerLine2, Text::PipeStricklerLine3,
    Text::PipeStricklerLine4};

// The table of channel-lining K values.
inline constexpr std::array<Text, 4> kLiningStricklerLines{
    Text::LiningStricklerLine1, Text::LiningStricklerLine2, Text::LiningStricklerLine3,
    Text::LiningStricklerLine4};

// The reference screen's introduction.
inline constexpr std::array<Text, 4> kReferenceIntroduction{
    Text::ReferenceIntroduction1, Text::ReferenceIntroduction2, Text::ReferenceIntroduction3,
    Text::ReferenceIntroduction4};

}  // namespace hydro
