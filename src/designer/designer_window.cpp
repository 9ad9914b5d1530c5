/*
 * The spread designer window: a slot picker and name field, tabs for the layout canvas, deck, step
 * list and descriptions, and undo, redo, save, try and close buttons. Every widget change goes
 * through edit or editPosition, which push a DesignEditCommand onto the window's single undo
 * stack. The canvas, deck and step editors share that stack. The design's changed signal drives
 * refresh, which writes the spread back into the widgets under signal blockers, so showing a value
 * never pushes another edit. Opening another slot and closing ask about unsaved changes; opening
 * and saving mark the stack clean so it matches the file on disk. Trying a spread saves it, hides
 * the window and passes the slot to the table through callbacks.
 */
#include "designer/designer_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "designer/deck_choice_editor.h"
#include "designer/design_commands.h"
#include "designer/design_edits.h"
#include "designer/program_recipes.h"
#include "designer/step_list_editor.h"
#include "editors/spread_template.h"
#include "engine/spread_start.h"
#include "platform/message_boxes.h"
#include "session/app_context.h"
#include "session/spread_options.h"

namespace quillory {
namespace {

// The fields whose typing merges into one undo step each.
enum TextField { kNoText = 0, kName, kLabel, kMessage, kDescription1, kDescription2 };

// The canvas receives this spacing when the grid box is ticked and 0 when it is not, which turns
// the grid off.
constexpr int kGridSpacing = 20;

// The files keep CR LF line breaks; the text areas show LF.
QString ForArea(const QString& stored) { return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Only CR LF is changed on reading, so "a\r\nb" is shown as "a\nb" and written back as "a\r\nb".
QString ForFile(const QString& shown) { return QString(shown).replace(u'\n', QStringLiteral("\r\n")); }

void SetAreaText(QPlainTextEdit* area, const QString& stored) {
  // Skipping text that is already shown keeps the cursor where it is.
  if (area->toPlainText() == ForArea(stored)) return;
  // Without the blocker, setting the text would emit textChanged, and that would push an edit of
  // its own.
  const QSignalBlocker blocker(area);
  area->setPlainText(ForArea(stored));
}

void SetLineText(QLineEdit* line, const QString& text) {
  if (line->text() == text) return;
  const QSignalBlocker blocker(line);
  line->setText(text);
}

}  // namespace

SpreadDesigner::SpreadDesigner(AppContext& context, DesignBacks backs, QSize table, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), table_(table) {
  setObjectName(QStringLiteral("SpreadDesigner"));
  // Closing only hides the window, so the same object, with its design and undo stack, comes back
  // when shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Without a Japanese font of its own, each line of text borrowed its glyphs by what it held: a line
  // of kanji alone from another font than a line with kana, and the rows of a list fell out of line.
  QFont japanese;
  japanese.setFamilies({QStringLiteral("ＭＳ Ｐゴシック")});
  setFont(japanese);
  // The canvas and the step list get the same design and stack, so their edits are undone together
  // with the window's.
  canvas_ = new DesignCanvas(design_, stack_, std::move(backs), this);
  canvas_->setTableSize(table_);
  steps_ = new StepListEditor(design_, stack_, this);

  slotChoice_ = new QComboBox(this);
  slotChoice_->setAccessibleName(tr("スロット"));
  slotChoice_->setMaxVisibleItems(25);
  // Item index n - 1 holds slot n; the item texts are filled in by refreshSlotNames.
  for (int n = 1; n <= kSpreadSlots; ++n) slotChoice_->addItem(QString(), n);
  name_ = new QLineEdit(this);
  name_->setAccessibleName(tr("スプレッド名"));
  status_ = new QLabel(this);
  status_->setTextFormat(Qt::PlainText);
  // A long spread name wraps instead of widening the window.
  status_->setWordWrap(true);
  pageBack_ = new QPushButton(this);
  // This button is shown only after a trial has left the strip on a different page.
  pageBack_->hide();
  copy_ = new QPushButton(tr("空きスロットにコピー"), this);
  // Kept beside the spread file, not in it: applies at once, to the slot, and is no step to undo.
  clickGuidance_ = new QCheckBox(tr("カードのクリックを案内する"), this);
  clickGuidance_->setToolTip(
      tr("カードのクリックを待つところで、書かれたメッセージがなければ、テーブルに案内を出します。"));

  tabs_ = new QTabWidget(this);
  tabs_->addTab(buildLayoutTab(), tr("配置"));
  deck_ = new DeckChoiceEditor(design_, stack_, context_.cards, this);
  tabs_->addTab(deck_, tr("デッキ"));
  tabs_->addTab(steps_, tr("手順"));
  tabs_->addTab(buildDescriptionTab(), tr("説明"));

  auto* undo = new QPushButton(tr("元に戻す"), this);
  auto* redo = new QPushButton(tr("やり直し"), this);
  auto* save = new QPushButton(tr("保存"), this);
  auto* tryOut = new QPushButton(tr("試す"), this);
  tryOut->setToolTip(tr("保存して、テーブルで試します。スプレッド作成（Ctrl+E）でこの画面に戻ります。"));
  auto* close = new QPushButton(tr("閉じる"), this);
  connect(undo, &QPushButton::clicked, &stack_, &QUndoStack::undo);
  connect(redo, &QPushButton::clicked, &stack_, &QUndoStack::redo);
  connect(&stack_, &QUndoStack::canUndoChanged, undo, &QWidget::setEnabled);
  connect(&stack_, &QUndoStack::canRedoChanged, redo, &QWidget::setEnabled);
  // Both buttons start disabled, because the stack only signals when canUndo or canRedo changes.
  undo->setEnabled(false);
  redo->setEnabled(false);
  connect(save, &QPushButton::clicked, this, [this] { this->save(); });
  connect(tryOut, &QPushButton::clicked, this, [this] { this->tryOut(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(copy_, &QPushButton::clicked, this, [this] { copyToFreeSlot(); });
  connect(pageBack_, &QPushButton::clicked, this, [this] {
    // This turns the strip back to the place saved by tryOut, then hides the button.
    if (placeBeforeTrial_ && turnStrip) turnStrip(*placeBeforeTrial_);
    forgetPageBack();
  });
  // The widgets in editors_ are disabled together when the slot is read-only.
  editors_ << save << tryOut;

  const std::pair<QKeySequence, void (QUndoStack::*)()> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Z), &QUndoStack::undo},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), &QUndoStack::redo},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &QUndoStack::redo}};
  for (const auto& [sequence, action] : keys) {
    auto* shortcut = new QShortcut(sequence, this);
    // WindowShortcut makes the keys work from any child of the window.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, &stack_, action);
  }
  auto* saveKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
  saveKey->setContext(Qt::WindowShortcut);
  connect(saveKey, &QShortcut::activated, this, [this] { this->save(); });

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("スロット"), this));
  top->addWidget(slotChoice_);
  top->addWidget(new QLabel(tr("名前"), this));
  top->addWidget(name_, 1);
  top->addWidget(copy_);
  top->addWidget(clickGuidance_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(status_, 1);
  bottom->addWidget(pageBack_);
  for (QPushButton* b : {undo, redo, save, tryOut, close}) bottom->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(tabs_, 1);
  layout->addLayout(bottom);

  connect(slotChoice_, &QComboBox::activated, this, [this](int index) {
    // When the open is refused or cancelled, the box goes back to the slot still shown, without
    // emitting activated again.
    if (!openSlot(index + 1)) {
      const QSignalBlocker blocker(slotChoice_);
      slotChoice_->setCurrentIndex(design_.slot() - 1);
    }
  });
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Each keystroke pushes an edit with merge key kName, so a run of typing in the name is one
    // undo step.
    edit(
        tr("名前"),
        [&text](SpreadDef& s) {
          s.FileName = text;
          return true;
        },
        kName);
  });
  connect(clickGuidance_, &QCheckBox::toggled, this, [this](bool on) {
    // The guidance setting goes straight to the settings file and is not part of undo.
    if (!SetClickGuidanceOn(context_, design_.slot(), on)) {
      context_.messages.inform(tr("案内の設定を quillory.ini に書き込めませんでした。"));
    }
  });
  connect(&design_, &SpreadDesign::changed, this, &SpreadDesigner::refresh);
  connect(canvas_, &DesignCanvas::selectionChanged, this, &SpreadDesigner::refreshSelection);
  // The clean state decides the title's " *", so a change of it needs a refresh too.
  connect(&stack_, &QUndoStack::cleanChanged, this, &SpreadDesigner::refresh);
  // Only the children that exist at this point get the filter; both tab builders have already run.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  resize(1100, 760);
}

QWidget* SpreadDesigner::buildLayoutTab() {
  auto* page = new QWidget(this);
  canvasArea_ = new QScrollArea(page);
  canvasArea_->setWidget(canvas_);
  // The canvas shows no scroll bars of its own; the scroll area around it does the scrolling.
  canvas_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  canvas_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  positionPanel_ = new QGroupBox(tr("選んだ位置"), page);
  labelText_ = new QLineEdit(positionPanel_);
  labelText_->setAccessibleName(tr("ラベル"));
  number_ = new QSpinBox(positionPanel_);
  number_->setAccessibleName(tr("番号"));
  // Typing "12" is one renumbering, not two.
  number_->setKeyboardTracking(false);
  sideways_ = new QCheckBox(tr("横置"), positionPanel_);
  readingMode_ = new QComboBox(positionPanel_);
  readingMode_->setAccessibleName(tr("読み方"));
  readingMode_->addItems(
      {tr("正逆を区別してリーディング"), tr("正位置としてリーディング"), tr("逆位置としてリーディング")});
  excluded_ = new QCheckBox(tr("開かず、読まない"), positionPanel_);
  meaningCard_ = new QCheckBox(tr("意味札にする"), positionPanel_);
  auto* labelPlace = new QHBoxLayout;
  //: Where a position's label sits beside its card.
  const std::pair<const char*, QPoint> places[] = {{QT_TR_NOOP("上"), {0, -kLabelOffset}},
                                                   {QT_TR_NOOP("下"), {0, kLabelOffset}},
                                                   {QT_TR_NOOP("左"), {-kLabelOffset, 0}},
                                                   {QT_TR_NOOP("右"), {kLabelOffset, 0}}};
  for (const auto& [caption, offset] : places) {
    auto* b = new QPushButton(tr(caption), positionPanel_);
    b->setAccessibleName(tr("ラベルを%1に").arg(tr(caption)));
    const QPoint at = offset;
    connect(b, &QPushButton::clicked, this, [this, at] {
      editPosition(tr("ラベルの場所"), [at](SpreadPosition& p) {
        // The label is placed relative to where the card is now: with the card at (300, 200), "下"
        // puts the label at (300, 280).
        p.LabelX = p.CardX + at.x();
        p.LabelY = p.CardY + at.y();
      });
    });
    labelPlace->addWidget(b);
    editors_ << b;
  }
  auto* remove = new QPushButton(tr("位置を削除"), positionPanel_);
  auto* form = new QFormLayout(positionPanel_);
  form->addRow(tr("番号"), number_);
  form->addRow(tr("ラベル"), labelText_);
  form->addRow(tr("ラベルの場所"), labelPlace);
  form->addRow(sideways_);
  form->addRow(tr("読み方"), readingMode_);
  form->addRow(excluded_);
  form->addRow(meaningCard_);
  form->addRow(remove);

  auto* tablePanel = new QGroupBox(tr("テーブル"), page);
  message_ = new QPlainTextEdit(tablePanel);
  message_->setAccessibleName(tr("メッセージ"));
  // The area's own undo is off because the designer's stack already holds the typing.
  message_->setUndoRedoEnabled(false);
  message_->setMaximumHeight(70);
  messageAtStart_ = new QCheckBox(tr("開始時にメッセージを表示"), tablePanel);
  layoutAtStart_ = new QCheckBox(tr("開始時にカードを並べる"), tablePanel);
  background_ = new QComboBox(tablePanel);
  background_->setAccessibleName(tr("開始時の背景"));
  background_->addItem(tr("なし"));
  // Item k selects background number k - 1; item 0 means no background.
  for (int k = 1; k <= 10; ++k) background_->addItem(tr("背景画像%1（BACK%2）").arg(k).arg(k, 2, 10, QLatin1Char('0')));
  lineWidth_ = new QSpinBox(tablePanel);
  lineWidth_->setRange(0, 20);
  grid_ = new QCheckBox(tr("グリッドに合わせる"), tablePanel);
  auto* zoom = new QComboBox(tablePanel);
  zoom->setAccessibleName(tr("表示の大きさ"));
  // The data 0 stands for fitting the canvas to the window.
  zoom->addItem(tr("ウィンドウに合わせる"), 0);
  for (int percent : {100, 75, 50}) zoom->addItem(QStringLiteral("%1%").arg(percent), percent);
  lineTool_ = new QPushButton(tr("線を引く"), tablePanel);
  lineTool_->setCheckable(true);
  auto* tableForm = new QFormLayout(tablePanel);
  tableForm->addRow(tr("メッセージ"), message_);
  tableForm->addRow(messageAtStart_);
  tableForm->addRow(layoutAtStart_);
  tableForm->addRow(tr("開始時の背景"), background_);
  tableForm->addRow(tr("線の太さ"), lineWidth_);
  tableForm->addRow(lineTool_);
  tableForm->addRow(grid_);
  tableForm->addRow(tr("表示の大きさ"), zoom);
  auto* hint = new QLabel(tr("空いた所をクリックで位置を追加、ドラッグで移動、矢印キーで少しずつ移動、"
                             "Deleteで削除。Shiftを押しながら二つの位置をクリックすると線で結びます。"),
                          tablePanel);
  hint->setTextFormat(Qt::PlainText);
  hint->setWordWrap(true);
  tableForm->addRow(hint);

  auto* side = new QVBoxLayout;
  side->addWidget(positionPanel_);
  side->addWidget(tablePanel);
  side->addStretch(1);
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(canvasArea_, 1);
  layout->addLayout(side);

  connect(labelText_, &QLineEdit::textEdited, this, [this](const QString& text) {
    editPosition(
        tr("ラベル"), [&text](SpreadPosition& p) { p.LabelText = text; }, kLabel);
  });
  connect(number_, &QSpinBox::valueChanged, this, [this](int to) {
    const int from = selectedPosition();
    // 0 means no position is selected. An equal value means nothing has changed.
    if (from == 0 || to == from) return;
    edit(tr("番号の変更"), [from, to](SpreadDef& s) {
      MovePositionNumber(s, from, to);
      return true;
    });
    // After renumbering, the position carries number to, so the selection follows it there.
    canvas_->select({DesignElement::Card, to});
  });
  connect(sideways_, &QCheckBox::clicked, this,
          [this](bool on) { editPosition(tr("横置"), [on](SpreadPosition& p) { p.Placement = on ? 1 : 0; }); });
  connect(readingMode_, &QComboBox::activated, this, [this](int mode) {
    // The index in the box, 0 to 2, is stored directly as ReadingMode.
    editPosition(tr("読み方"), [mode](SpreadPosition& p) { p.ReadingMode = static_cast<qint16>(mode); });
  });
  connect(excluded_, &QCheckBox::clicked, this,
          [this](bool on) { editPosition(tr("開かない位置"), [on](SpreadPosition& p) { p.Excluded = on ? 1 : 0; }); });
  connect(meaningCard_, &QCheckBox::clicked, this, [this](bool on) {
    const int i = selectedPosition();
    edit(tr("意味札"), [i, on](SpreadDef& s) {
      // Unticking sets the meaning card to none, whichever position held it.
      s.MeaningCardPosition = static_cast<qint16>(on ? i : 0);
      return true;
    });
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    const int i = selectedPosition();
    edit(tr("位置の削除"), [i](SpreadDef& s) {
      RemovePosition(s, i);
      // Returning false when nothing is selected means no step is pushed.
      return i != 0;
    });
  });
  connect(message_, &QPlainTextEdit::textChanged, this, [this] {
    // The text is stored with CR LF line breaks, as the file keeps them.
    const QString text = ForFile(message_->toPlainText());
    edit(
        tr("メッセージ"),
        [&text](SpreadDef& s) {
          s.Message = text;
          return true;
        },
        kMessage);
  });
  // The helper ties a check box to one qint16 field of the spread, storing 1 when ticked and 0
  // when not.
  const auto flag = [this](QCheckBox* box, qint16 SpreadDef::*member, const QString& text) {
    connect(box, &QCheckBox::clicked, this, [this, member, text](bool on) {
      edit(text, [member, on](SpreadDef& s) {
        s.*member = on ? 1 : 0;
        return true;
      });
    });
  };
  flag(messageAtStart_, &SpreadDef::MessageAtStart, tr("開始時のメッセージ"));
  flag(layoutAtStart_, &SpreadDef::LayoutAtStart, tr("開始時の配置"));
  connect(background_, &QComboBox::activated, this, [this](int choice) {
    edit(tr("開始時の背景"), [choice](SpreadDef& s) {
      // Choosing item 3, for example, stores BackgroundAtStart 1 and BackgroundNumber 2.
      s.BackgroundAtStart = choice > 0 ? 1 : 0;
      // With no background the number stays as it was, so choosing none and back changes nothing.
      if (choice > 0) s.BackgroundNumber = static_cast<qint16>(choice - 1);
      return true;
    });
  });
  connect(lineWidth_, &QSpinBox::valueChanged, this, [this](int width) {
    edit(tr("線の太さ"), [width](SpreadDef& s) {
      s.LineWidth = static_cast<qint16>(width);
      return true;
    });
  });
  connect(zoom, &QComboBox::activated, canvas_, [this, zoom](int index) { chooseZoom(zoom->itemData(index).toInt()); });
  // The canvas starts fitted to the window.
  chooseZoom(0);
  connect(grid_, &QCheckBox::toggled, canvas_, [this](bool on) { canvas_->setGrid(on ? kGridSpacing : 0); });
  connect(lineTool_, &QPushButton::toggled, canvas_,
          [this](bool on) { canvas_->setTool(on ? DesignCanvas::Tool::Line : DesignCanvas::Tool::Place); });
  editors_ << labelText_ << number_ << sideways_ << readingMode_ << excluded_ << meaningCard_ << remove << message_
           << messageAtStart_ << layoutAtStart_ << background_ << lineWidth_ << lineTool_;
  return page;
}

QWidget* SpreadDesigner::buildDescriptionTab() {
  auto* page = new QWidget(this);
  description1_ = new QPlainTextEdit(page);
  description2_ = new QPlainTextEdit(page);
  description1_->setAccessibleName(tr("１項"));
  description2_->setAccessibleName(tr("２項"));
  auto* fill = new QPushButton(tr("テンプレート"), page);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(tr("１項"), page));
  layout->addWidget(description1_, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(tr("２項"), page));
  row->addStretch(1);
  row->addWidget(fill);
  layout->addLayout(row);
  layout->addWidget(description2_, 1);
  // Each area gets its own merge key, so typing in one area never merges with typing in the other.
  const std::pair<QPlainTextEdit*, int> sections[] = {{description1_, kDescription1}, {description2_, kDescription2}};
  for (const auto& [area, field] : sections) {
    area->setUndoRedoEnabled(false);
    QPlainTextEdit* shown = area;
    const int merged = field;
    connect(area, &QPlainTextEdit::textChanged, this, [this, shown, merged] {
      const QString text = ForFile(shown->toPlainText());
      edit(
          tr("説明"),
          [&text, merged](SpreadDef& s) {
            (merged == kDescription1 ? s.Description1 : s.Description2) = text;
            return true;
          },
          merged);
    });
  }
  connect(fill, &QPushButton::clicked, this, &SpreadDesigner::fillTemplate);
  editors_ << description1_ << description2_ << fill;
  return page;
}

void SpreadDesigner::chooseZoom(int percent) {
  const bool fit = percent == 0;
  if (fit) {
    canvas_->fitToWindow();
  } else {
    canvas_->setZoom(percent / 100.0);
  }
  // Fitted, the canvas takes the area's size and there is nothing to scroll to.
  const Qt::ScrollBarPolicy bars = fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  canvasArea_->setHorizontalScrollBarPolicy(bars);
  canvasArea_->setVerticalScrollBarPolicy(bars);
  // Only a fitted canvas resizes with the area; at a fixed zoom it keeps its size and the area
  // scrolls.
  canvasArea_->setWidgetResizable(fit);
}

QAbstractButton* SpreadDesigner::deckButton(int choice) const { return deck_->button(choice); }
QListWidget* SpreadDesigner::handPicked() const { return deck_->cards(); }

void SpreadDesigner::edit(const QString& text, const std::function<bool(SpreadDef&)>& change, int textField) {
  // A read-only window pushes nothing, whichever widget asks.
  if (readOnly_) return;
  // Only edits with a text field merge. The field number itself is the merge key.
  PushDesignEdit(stack_, design_, text, change, textField == kNoText ? DesignMerge::None : DesignMerge::Text,
                 textField);
}

void SpreadDesigner::editPosition(const QString& text, const std::function<void(SpreadPosition&)>& change,
                                  int textField) {
  const int i = selectedPosition();
  if (i == 0) return;
  edit(
      text,
      [i, &change](SpreadDef& s) {
        change(s.Positions[i]);
        return true;
      },
      textField == kNoText ? kNoText : textField * 100 + i);
}

int SpreadDesigner::selectedPosition() const {
  const DesignSelection selected = canvas_->selection();
  // A selected card or label both mean that position. An index outside 1 to PositionCount gives 0.
  const bool position = selected.element == DesignElement::Card || selected.element == DesignElement::Label;
  if (!position || selected.index < 1 || selected.index > design_.spread().PositionCount) return 0;
  return selected.index;
}

void SpreadDesigner::fillTemplate() {
  if (readOnly_) return;
  const SpreadDef& s = design_.spread();
  const std::optional<QString> composed = ComposeSpreadTemplate(s, s.FileName);
  // An empty result stops the template: the user is told and nothing is pushed.
  if (!composed) {
    context_.messages.inform(tr("手順に名前のないコードがあるため、テンプレートを作れません。"));
    return;
  }
  // The user is asked only when 2項 already holds text, and No is the default answer.
  if (!s.Description2.isEmpty() &&
      !context_.messages.confirm(tr("２項をテンプレートで置き換えます。よろしいですか？"), false)) {
    return;
  }
  const QString text = *composed;
  edit(tr("テンプレート"), [&text](SpreadDef& d) {
    d.Description2 = text;
    return true;
  });
}

bool SpreadDesigner::openSlot(int n) {
  if (n < 1 || n > kSpreadSlots) return false;
  // Reopening the slot already shown skips this question; closeEvent relies on that to drop
  // changes.
  if (modified() && n != design_.slot()) {
    switch (context_.messages.askToSave(tr("スプレッドが変更されています。保存しますか？"))) {
      case SaveAnswer::Save:
        // If saving fails, the current slot stays open.
        if (!save()) return false;
        break;
      case SaveAnswer::Discard: break;
      case SaveAnswer::Cancel: return false;
    }
  }
  DesignFile file = ReadDesignFile(context_.dataFiles(), n, table_);
  context_.messages.tell(file.message);
  // A refused file leaves the current design in place; its message has already been shown.
  if (file.state == DesignFile::State::Refused) return false;
  if (file.state == DesignFile::State::New) {
    // A new file takes its slot's name from the settings, or a default name when that is empty.
    const QString name = context_.settings.SpreadNames[n];
    file.spread.FileName = name.isEmpty() ? QStringLiteral("新しいスプレッド") : name;
  }
  // The stack is cleared before the new spread is loaded, so no step points back at the old one.
  stack_.clear();
  canvas_->select({});
  deck_->reset();
  // The coordinates belong to the table they were made on.
  const QSize made(file.spread.DesignWidth, file.spread.DesignHeight);
  // A spread made at 1600x1200 is shown at that size, and one made at 5000x900 is cut to 4000x900.
  // A zero width or height falls back to the window's table size.
  const QSize shown = made.width() > 0 && made.height() > 0 ? made.boundedTo(QSize(4000, 4000)) : table_;
  canvas_->setTableSize(shown);
  design_.open(n, std::move(file));
  // Marking the stack clean after loading makes the loaded spread count as unmodified.
  stack_.setClean();
  savedNote_.clear();
  setReadOnly(context_.settings.SpreadProtected[n] == 1);
  {
    // The blocker stops toggled from writing back the value that was just read.
    const QSignalBlocker blocker(clickGuidance_);
    clickGuidance_->setChecked(ClickGuidanceOn(context_, n));
  }
  refresh();
  return true;
}

bool SpreadDesigner::copyToFreeSlot() {
  for (int n = 1; n <= kSpreadSlots; ++n) {
    // A slot is free only if it is unprotected, has no name and has no file on disk.
    if (context_.settings.SpreadProtected[n] == 1 || !context_.settings.SpreadNames[n].isEmpty()) continue;
    if (ReadDesignFile(context_.dataFiles(), n, table_).state != DesignFile::State::New) continue;
    const QString name = design_.spread().FileName + QStringLiteral("のコピー");
    stack_.clear();
    design_.moveToSlot(n);
    // The copy tells the table what the original did.
    SetClickGuidanceOn(context_, n, clickGuidance_->isChecked());
    // The note from a save of the old slot no longer applies to the copy.
    savedNote_.clear();
    setReadOnly(false);
    // The copy is not on disk yet: its naming is the first change, so closing asks.
    edit(tr("コピー"), [&name](SpreadDef& s) {
      s.FileName = name;
      return true;
    });
    refresh();
    return true;
  }
  context_.messages.inform(tr("空いているスロットがありません。"));
  return false;
}

bool SpreadDesigner::save() {
  const int n = design_.slot();
  if (n < 1 || n > kSpreadSlots) {
    context_.messages.inform(tr("スロットが選ばれていません。"));
    return false;
  }
  // Both the window's flag and the current setting are checked.
  if (readOnly_ || context_.settings.SpreadProtected[n] == 1) {
    context_.messages.inform(tr("%1は変更禁止になっています。保存できません。").arg(context_.settings.SpreadNames[n]));
    return false;
  }
  const SpreadDef& s = design_.spread();
  QStringList problems;
  // A problem with entry 0 is not tied to one step, so it gets no step prefix.
  for (const ProgramProblem& problem : CheckProgram(s)) {
    problems.append((problem.entry > 0 ? tr("手順%1: ").arg(problem.entry) : QString()) + ProblemText(problem, s));
  }
  // If the user declines, No being the default, nothing is written.
  if (!problems.isEmpty() &&
      !context_.messages.confirm(tr("このスプレッドには次の問題があります。\r\n") +
                                     problems.join(QStringLiteral("\r\n")) + tr("\r\nこのまま保存しますか？"),
                                 false)) {
    return false;
  }
  // Whether the spread was renamed is decided before the file is written.
  const bool renamed = design_.isNew() || s.FileName != design_.stored().FileName;
  // tell decides from the save's result; false stops before the stack is marked clean.
  if (!context_.messages.tell(design_.save(context_.dataFiles()))) return false;
  stack_.setClean();
  // The settings change only for a non-empty name that differs from the stored one. SettingsDirty
  // marks them to be written later, and slotRenamed passes the new name on.
  if (renamed && !s.FileName.isEmpty() && context_.settings.SpreadNames[n] != s.FileName) {
    context_.settings.SpreadNames[n] = s.FileName;
    context_.state.SettingsDirty = true;
    if (slotRenamed) slotRenamed(n, s.FileName);
  }
  // One pass over the pattern: a name holding "%3" stays as it is.
  savedNote_ = tr("スロット %1「%2」を保存しました（%3）")
                   .arg(QString::number(n), s.FileName, clock().toString(QStringLiteral("HH:mm")));
  refresh();
  return true;
}

bool SpreadDesigner::tryOut() {
  // A trial only runs a saved file, so a failed or declined save stops it.
  if (!save()) return false;
  forgetPageBack();
  // The strip's place is kept so the window can offer a way back to it afterwards.
  if (stripPlace) placeBeforeTrial_ = stripPlace();
  // The user wants to see the table now, not this window over it.
  tryingOut_ = true;
  hide();
  if (startSpread) startSpread(design_.slot());
  return true;
}

void SpreadDesigner::returnFromTrial() {
  tryingOut_ = false;
  // The way back is offered only when the strip is now on a different page than before the trial.
  const bool turned = placeBeforeTrial_ && stripPlace && stripPlace().page != placeBeforeTrial_->page;
  if (turned) {
    // Pages count from 0: page p covers slots kSpreadsPerPage * p + 1 to kSpreadsPerPage * (p +
    // 1).
    const int first = kSpreadsPerPage * placeBeforeTrial_->page + 1;
    pageBack_->setText(tr("元のページ（%1 ～ %2）に戻る").arg(first).arg(first + kSpreadsPerPage - 1));
    pageBack_->show();
  } else {
    forgetPageBack();
  }
  show();
}

void SpreadDesigner::forgetPageBack() {
  placeBeforeTrial_.reset();
  pageBack_->hide();
}

void SpreadDesigner::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  canvas_->setReadOnly(readOnly);
  steps_->setReadOnly(readOnly);
  deck_->setReadOnly(readOnly);
  for (QWidget* editor : editors_) editor->setEnabled(!readOnly);
  name_->setReadOnly(readOnly);
  // The copy button is shown only for a read-only slot, since it is the way to edit such a spread
  // elsewhere.
  copy_->setVisible(readOnly);
}

void SpreadDesigner::refreshSlotNames() {
  for (int n = 1; n <= kSpreadSlots; ++n) {
    const QString name = context_.settings.SpreadNames[n];
    const QString mark = context_.settings.SpreadProtected[n] == 1 ? tr("（変更禁止）") : QString();
    // Each item reads like "3: name", with （空き） for an unnamed slot and （変更禁止） added for a
    // protected one.
    slotChoice_->setItemText(n - 1, QStringLiteral("%1: ").arg(n) + (name.isEmpty() ? tr("（空き）") : name) + mark);
  }
}

void SpreadDesigner::refresh() {
  const SpreadDef& s = design_.spread();
  refreshSlotNames();
  {
    const QSignalBlocker blocker(slotChoice_);
    slotChoice_->setCurrentIndex(design_.slot() - 1);
  }
  SetLineText(name_, s.FileName);
  SetAreaText(message_, s.Message);
  SetAreaText(description1_, s.Description1);
  SetAreaText(description2_, s.Description2);
  {
    // The blockers keep the values set here from pushing edits.
    const QSignalBlocker a(messageAtStart_), b(layoutAtStart_), c(lineWidth_), d(background_);
    background_->setCurrentIndex(
        s.BackgroundAtStart == 1 && s.BackgroundNumber >= 0 && s.BackgroundNumber < 10 ? s.BackgroundNumber + 1 : 0);
    messageAtStart_->setChecked(s.MessageAtStart == 1);
    layoutAtStart_->setChecked(s.LayoutAtStart == 1);
    lineWidth_->setValue(s.LineWidth);
  }
  refreshSelection();
  QString state = tr("配置 %1 か所・デッキ %2 枚・手順 %3").arg(s.PositionCount).arg(s.DeckCount).arg(s.StepCount);
  if (readOnly_) state = tr("変更禁止のスロットです（読むだけ）。  ") + state;
  if (!savedNote_.isEmpty()) state += QStringLiteral("  ") + savedNote_;
  status_->setText(state);
  // The title gets " *" while the stack is not clean.
  setWindowTitle(tr("スプレッド作成 - %1: %2").arg(QString::number(design_.slot()), s.FileName) +
                 (modified() ? QStringLiteral(" *") : QString()));
}

void SpreadDesigner::refreshSelection() {
  const int i = selectedPosition();
  // The position panel is usable only with a position selected in an editable slot.
  positionPanel_->setEnabled(i != 0 && !readOnly_);
  const SpreadDef& s = design_.spread();
  // With nothing selected, an empty position clears the panel's widgets.
  const SpreadPosition shown = i != 0 ? s.Positions[i] : SpreadPosition{};
  const QSignalBlocker a(number_), b(sideways_), c(readingMode_), d(excluded_), e(meaningCard_);
  // The minimum drops to 0 with nothing selected, so setValue(0) is still within the range.
  number_->setRange(i != 0 ? 1 : 0, std::max<int>(1, s.PositionCount));
  number_->setValue(i);
  SetLineText(labelText_, shown.LabelText);
  // Only positions up to LabelCount have a label that can be edited.
  labelText_->setEnabled(i != 0 && i <= s.LabelCount);
  sideways_->setChecked(shown.Placement == 1);
  // A ReadingMode outside 0 to 2 shows no item at all.
  readingMode_->setCurrentIndex(shown.ReadingMode >= 0 && shown.ReadingMode <= 2 ? shown.ReadingMode : -1);
  excluded_->setChecked(shown.Excluded == 1);
  meaningCard_->setChecked(i != 0 && s.MeaningCardPosition == i);
}

bool SpreadDesigner::eventFilter(QObject* watched, QEvent* event) {
  // The text fields' own undo would take back typing the designer's undo already holds.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->keyCombination() == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
        key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
      // Swallowing the override before the widget sees it leaves these keys to the window's
      // QShortcuts.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SpreadDesigner::closeEvent(QCloseEvent* event) {
  if (modified()) {
    switch (context_.messages.askToSave(tr("スプレッドが変更されています。保存しますか？"))) {
      case SaveAnswer::Save:
        if (!save()) {
          // Ignoring the event keeps the window open after a failed save.
          event->ignore();
          return;
        }
        break;
      case SaveAnswer::Discard:
        // What was thrown away does not come back when the window opens again.
        stack_.setClean();
        // The stack is clean at this point, so reopening the slot reloads it from disk without
        // asking.
        openSlot(design_.slot());
        break;
      case SaveAnswer::Cancel: event->ignore(); return;
    }
  }
  forgetPageBack();
  QWidget::closeEvent(event);
  // closed is emitted only after the close has gone ahead.
  emit closed();
}

}  // namespace quillory
