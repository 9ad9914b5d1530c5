/*
 * The results window shows the reading history's texts and sends them to the clipboard, the
 * printer or the page. The constructor puts eleven history buttons and a clear button on the upper
 * bar, five command buttons on the lower bar, and a text area between them. showHistory turns a
 * button number into a ring slot. showSlot loads and composes that entry, and showText cuts it and
 * records it in ShownText, which printText prints. After setJournal, a question and notes line
 * follows the slot shown. Its edits go to a JournalWriter on editingFinished, after a pause in
 * typing, on hide, on a switch of entry and in the destructor.
 */
#include "results/results_window.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include "display/bevel_button.h"
#include "display/colour_value.h"
#include "display/shown_text.h"
#include "display/text_area.h"
#include "journal/history_import.h"
#include "journal/journal_store.h"
#include "platform/clipboard.h"
#include "platform/message_boxes.h"
#include "platform/printer.h"
#include "platform/screen_units.h"
#include "results/journal_writer.h"
#include "results/reading_result.h"
#include "results/result_html.h"
#include "results/result_image.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Positions and sizes here are in twips, as PlaceTwips takes them.
constexpr int kButtonTop = 90;
constexpr int kButtonHeight = 225;
constexpr int kCommandWidth = 1305;
// Command buttons lie right to left in Command order: Close at 7800, Html at 1920. Each left is
// 1470 twips from the next, leaving 165 twips between buttons 1305 wide.
const int kCommandLefts[] = {7800, 6330, 4860, 3390, 1920};
// Indexed by Command; QT_TRANSLATE_NOOP only marks the captions, and tr() in the constructor
// translates them under the same context.
const char* const kCommandCaptions[] = {
    QT_TRANSLATE_NOOP("quillory::ResultsWindow", "閉じる"), QT_TRANSLATE_NOOP("quillory::ResultsWindow", "コピー"),
    QT_TRANSLATE_NOOP("quillory::ResultsWindow", "テキスト印刷"),
    QT_TRANSLATE_NOOP("quillory::ResultsWindow", "イメージ印刷"), QT_TRANSLATE_NOOP("quillory::ResultsWindow", "HTM")};

// The printer's lines: a line ends at each CR and line feeds are dropped. A last line without a
// CR is printed too rather than lost.
QStringList PrinterLines(const QString& text) {
  QStringList lines;
  QString line;
  // Tracing "A\r\r" gives "A" and an empty line, so an empty line between two CRs is kept; only an
  // empty remainder at the end is dropped.
  for (const QChar c : text) {
    if (c == QLatin1Char('\r')) {
      lines << line;
      line.clear();
    } else if (c != QLatin1Char('\n')) {
      line += c;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

}  // namespace

ResultsWindow::ResultsWindow(AppContext& context, TableScene& table, const QImage& historyBarPicture,
                             const QImage& commandBarPicture, QWidget* parent)
    : BarredWindow(context.state, historyBarPicture, commandBarPicture, parent), context_(context), table_(table) {
  setObjectName(QStringLiteral("COMP_P"));
  setWindowTitle(tr("結果一覧表示"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, ColourFromNumber(kResultsBackColour));
  palette.setColor(QPalette::Text, Qt::black);
  setPalette(palette);
  const AppState& state = context_.state;
  PictureFrame* historyBar = upperBar();
  PictureFrame* commandBar = lowerBar();
  historyBar->setToolTip(tr("履歴"));

  // Button 0 is wider at 1320. Buttons 1 to 10 sit 600 twips apart from 2250, so button 10 spans
  // 7650 to 8205, just left of the clear button at 8250.
  for (int n = 0; n < 11; ++n) {
    auto* button = new BevelButton(state, context_.messages, n == 0 ? tr("今回") : QString::number(n), historyBar);
    button->setObjectName(QStringLiteral("Label2_%1").arg(n));
    button->setFrameHost(historyBar, BevelButton::Host::Box);
    if (n == 0) {
      PlaceTwips(button, 1320, kButtonTop, 885, kButtonHeight);
    } else {
      PlaceTwips(button, 2250 + 600 * (n - 1), kButtonTop, 555, kButtonHeight);
    }
    // The choice is made on the press; the release only redraws the button.
    connect(button, &BevelButton::pressed, this, [this, n](Qt::MouseButton pressedWith) {
      if (pressedWith == Qt::LeftButton) showHistory(n);
    });
    history_[size_t(n)] = button;
  }
  clear_ = new BevelButton(state, context_.messages, tr("クリア"), historyBar);
  clear_->setObjectName(QStringLiteral("Label3"));
  clear_->setFrameHost(historyBar, BevelButton::Host::Box);
  PlaceTwips(clear_, 8250, kButtonTop, 825, kButtonHeight);
  connect(clear_, &BevelButton::clicked, this, [this] { clearHistory(); });

  for (int b = 0; b < 5; ++b) {
    auto* button = new BevelButton(state, context_.messages, tr(kCommandCaptions[b]), commandBar);
    button->setObjectName(QStringLiteral("Label1_%1").arg(b));
    button->setFrameHost(commandBar, BevelButton::Host::Box);
    PlaceTwips(button, kCommandLefts[b], kButtonTop, kCommandWidth, kButtonHeight);
    buttons_[size_t(b)] = button;
  }
  // These connections rely on buttons_ being filled in Command order, index b being the Command
  // value.
  connect(buttons_[Close], &BevelButton::clicked, this, &QWidget::close);
  connect(buttons_[Copy], &BevelButton::clicked, this, &ResultsWindow::copyText);
  connect(buttons_[PrintText], &BevelButton::clicked, this, &ResultsWindow::printText);
  connect(buttons_[PrintImage], &BevelButton::clicked, this, &ResultsWindow::printImage);
  connect(buttons_[Html], &BevelButton::clicked, this, &ResultsWindow::writeHtml);

  text_ = new QTextEdit(this);
  text_->setObjectName(QStringLiteral("Text1"));
  text_->setAcceptRichText(false);
  text_->setFrameShape(QFrame::NoFrame);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // applyFonts reaches text_ and every button, so it must follow their creation.
  applyFonts();

  layOutText();
  // Every button starts drawn unpressed.
  for (BevelButton* button : history_) button->showPressed(false);
  clear_->showPressed(false);
  for (BevelButton* button : buttons_) button->showPressed(false);
  SetReadingTabOrder(this);
  centreOnScreen();
}

void ResultsWindow::applyFonts() {
  ApplySettingFont(context_.settings, 16, text_);
  for (BevelButton* button : history_) ApplySettingFont(context_.settings, 0, button);
  ApplySettingFont(context_.settings, 0, clear_);
  for (BevelButton* button : buttons_) ApplySettingFont(context_.settings, 0, button);
}

void ResultsWindow::open() {
  // Always from the newest reading; an empty history shows an empty text.
  showSlot(context_.history.HistoryIndex);
  // The text is set before showing, so the window never appears with an old reading.
  show();
}

void ResultsWindow::showComposedText() {
  // Unlike showSlot, nothing is loaded or composed here; the text already composed into ResultText
  // is shown as it stands.
  showText(context_.history.ResultText);
  showJournalEntry(context_.history.HistoryIndex);
}

void ResultsWindow::showText(const QString& text) {
  // Printed and copied as shown, so a cut text prints as cut rather than for thousands of pages.
  const QString shown = CutForShowing(text, kMaxShownTextLength);
  SetCentredText(text_, shown);
  // printText reads ShownText, so prints follow the cut text the program showed, while copyText
  // reads the area with the user's edits.
  context_.state.ShownText = shown;
}

QString ResultsWindow::textAreaContents() const { return FromTextArea(text_->toPlainText()); }

void ResultsWindow::showHistory(int n) {
  // Button n counts back from the newest slot around the ring. For example, with HistoryIndex 2
  // and n 5 the slot is -3 + kHistorySlots.
  if (n < 0 || n >= kHistorySlots) return;
  int slot = context_.history.HistoryIndex - n;
  if (slot < 0) slot += kHistorySlots;
  showSlot(slot);
}

void ResultsWindow::showSlot(int slot) {
  // An empty slot shows nothing; the reading shown before stays the one the page is written from.
  if (LoadHistoryEntry(context_, slot)) {
    ComposeResultText(context_);
    showText(context_.history.ResultText);
  } else {
    showText(QString());
  }
  // The journal line follows the slot even when it is empty; showJournalEntry then finds no record
  // and disables the line.
  showJournalEntry(slot);
}

void ResultsWindow::setJournal(std::function<JournalStore*()> journal) {
  journal_ = std::move(journal);
  // A second call only replaces the function; the line and its writer are built once.
  if (journalLine_ != nullptr) return;
  journalLine_ = new QWidget(this);
  journalLine_->setObjectName(QStringLiteral("JournalLine"));
  journalLine_->setAutoFillBackground(true);
  auto* layout = new QHBoxLayout(journalLine_);
  layout->setContentsMargins(4, 2, 4, 2);
  const auto caption = [this](const QString& text) {
    auto* label = new QLabel(journalLine_);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
  };
  question_ = new QLineEdit(journalLine_);
  question_->setAccessibleName(tr("質問"));
  question_->setPlaceholderText(tr("何を占ったか（ジャーナルに残ります）"));
  notes_ = new QPlainTextEdit(journalLine_);
  notes_->setAccessibleName(tr("メモ"));
  notes_->setTabChangesFocus(true);
  // Two lines of the notes font plus 10 pixels of frame and padding.
  notes_->setFixedHeight(2 * notes_->fontMetrics().lineSpacing() + 10);
  layout->addWidget(caption(tr("質問")));
  layout->addWidget(question_, 2);
  layout->addWidget(caption(tr("メモ")));
  layout->addWidget(notes_, 3);
  writer_ = new JournalWriter(this);
  // Refusals from the writer reach the user as file reports.
  connect(writer_, &JournalWriter::refused, this, [this](const FileReport& report) { context_.messages.tell(report); });
  // Each keystroke in the notes restarts this single-shot timer, so notes are written 800 ms after
  // typing stops. The question is written when its editing finishes.
  notesPause_ = new QTimer(this);
  notesPause_->setSingleShot(true);
  notesPause_->setInterval(800);
  connect(notesPause_, &QTimer::timeout, this, &ResultsWindow::saveJournalEntry);
  connect(question_, &QLineEdit::editingFinished, this, &ResultsWindow::saveJournalEntry);
  connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
    // No entry means nothing to write. Loading notes in showJournalEntry is done under a signal
    // blocker, so a load never counts as an edit.
    if (journalReading_ == 0) return;
    notesEdited_ = true;
    notesPause_->start();
  });
  journalLine_->show();
  layOutText();
  showJournalEntry(context_.history.HistoryIndex);
}

ResultsWindow::~ResultsWindow() {
  // Without a journal there is nothing to save or finish.
  if (writer_ == nullptr) return;
  saveJournalEntry();
  // finish returns the edits that were never written, and the user is told of them.
  const QStringList lost = writer_->finish();
  if (!lost.empty()) context_.messages.tell(JournalWriter::unwrittenMessage(lost));
}

void ResultsWindow::showJournalEntry(int slot) {
  if (journalLine_ == nullptr) return;
  // Pending edits are written first, because saveJournalEntry uses journalReading_ and
  // journalPath_, which are replaced below.
  saveJournalEntry();
  journalReading_ = 0;
  journalSlot_ = slot;
  // The journal is asked for afresh each time and may be null, in which case the line is disabled.
  JournalStore* store = journal_ ? journal_() : nullptr;
  const QString& record =
      slot >= 0 && slot < kHistorySlots ? context_.history.Entries[static_cast<size_t>(slot)] : QString();
  QString question;
  QString notes;
  // A record whose entry is found but whose question and notes cannot be read counts as no entry.
  if (store != nullptr && !record.isEmpty() && store->findRecordKey(JournalRecordKey(record), journalReading_) &&
      journalReading_ != 0 && !store->questionAndNotes(journalReading_, question, notes)) {
    journalReading_ = 0;
  }
  const bool kept = journalReading_ != 0;
  // The path is kept so that later saves need only it and the writer, not the store.
  journalPath_ = kept ? store->path() : QString();
  // What was typed and not yet written shows over what the journal still holds.
  if (const JournalEdit* e = kept ? writer_->pending(journalReading_, JournalEdit::Question) : nullptr)
    question = e->text;
  if (const JournalEdit* e = kept ? writer_->pending(journalReading_, JournalEdit::Notes) : nullptr) notes = e->text;
  question_->setText(kept ? question : QString());
  // Cleared so the loaded text does not count as a change when editing finishes.
  question_->setModified(false);
  question_->setEnabled(kept);
  {
    const QSignalBlocker quiet(notes_);
    notes_->setPlainText(kept ? notes : QString());
  }
  notes_->setEnabled(kept);
  // Cleared last, so nothing loaded above is taken for an edit.
  notesEdited_ = false;
}

void ResultsWindow::journalChanged() {
  // A line that holds its reading already keeps what is being typed.
  if (journalLine_ != nullptr && journalReading_ == 0) showJournalEntry(journalSlot_);
}

void ResultsWindow::saveJournalEntry() {
  // Stopped first, so a pending timeout does not send the same notes again.
  if (notesPause_ != nullptr) notesPause_->stop();
  // Not the store: at exit the recorder may be gone before this window.
  if (journalReading_ == 0 || journalPath_.isEmpty()) return;
  // One edit is reused; question and notes go as separate writes, each with its own field.
  JournalEdit edit;
  edit.id = journalReading_;
  edit.about = tr("結果表示の占い");
  if (question_->isModified()) {
    // Each flag is cleared before the write, so a repeated call does not resend the same text.
    question_->setModified(false);
    edit.field = JournalEdit::Question;
    edit.text = question_->text();
    writer_->write(journalPath_, edit);
  }
  if (notesEdited_) {
    notesEdited_ = false;
    edit.field = JournalEdit::Notes;
    edit.text = notes_->toPlainText();
    writer_->write(journalPath_, edit);
  }
}

bool ResultsWindow::clearHistory() {
  if (!context_.messages.confirm(tr("結果表示をすべて消去します。よろしいですか？"), false)) return false;
  // Every entry is emptied and the index set back to 0, so the newest reading is slot 0 again.
  for (QString& entry : context_.history.Entries) entry.clear();
  context_.history.HistoryIndex = 0;
  showText(QString());
  return true;
}

void ResultsWindow::copyText() { SetClipboardText(textAreaContents()); }

void ResultsWindow::tellPdf(const PrintOutcome& outcome) {
  // Only a print that went to the PDF file is reported.
  if (!outcome.done || !outcome.toPdf) return;
  context_.messages.inform(tr("既定のプリンタがないため、PDF ファイルに出力しました。") + context_.state.NewLine +
                           QDir::toNativeSeparators(outcome.pdfPath));
}

void ResultsWindow::printText() {
  if (!context_.messages.confirm(tr("結果のテキストをプリンタに送ります。よろしいですか？"), true)) return;
  // The text as the program put it there: edits in the area are not printed.
  const QStringList lines = PrinterLines(context_.state.ShownText);
  // An empty ShownText prints nothing; a text of just CR LF still prints one empty line.
  if (lines.isEmpty()) return;
  // The file a print falls back to when it does not go to a printer.
  const PrintTarget target{context_.appDir.path(u"結果テキスト.PDF"), usePrinters_};
  const PrintOutcome outcome = PrintTextLines(lines, text_->font(), target);
  tellPdf(outcome);
}

void ResultsWindow::printImage() {
  if (!context_.messages.confirm(tr("画面のイメージをプリンタに送ります。よろしいですか？"), true)) return;
  const PrintTarget target{context_.appDir.path(u"結果イメージ.PDF"), usePrinters_};
  // This picture keeps the strips, so the whole client area is printed.
  const PrintOutcome outcome = PrintPicture(TablePicture(table_, false), target);
  tellPdf(outcome);
}

void ResultsWindow::writeHtml() {
  const QString& crLf = context_.state.NewLine;
  if (!context_.messages.confirm(tr("表示されている内容で結果.HTMを更新します。") + crLf +
                                     tr("この操作では結果.BMPは更新されません。") + crLf + tr("よろしいですか？"),
                                 true)) {
    return;
  }
  // A page written from here never carries the picture, even when one exists.
  context_.state.ImageJustSaved = false;
  WriteResultHtml(context_, table_);
}

void ResultsWindow::layOutText() {
  QRect between = layOutBars();
  if (journalLine_ != nullptr) {
    // The journal line takes the bottom of the space between the bars, at most half of it. With
    // 400 rows and a 60-row hint, the line takes the last 60 rows and the text the first 340.
    const int height = std::min(journalLine_->sizeHint().height(), between.height() / 2);
    journalLine_->setGeometry(between.left(), between.bottom() + 1 - height, between.width(), height);
    between.setBottom(between.bottom() - height);
  }
  text_->setGeometry(between);
}

void ResultsWindow::hideEvent(QHideEvent* event) {
  // Hiding the window writes what was edited, so nothing waits for the timer.
  saveJournalEntry();
  BarredWindow::hideEvent(event);
}

void ResultsWindow::resizeEvent(QResizeEvent* event) {
  BarredWindow::resizeEvent(event);
  // A resize can arrive from the base class before the text area exists.
  if (text_ != nullptr) layOutText();
}

}  // namespace quillory
