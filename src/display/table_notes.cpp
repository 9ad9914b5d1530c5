/*
 * Puts the program's own guidance on the table's message label and takes it away again.
 * ClickGuidanceText picks the words for a click wait, and ShowTableNote and HideTableNote write
 * and clear the label. The note recorded on the scene (setMessageNote, read back through
 * messageNote) is what tells a program note from a spread's written message. TableNote ties one
 * note to an object's lifetime and to the run that made it, and ClickGuidance is a TableNote that
 * shows a wait's words when the run has guidance on.
 */
#include "display/table_notes.h"

#include <QCoreApplication>

#include <algorithm>

#include "display/spread_display.h"
#include "display/table_scene.h"
#include "session/app_context.h"

namespace quillory {
namespace {

constexpr int kGapAboveBar = 12;  // pixels between the note and the bar below it

// The modes that read every card by its common meaning hide the piles' top/bottom buttons.
bool PilesTurn(const AppContext& context) {
  const int mode = context.spread.MeaningDisplayMode;
  // Modes 4 to 6 keep each card's top and bottom, so only outside that range do the piles turn:
  // mode 3 or 7 gives true, mode 5 false.
  return mode < 4 || mode > 6;
}

// Centred across the table, its bottom just above the lowest bar that shows.
void PlaceNote(TableScene& table, TableLabel& label) {
  // The centre is measured again first, so a window resized since the last measure still centres
  // the note.
  ComputeTableMetrics(table);
  // When the lower meaning bar shows, it lies above the menu bar, so the note must clear it
  // instead.
  const QGraphicsItem* bar = table.lowerBar()->isVisible() ? static_cast<QGraphicsItem*>(table.lowerBar())
                                                           : static_cast<QGraphicsItem*>(table.menuBar());
  // Example: a bar at y 440 and a label 30 high give top 398; the max keeps the note from rising
  // into the strip's band at the top when the table is too short.
  const double top = std::max<double>(TableScene::kBarHeight, bar->y() - kGapAboveBar - label.height());
  label.moveTo(table.metrics().centreX - label.width() / 2.0, top);
}

}  // namespace

QString ClickGuidanceText(const AppContext& context, ClickWait wait) {
  switch (wait) {
    case ClickWait::OpenCards:
      return QCoreApplication::translate("ClickGuidance", "カードをクリックして、一枚ずつ開いてください。");
    case ClickWait::ChooseSignificator:
      return QCoreApplication::translate("ClickGuidance", "象徴札にするカードを一枚クリックしてください。");
    case ClickWait::ChooseStartCard:
      return QCoreApplication::translate("ClickGuidance",
                                         "カードを一枚クリックしてください。そこから等間隔に引きます。");
    case ClickWait::ChooseCards:
      // A spread without positions takes no card.
      if (context.spread.PositionCount < 1) return {};
      return QCoreApplication::translate("ClickGuidance",
                                         "引くカードを%1枚クリックして選んでください。\n"
                                         "選び終えたら「次へ」を押してください。")
          .arg(std::min<int>(context.spread.PositionCount, kMaxPositions));
    case ClickWait::CutRow:
      return QCoreApplication::translate("ClickGuidance",
                                         "カットする位置のカードをクリックしてください。\n"
                                         "よければ「次へ」を押してください。");
    case ClickWait::FirstCut:
      return QCoreApplication::translate("ClickGuidance", "カットする位置のカードをクリックしてください。");
    case ClickWait::SecondCut:
      return QCoreApplication::translate("ClickGuidance", "もう一か所、カットする位置のカードをクリックしてください。");
    case ClickWait::TurnDeck:
      // With modes 4 to 6 the deck offers no top/bottom button, so this wait has no words.
      if (!PilesTurn(context)) return {};
      return QCoreApplication::translate("ClickGuidance",
                                         "山の下の「天地」を押すと、山の天地が入れ替わります。\n"
                                         "よければ「次へ」を押してください。");
    case ClickWait::TurnPiles:
      // Without the top/bottom buttons only the drag is mentioned.
      if (!PilesTurn(context)) {
        return QCoreApplication::translate("ClickGuidance",
                                           "山をドラッグして別の山に重ねると、順番が入れ替わります。\n"
                                           "よければ「次へ」を押してください。");
      }
      return QCoreApplication::translate("ClickGuidance",
                                         "「天地」で山の天地を、ドラッグで山の順番を入れ替えられます。\n"
                                         "よければ「次へ」を押してください。");
    case ClickWait::ReverseRow:
      return QCoreApplication::translate("ClickGuidance",
                                         "「反転」を押すと、カードの順番が逆になります。\n"
                                         "よければ「次へ」を押してください。");
    case ClickWait::DrawAtRandom:
      return QCoreApplication::translate("ClickGuidance",
                                         "「選択」を押すと、カードが乱数で選ばれます。\n"
                                         "よければ「次へ」を押してください。");
  }
  // Reached only for a value outside the enumerators.
  return {};
}

bool ShowTableNote(TableScene& table, const QString& text) {
  TableLabel& label = *table.message();
  // The label holds a written message when it shows a non-blank caption that the scene does not
  // record as the program's note; messageNote is empty once the caption differs from the recorded
  // note.
  const bool written = label.isVisible() && !label.caption().trimmed().isEmpty() && table.messageNote().isEmpty();
  if (written) return false;
  if (text.isEmpty()) {
    HideTableNote(table);
    return false;
  }
  // The caption goes in first: placing reads the label's size, which follows the caption.
  label.setCaption(text);
  PlaceNote(table, label);
  label.show();
  // Each call sends it one step lower than anything sent back before.
  table.sendToBack(&label);
  // Recording the text is what lets HideTableNote and a later ShowTableNote tell this note from a
  // written message.
  table.setMessageNote(text);
  return true;
}

void HideTableNote(TableScene& table, const QString& text) {
  const QString shown = table.messageNote();
  // Nothing recorded still shows, or a different note replaced this one: that note stays.
  if (shown.isEmpty() || (!text.isEmpty() && shown != text)) return;
  table.message()->hide();
  table.setMessageNote(QString());
}

TableNote::TableNote(AppContext& context, TableScene& table) : table_(&table), ticket_(context.run) {}

TableNote::~TableNote() { hide(); }

bool TableNote::show(const QString& text) {
  if (text.isEmpty()) hide();
  // A stopped run or a destroyed scene shows nothing; the QPointer turns null when the scene is
  // deleted.
  if (text.isEmpty() || table_.isNull() || ticket_.stopped()) return false;
  if (!ShowTableNote(*table_, text)) {
    // The written message holds the label, so this object owns no words on it and its hide must
    // not clear anything.
    text_.clear();
    return false;
  }
  text_ = text;
  return true;
}

void TableNote::hide() {
  // A newer run's spread may hold the label by now.
  if (!table_.isNull() && !text_.isEmpty() && !ticket_.superseded()) HideTableNote(*table_, text_);
  text_.clear();
}

ClickGuidance::ClickGuidance(AppContext& context, TableScene& table, ClickWait wait) : TableNote(context, table) {
  // The run's setting decides whether the wait shows words; with it off the object shows nothing
  // and its destructor's hide does nothing.
  if (context.run.ClickGuidance) show(ClickGuidanceText(context, wait));
}

}  // namespace quillory
