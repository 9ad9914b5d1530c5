/*
 * Runs the table's menu bar: the buttons listed in kMenuRows, laid out as four rows of five with
 * one row visible, plus a dot marker for the row. Table press signals reach onPressed, which
 * cycles the rows on a bar press or calls press on a button. press draws the button down, runs its
 * MenuCommands entry and draws it up again. MenuRow in the shared state records the visible row,
 * and fourth-row buttons stay hidden while their command is empty. Move signals raise the bar or
 * the strip above other table items.
 */
#include "engine/menu_bar.h"

#include <QPainter>

#include "display/bar_buttons.h"
#include "display/colour_settings.h"
#include "display/program_look.h"
#include "display/table_items.h"
#include "display/table_scene.h"
#include "engine/spread_start.h"
#include "engine/spread_strip.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Captions are indexed by button number; index 2, the start button, gets an empty caption from
// this table.
const std::array<const char*, kMenuButtons> kCaptions = {QT_TRANSLATE_NOOP("quillory::MenuBar", "終了"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "結果一覧表示"),
                                                         "",
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "スプレッド説明"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "ヘルプ"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "基本設定"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "カード設定"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "スプレッド設定"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "操作設定"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "バージョン情報"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "デッキ１"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "デッキ２"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "デッキ３"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "デッキ４"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "デッキ５"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "ジャーナル"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "統計"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "実物のカードで占う"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "今日の一枚"),
                                                         QT_TRANSLATE_NOOP("quillory::MenuBar", "スプレッド作成")};

// An empty command is skipped, so its button does nothing.
void Call(const std::function<void()>& command) {
  if (command) command();
}

}  // namespace

// One dot per row at the bar's right end, the row shown filled in gold. It takes no click: a
// press on it turns the rows as the bar's empty part does.
class RowMarker : public QGraphicsItem {
 public:
  // Dot size, spacing and padding in scene units; with four rows the box is 4·(6+4) − 4 + 2·3 = 42
  // wide and 6 + 2·3 = 12 high.
  static constexpr qreal kDot = 6;
  static constexpr qreal kGap = 4;
  static constexpr qreal kPad = 3;

  explicit RowMarker(QGraphicsItem* parent) : QGraphicsItem(parent) { MarkDecoration(*this); }

  // Repaints right away so that the filled dot follows MenuRow.
  void setRow(int row) {
    row_ = row;
    update();
  }

  QRectF boundingRect() const override {
    return {0, 0, kMenuRowCount * (kDot + kGap) - kGap + 2 * kPad, kDot + 2 * kPad};
  }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    painter->setRenderHint(QPainter::Antialiasing);
    const ProgramColours& colours = LookColours();
    // A dark pill of its own, so the dots do not read as the bar's ornaments.
    painter->setPen(QPen(colours.gold, 1));
    painter->setBrush(colours.deepNavy);
    // The pill is inset by half a pixel so that its 1-pixel outline stays inside the bounding
    // rect.
    const QRectF pill = boundingRect().adjusted(0.5, 0.5, -0.5, -0.5);
    painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    for (int row = 0; row < kMenuRowCount; ++row) {
      // A dot's left edge is 3 + 10·row + 0.5, so the third row's dot starts at 23.5.
      const QRectF dot(kPad + row * (kDot + kGap) + 0.5, kPad + 0.5, kDot - 1, kDot - 1);
      painter->setPen(QPen(colours.paleGold, 1));
      painter->setBrush(row == row_ ? QBrush(colours.paleGold) : QBrush(Qt::NoBrush));
      painter->drawEllipse(dot);
    }
  }

 private:
  int row_ = 0;
};

MenuBar::MenuBar(AppContext& context, TableScene& table, QObject* parent)
    : QObject(parent), context_(context), table_(table) {
  // The bar reacts to the table's press and move signals, not to signals from the buttons
  // themselves.
  connect(&table_, &TableScene::pressed, this, &MenuBar::onPressed);
  connect(&table_, &TableScene::moved, this, &MenuBar::onMoved);
  // After a spread loads, and only when startRowOnStart_ is on, the bar returns to row 0, which
  // holds the start button.
  connect(&context_.events, &ReadingEvents::spreadLoaded, this, [this] {
    if (startRowOnStart_ && context_.state.MenuRow != 0) showRow(0);
  });
  // The marker is a child item of the table's menu bar, so its position is relative to the bar and
  // it moves with it.
  marker_ = new RowMarker(table_.menuBar());
}

void MenuBar::load(int screenWidth) {
  for (int i = 0; i < kMenuButtons; ++i) {
    TableLabel* button = table_.menuButton(i);
    button->setFixedSize(QSize(kButtonWidth, kButtonHeight));
    button->setCaption(tr(kCaptions[i]));
  }
  // Each row places its buttons in columns 1-5, so buttons 0, 9, 10 and 15 share column 1's
  // position; only the shown row is visible.
  for (const auto& row : kMenuRows) {
    for (int column = 0; column < 5; ++column) {
      table_.menuButton(row[column])->moveTo(BarColumnLeft(screenWidth, column + 1), kButtonTop);
    }
  }
  // The marker is centred vertically on the buttons and sits three gaps to the right of the fifth
  // button.
  const QRectF marker = marker_->boundingRect();
  // Beside the fifth column, where a window narrower than the screen still shows it.
  marker_->setPos(BarColumnLeft(screenWidth, 5) + kButtonWidth + 3 * RowMarker::kGap,
                  kButtonTop + (kButtonHeight - marker.height()) / 2);
  showRow(0);
}

void MenuBar::showRow(int row) {
  // Rows are clamped to 0..kMenuRowCount − 1 and stored before the loop below reads MenuRow.
  context_.state.MenuRow = static_cast<qint16>(std::clamp(row, 0, kMenuRowCount - 1));
  // All buttons are hidden first, and then only the offered buttons of the chosen row are shown.
  for (int i = 0; i < kMenuButtons; ++i) table_.menuButton(i)->hide();
  for (int button : kMenuRows[size_t(context_.state.MenuRow)]) {
    if (offered(button)) table_.menuButton(button)->show();
  }
  static_cast<RowMarker*>(marker_)->setRow(context_.state.MenuRow);
  // The bar and the marker share one tooltip that gives the row count and the 1-based current row.
  const QString tip = tr("メニューは %1 段のうち %2 段目です。帯のボタンのない所をクリックすると、次の段に替わります。")
                          .arg(kMenuRowCount)
                          .arg(context_.state.MenuRow + 1);
  table_.menuBar()->setToolTip(tip);
  marker_->setToolTip(tip);
}

// Wraps from the last row back to 0, giving the order 0, 1, 2, 3, 0.
void MenuBar::cycleRow() { showRow(context_.state.MenuRow >= kMenuRowCount - 1 ? 0 : context_.state.MenuRow + 1); }

bool MenuBar::offered(int button) const {
  // Buttons 15-19 are offered only when their command is set; every other button counts as offered
  // even if its command is empty.
  switch (button) {
    case kJournalButtonIndex: return static_cast<bool>(commands.showJournal);
    case kStatisticsButtonIndex: return static_cast<bool>(commands.showStatistics);
    case 17: return static_cast<bool>(commands.readWithRealDeck);
    case 18: return static_cast<bool>(commands.showCardOfTheDay);
    case 19: return static_cast<bool>(commands.designSpread);
    default: return true;
  }
}

void MenuBar::press(int button) {
  // Out-of-range and unoffered buttons are ignored, and the start button does nothing until a
  // spread is chosen and loaded.
  if (button < 0 || button >= kMenuButtons || !offered(button)) return;
  const AppState& state = context_.state;
  if (button == kStartButtonIndex && (state.CurrentSpread == 0 || !state.SpreadLoaded)) return;
  TableLabel* label = table_.menuButton(button);
  // The button is drawn pressed while its command runs; Help also keeps its selected look for that
  // time.
  DrawMenuButton(context_, table_, button, true);
  if (button == kHelpButtonIndex) ShowButtonSelected(context_, *label);
  run(button);
  if (button == kHelpButtonIndex) ShowButtonNormal(context_, *label);
  DrawMenuButton(context_, table_, button, false);
}

void MenuBar::run(int button) {
  switch (button) {
    case 0: Call(commands.exitProgram); break;
    case 1: Call(commands.showResults); break;
    case 2:
      // Start is skipped while MotionBusy is set.
      if (!context_.run.MotionBusy) Call(commands.start);
      break;
    case 3: Call(commands.showDescription); break;
    case 4: Call(commands.showHelp); break;
    case 5: Call(commands.showSettings); break;
    case 6: Call(commands.showCardSettings); break;
    case 9: Call(commands.showVersion); break;
    case kJournalButtonIndex: Call(commands.showJournal); break;
    case kStatisticsButtonIndex: Call(commands.showStatistics); break;
    case 17: Call(commands.readWithRealDeck); break;
    case 18: Call(commands.showCardOfTheDay); break;
    case 19: Call(commands.designSpread); break;
    // The five deck buttons pass deck sets 0-4, so button 12 selects set 2.
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
      if (commands.selectImageSet) commands.selectImageSet(button - 10);
      break;
    default: break;  // "スプレッド設定" and "操作設定" have no command
  }
}

void MenuBar::onPressed(TableElement element, int index, Qt::MouseButton button, QPointF) {
  // Only presses on the bar or its buttons are handled, and left and right presses act alike; the
  // bar is raised before either case.
  if (element != TableElement::MenuBar && element != TableElement::MenuButton) return;
  table_.bringToFront(table_.menuBar());
  if (element == TableElement::MenuBar) {
    if (button == Qt::LeftButton || button == Qt::RightButton) cycleRow();
    return;
  }
  if (button == Qt::LeftButton || button == Qt::RightButton) press(index);
}

void MenuBar::onMoved(TableElement element, int, Qt::MouseButtons, QPointF) {
  // Moving over the bar or its buttons raises the bar, and moving over the strip or its buttons
  // raises the strip.
  if (element == TableElement::MenuBar || element == TableElement::MenuButton) {
    table_.bringToFront(table_.menuBar());
  } else if (element == TableElement::Strip || element == TableElement::StripButton) {
    table_.bringToFront(table_.strip());
  }
}

}  // namespace quillory
