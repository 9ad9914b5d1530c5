#pragma once

#include <QMetaType>
#include <QString>

namespace quillory {

// The elements of the table, as the scene's signals and element() name them. The old form names,
// for reading old notes, follow each one.
enum class TableElement {
  Table,            // MAIN_P: the bare table, only ever sent by the scene's signals
  CardBox,          // Picture1 (1-78 cards; 79-81 hold the special boxes' faces, hidden)
  PositionLabel,    // Label10 (1-78)
  NameLabel,        // Label3 (1-78)
  Message,          // Label6
  StartMessage,     // Label15
  OperationLabel,   // Label14
  SelectedNumber,   // Label5
  PileBox,          // Picture12 (0-2)
  TopBottomButton,  // Label17 (0-2)
  RangeLabel,       // Label18 (0-2)
  ReverseButton,    // Label19
  SelectButton,     // Label20
  MeaningCardBox,   // Picture9
  SignificatorBox,  // Picture19
  KeyCardBox,       // Picture20
  MeaningPanel,     // Picture4
  PanelLabel,       // Label4 (0-3)
  UpperBar,         // Picture8
  LowerBar,         // Picture10
  UpperBarCaption,  // Label21
  LowerBarCaption,  // Label22
  BarText,          // Label16 (0 upper bar, 1 lower bar)
  Strip,            // Picture2
  StripButton,      // Label1 (0-50)
  MenuBar,          // Picture3
  MenuButton,       // Label2 (0-14)
};

// For messages of logs and tests.
constexpr const char* TableElementName(TableElement element) {
  switch (element) {
    case TableElement::Table: return "Table";
    case TableElement::CardBox: return "CardBox";
    case TableElement::PositionLabel: return "PositionLabel";
    case TableElement::NameLabel: return "NameLabel";
    case TableElement::Message: return "Message";
    case TableElement::StartMessage: return "StartMessage";
    case TableElement::OperationLabel: return "OperationLabel";
    case TableElement::SelectedNumber: return "SelectedNumber";
    case TableElement::PileBox: return "PileBox";
    case TableElement::TopBottomButton: return "TopBottomButton";
    case TableElement::RangeLabel: return "RangeLabel";
    case TableElement::ReverseButton: return "ReverseButton";
    case TableElement::SelectButton: return "SelectButton";
    case TableElement::MeaningCardBox: return "MeaningCardBox";
    case TableElement::SignificatorBox: return "SignificatorBox";
    case TableElement::KeyCardBox: return "KeyCardBox";
    case TableElement::MeaningPanel: return "MeaningPanel";
    case TableElement::PanelLabel: return "PanelLabel";
    case TableElement::UpperBar: return "UpperBar";
    case TableElement::LowerBar: return "LowerBar";
    case TableElement::UpperBarCaption: return "UpperBarCaption";
    case TableElement::LowerBarCaption: return "LowerBarCaption";
    case TableElement::BarText: return "BarText";
    case TableElement::Strip: return "Strip";
    case TableElement::StripButton: return "StripButton";
    case TableElement::MenuBar: return "MenuBar";
    case TableElement::MenuButton: return "MenuButton";
  }
  return "";
}

}  // namespace quillory

Q_DECLARE_METATYPE(quillory::TableElement)
