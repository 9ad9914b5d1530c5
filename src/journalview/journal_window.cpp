/*
 * Shows the journal and lets the user edit it: a filter bar, a paged list with the calendar of the
 * day's cards on a second tab, and a detail pane for the chosen reading with its picture,
 * question, tags, notes, result and follow-ups. The list is filled in two ways, both ending in
 * fillList: loadPage reads the store on this thread, while search hands the filter to a
 * JournalSearcher and showFound takes its newest answer. Edits are never written here; saveEdits
 * hands them to a JournalWriter of the window's own, aimed at shownPath_, and it must run before
 * shown_ changes or the typing is lost. HTML and CSV exports write at once, while a PDF runs on a
 * thread of its own until finishPdfExport.
 */
#include "journalview/journal_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "display/colour_value.h"
#include "display/shown_text.h"
#include "display/sub_window.h"
#include "journal/journal_export.h"
#include "journal/journal_search.h"
#include "journal/journal_store.h"
#include "journalview/card_of_day_calendar.h"
#include "journalview/journal_filter_bar.h"
#include "journalview/journal_page.h"
#include "journalview/journal_recorder.h"
#include "journalview/journal_searcher.h"
#include "journalview/journal_texts.h"
#include "platform/chosen_paths.h"
#include "platform/message_boxes.h"
#include "results/journal_writer.h"
#include "results/results_window.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Both the size of one list page and the limit handed to the searcher; each press of more_ asks
// for the next 200, starting at loaded_.
constexpr int kPageSize = 200;
// In device-independent pixels: at a device pixel ratio of 1.5 the picture is scaled to 630 real
// pixels wide.
constexpr int kPictureWidth = 420;
// A PDF made in less time than this shows no progress at all.
constexpr int kProgressDelayMs = 400;
// kCommandCaptions[c] is the caption of the button for command c, so its entries follow the order
// of Command up to CommandCount; they are only marked here and translated in buildLayout.
const char* const kCommandCaptions[] = {QT_TRANSLATE_NOOP("quillory::JournalWindow", "履歴を取り込む"),
                                        QT_TRANSLATE_NOOP("quillory::JournalWindow", "削除"),
                                        QT_TRANSLATE_NOOP("quillory::JournalWindow", "HTML"),
                                        QT_TRANSLATE_NOOP("quillory::JournalWindow", "PDF"),
                                        QT_TRANSLATE_NOOP("quillory::JournalWindow", "CSV"),
                                        QT_TRANSLATE_NOOP("quillory::JournalWindow", "統計"),
                                        QT_TRANSLATE_NOOP("quillory::JournalWindow", "閉じる")};

// The reading's cards as text, for readings kept without a composed result.
QString CardsText(const JournalReading& r) {
  // Each card becomes a bracketed label, the card's name and its orientation, then its meaning
  // when there is one, then a blank line.
  QString text;
  const auto add = [&text](const QString& label, const JournalPosition& p) {
    text += QStringLiteral("[ %1 ]  %2  %3\n").arg(label, p.cardName, JournalOrientationText(p.reversed));
    if (!p.meaning.isEmpty()) text += p.meaning + QStringLiteral("\n");
    text += QStringLiteral("\n");
  };
  // Excluded positions are left out; the meaning card, significator and key card follow the
  // spread's positions, in that order, when the reading has them.
  for (const JournalPosition& p : r.positions) {
    if (!p.excluded) add(p.label, p);
  }
  if (r.meaningCard) add(QCoreApplication::translate("quillory::JournalWindow", "意味札"), *r.meaningCard);
  if (r.significator) add(QCoreApplication::translate("quillory::JournalWindow", "象徴札"), *r.significator);
  if (r.keyCard) add(QCoreApplication::translate("quillory::JournalWindow", "鍵札"), *r.keyCard);
  return text;
}

QStringList ParseTags(const QString& text) {
  // Commas, ideographic commas, full-width commas and whitespace all separate, and a run of them
  // counts as one: "love, work  health" gives three tags, and SkipEmptyParts drops any empty ones
  // at the ends.
  static const QRegularExpression separators(QStringLiteral("[,、，\\s]+"));
  return text.split(separators, Qt::SkipEmptyParts);
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  // Plain text, so that journal text containing markup is shown as typed rather than rendered.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

}  // namespace

JournalWindow::JournalWindow(AppContext& context, JournalRecorder& recorder, QWidget* parent)
    : QWidget(parent, Qt::Window), context_(context), recorder_(recorder) {
  setObjectName(QStringLiteral("JournalWindow"));
  setWindowTitle(tr("ジャーナル"));
  buildLayout();
  applyLook();
  // The export buttons ask for a path through askExportPath; this default offers a file named
  // after the journal, with the suffix of the chosen kind, at appDir's path.
  askExportPath = [this](ExportKind kind) {
    const QString filter = kind == ExportKind::Html  ? QStringLiteral("HTML (*.html *.htm)")
                           : kind == ExportKind::Pdf ? QStringLiteral("PDF (*.pdf)")
                                                     : QStringLiteral("CSV (*.csv)");
    const QString suffix = kind == ExportKind::Html  ? QStringLiteral("html")
                           : kind == ExportKind::Pdf ? QStringLiteral("pdf")
                                                     : QStringLiteral("csv");
    //: The name an export is offered under, before its extension.
    const QString name = tr("ジャーナル");
    return QFileDialog::getSaveFileName(this, tr("書き出し"), context_.appDir.path(name + QLatin1Char('.') + suffix),
                                        filter);
  };
  searcher_ = new JournalSearcher(this);
  // A writer of its own for edits, follow-ups and removals, separate from the recorder's writer.
  writer_ = new JournalWriter(this);
  connect(writer_, &JournalWriter::written, this, [this](qint64, JournalEdit::Field field) {
    // A new tag is offered once it is in the journal.
    if (field == JournalEdit::Tags) refreshChoices();
  });
  connect(writer_, &JournalWriter::refused, this, [this](const FileReport& report) { context_.messages.tell(report); });
  connect(writer_, &JournalWriter::removed, this, [this] { refresh(); });
  connect(searcher_, &JournalSearcher::found, this, &JournalWindow::showFound);
  connect(filter_, &JournalFilterBar::filterChanged, this, &JournalWindow::search);
  // While hidden the window ignores changes, because open() refreshes it before it is shown.
  connect(&recorder_, &JournalRecorder::journalChanged, this, [this] {
    if (isVisible()) refresh();
  });
  connect(list_, &QListWidget::itemSelectionChanged, this, &JournalWindow::showChosen);
  connect(calendar_, &CardOfDayCalendar::readingChosen, this, &JournalWindow::showReadingOf);
  // The calendar reloads only when its tab comes to the front, and refresh reloads it only while
  // it is the tab shown.
  connect(pages_, &QTabWidget::currentChanged, this, [this] {
    if (pages_->currentWidget() == calendar_) calendar_->reload();
  });
  connect(more_, &QPushButton::clicked, this, [this] { loadPage(true); });
  // The question and tags are saved when editing finishes; notes are saved after a pause, because
  // a plain text edit has no such signal.
  connect(question_, &QLineEdit::editingFinished, this, &JournalWindow::saveEdits);
  connect(tags_, &QLineEdit::editingFinished, this, &JournalWindow::saveEdits);
  notesPause_ = new QTimer(this);
  notesPause_->setSingleShot(true);
  // Each keystroke restarts the single-shot timer, so the notes are written 800 ms after typing
  // stops.
  notesPause_->setInterval(800);
  connect(notesPause_, &QTimer::timeout, this, &JournalWindow::saveEdits);
  connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
    // showReading and clearReading set the notes under a QSignalBlocker, so only the user's typing
    // reaches this point; a cleared, read-only pane is skipped.
    if (shown_ == 0 || notes_->isReadOnly()) return;
    notesEdited_ = true;
    notesPause_->start();
  });
  connect(addFollowUp_, &QPushButton::clicked, this, &JournalWindow::addFollowUp);
  connect(newFollowUp_, &QLineEdit::returnPressed, this, &JournalWindow::addFollowUp);
  connect(command(Import), &QPushButton::clicked, this, [this] {
    if (recorder_.importHistory(true)) refresh();
  });
  connect(command(Delete), &QPushButton::clicked, this, &JournalWindow::deleteChosen);
  const std::pair<Command, ExportKind> exports[] = {
      {ExportHtml, ExportKind::Html}, {ExportPdf, ExportKind::Pdf}, {ExportCsv, ExportKind::Csv}};
  for (const auto& [button, kind] : exports) {
    connect(command(button), &QPushButton::clicked, this, [this, kind = kind] {
      // The selection is checked before the dialog so that no path is asked for when nothing can
      // be written; exportChosen checks it again.
      if (chosenIds().empty()) {
        context_.messages.inform(tr("書き出す占いを一覧から選んでください。"));
        return;
      }
      const QString path = askExportPath(kind);
      if (!path.isEmpty()) exportChosen(kind, path);
    });
  }
  connect(command(Statistics), &QPushButton::clicked, this, &JournalWindow::statisticsWanted);
  connect(command(Close), &QPushButton::clicked, this, &QWidget::close);
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] { filter_->searchBox()->setFocus(Qt::ShortcutFocusReason); });
  // A WidgetShortcut on the list only: Delete typed in the text fields edits their text instead of
  // deleting readings.
  auto* remove = new QShortcut(QKeySequence::Delete, list_);
  remove->setContext(Qt::WidgetShortcut);
  connect(remove, &QShortcut::activated, this, &JournalWindow::deleteChosen);
  resize(1100, 720);
}

JournalWindow::~JournalWindow() {
  // The last typing is queued first, so the writer's finish tries to write it as well.
  saveEdits();
  // The last try waits out the lock once more: at exit that is better than losing what was typed.
  const QStringList lost = writer_->finish();
  if (!lost.empty()) context_.messages.tell(JournalWriter::unwrittenMessage(lost));
  // Any PDF export still running is told to stop, and the window waits for its thread before
  // going.
  if (exportStop_) exportStop_->store(true);
  // It stops at its next reading; its queued answers go with this object.
  if (exportThread_) exportThread_->wait();
}

void JournalWindow::buildLayout() {
  filter_ = new JournalFilterBar(context_.cards, this);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("JournalList"));
  // Several readings can be chosen for deleting or exporting; only a single chosen reading fills
  // the detail pane.
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setAccessibleName(tr("占いの一覧"));
  // Every item is two lines, a heading and a second line, so uniform sizes hold.
  list_->setUniformItemSizes(true);
  more_ = new QPushButton(tr("さらに表示"), this);
  status_ = PlainLabel(QString(), this);
  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(list_, 1);
  auto* below = new QHBoxLayout;
  below->addWidget(status_, 1);
  below->addWidget(more_);
  leftLayout->addLayout(below);

  picture_ = new QLabel(this);
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setMinimumHeight(120);
  picture_->setAccessibleName(tr("テーブルの画像"));
  heading_ = PlainLabel(QString(), this);
  heading_->setWordWrap(true);
  question_ = new QLineEdit(this);
  question_->setAccessibleName(tr("質問"));
  question_->setPlaceholderText(tr("何を占ったか"));
  tags_ = new QLineEdit(this);
  tags_->setAccessibleName(tr("タグ"));
  tags_->setPlaceholderText(tr("読点・コンマ・空白で区切る"));
  notes_ = new QPlainTextEdit(this);
  notes_->setAccessibleName(tr("メモ"));
  notes_->setTabChangesFocus(true);
  notes_->setFixedHeight(6 * notes_->fontMetrics().lineSpacing());
  result_ = new QPlainTextEdit(this);
  result_->setMinimumHeight(18 * result_->fontMetrics().lineSpacing());
  result_->setReadOnly(true);
  result_->setAccessibleName(tr("結果"));
  result_->setTabChangesFocus(true);
  followUps_ = new QListWidget(this);
  followUps_->setAccessibleName(tr("後日の記録"));
  followUps_->setWordWrap(true);
  followUps_->setMaximumHeight(110);
  newFollowUp_ = new QLineEdit(this);
  newFollowUp_->setAccessibleName(tr("後日の記録を書く"));
  newFollowUp_->setPlaceholderText(tr("その後どうなったか"));
  addFollowUp_ = new QPushButton(tr("追加"), this);

  auto* detail = new QWidget(this);
  auto* form = new QFormLayout(detail);
  form->addRow(picture_);
  form->addRow(heading_);
  form->addRow(PlainLabel(tr("質問"), detail), question_);
  form->addRow(PlainLabel(tr("タグ"), detail), tags_);
  form->addRow(PlainLabel(tr("メモ"), detail), notes_);
  form->addRow(PlainLabel(tr("結果"), detail), result_);
  form->addRow(PlainLabel(tr("後日の記録"), detail), followUps_);
  auto* followUpLine = new QHBoxLayout;
  followUpLine->addWidget(newFollowUp_, 1);
  followUpLine->addWidget(addFollowUp_);
  form->addRow(QString(), followUpLine);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(detail);
  scroll->setWidgetResizable(true);

  // The calendar reaches the journal through store(), so it opens the journal through the recorder
  // when first needed.
  calendar_ = new CardOfDayCalendar([this] { return store(); }, this);
  pages_ = new QTabWidget(this);
  pages_->addTab(left, tr("一覧"));
  pages_->addTab(calendar_, tr("今日の一枚"));

  auto* split = new QSplitter(this);
  split->addWidget(pages_);
  split->addWidget(scroll);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 3);

  auto* buttons = new QHBoxLayout;
  // The stretch goes in before Statistics, pushing Statistics and the buttons after it to the
  // right end of the row.
  for (int c = 0; c < CommandCount; ++c) {
    commands_[size_t(c)] = new QPushButton(tr(kCommandCaptions[c]), this);
    if (c == Statistics) buttons->addStretch(1);
    buttons->addWidget(commands_[size_t(c)]);
  }
  command(Statistics)->setToolTip(tr("統計 (Ctrl+Shift+J)"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(filter_);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);
  // The detail pane starts empty and read only; clearReading checks notesPause_ because the timer
  // is made only after buildLayout returns.
  clearReading();
}

void JournalWindow::applyLook() {
  // The texts as the results window shows them, the controls in the buttons' font.
  for (QWidget* text : std::initializer_list<QWidget*>{notes_, result_, followUps_, list_}) {
    ApplySettingFont(context_.settings, 16, text);
    QPalette palette = text->palette();
    palette.setColor(QPalette::Base, ColourFromNumber(kResultsBackColour));
    palette.setColor(QPalette::Text, Qt::black);
    text->setPalette(palette);
  }
  for (QPushButton* button : commands_) ApplySettingFont(context_.settings, 0, button);
}

JournalStore* JournalWindow::store() { return recorder_.store(); }

void JournalWindow::open() {
  refresh();
  show();
  raise();
  activateWindow();
}

void JournalWindow::refresh() {
  refreshChoices();
  loadPage(false);
  if (pages_->currentWidget() == calendar_) calendar_->reload();
}

void JournalWindow::refreshChoices() {
  if (JournalStore* s = store()) filter_->offerChoicesOf(*s);
}

void JournalWindow::loadPage(bool more) {
  // Listed here and now: a search still under way is older than this list.
  searcher_->cancel();
  JournalStore* s = store();
  // Edits are saved before a new list replaces the reading shown; a further page keeps the
  // selection, so it needs no save.
  if (!more) saveEdits();
  if (s == nullptr) {
    {
      const QSignalBlocker quiet(list_);
      list_->clear();
      loaded_ = 0;
    }
    status_->setText(tr("ジャーナルを開けませんでした。"));
    more_->setEnabled(false);
    clearReading();
    return;
  }
  const JournalFilter filter = filter_->filter();
  std::vector<JournalSummary> page;
  qint64 total = 0;
  // A further page starts at loaded_; a new list starts at 0.
  const FileReport listed = s->list(filter, kPageSize, more ? loaded_ : 0, page);
  if (!listed || !s->count(filter, total)) {
    // A failed further page keeps the rows already listed; a failed new list is emptied.
    if (!more) {
      const QSignalBlocker quiet(list_);
      list_->clear();
      loaded_ = 0;
    }
    status_->setText(listed.message);
    more_->setEnabled(false);
    return;
  }
  // The same cut the searcher reports, so both ways of listing tell the user alike when words were
  // dropped.
  const SearchWords words = BoundedSearch(filter.text);
  fillList(page, total, more, words.cut ? int(words.terms.size()) : 0);
}

void JournalWindow::search() {
  JournalStore* s = store();
  if (s == nullptr) {
    // With no journal, loadPage shows the failure in the list and status.
    loadPage(false);
    return;
  }
  // The list shown stays until the answer comes; more of it would be of the older search.
  more_->setEnabled(false);
  searcher_->search(s->path(), filter_->filter(), kPageSize);
}

// Edits are saved before the list is replaced, because the selection changes below happen with the
// list's signals blocked.
void JournalWindow::showFound(const JournalSearchResult& found) {
  saveEdits();
  if (!found.report) {
    const QSignalBlocker quiet(list_);
    list_->clear();
    loaded_ = 0;
    status_->setText(found.report.message);
    more_->setEnabled(false);
    return;
  }
  fillList(found.page, found.total, false, found.cutTo);
}

void JournalWindow::fillList(const std::vector<JournalSummary>& page, qint64 total, bool more, int cutTo) {
  // The reading shown is selected again if it appears in the new rows, so the detail pane can stay
  // on it.
  const qint64 keep = shown_;
  {
    // Blocked, so clearing and adding rows does not call showChosen once for each change; the
    // selection is settled below.
    const QSignalBlocker quiet(list_);
    if (!more) {
      list_->clear();
      loaded_ = 0;
    }
    for (const JournalSummary& summary : page) {
      const QString second =
          summary.question.isEmpty() ? summary.cardNames.join(QStringLiteral("・")) : summary.question;
      auto* item = new QListWidgetItem(
          CutForShowing(JournalHeadingText(summary.madeAt, summary.spreadName, summary.source), kMaxLabelLength) +
          QStringLiteral("\n") + CutForShowing(second, kMaxLabelLength));
      item->setData(Qt::UserRole, summary.id);
      list_->addItem(item);
      if (summary.id == keep) item->setSelected(true);
    }
  }
  // With 450 readings: 200 after the first page, 400 after the second, and 450 after the third,
  // when more_ turns off.
  loaded_ += int(page.size());
  QString status = tr("%1 件中 %2 件を表示").arg(total).arg(loaded_);
  if (cutTo > 0) status += QStringLiteral("　") + tr("検索語が多すぎるため、最初の %1 語で検索しました。").arg(cutTo);
  status_->setText(status);
  more_->setEnabled(loaded_ < total);
  // With nothing selected, a new non-empty list selects its first row; that happens outside the
  // blocker, so showChosen follows. An empty list clears the pane, and a further page leaves the
  // pane alone.
  if (list_->selectedItems().isEmpty()) {
    if (!more && list_->count() > 0) {
      list_->setCurrentRow(0);
    } else if (list_->count() == 0) {
      clearReading();
    }
  } else if (!more) {
    // The kept reading is read again from the journal, since the new list may follow a change to
    // it.
    showChosen();
  }
}

std::vector<qint64> JournalWindow::chosenIds() const {
  std::vector<qint64> ids;
  // The ids come in the list's row order, and exports and deletes follow that order.
  for (int row = 0; row < list_->count(); ++row) {
    const QListWidgetItem* item = list_->item(row);
    if (item->isSelected()) ids.push_back(item->data(Qt::UserRole).toLongLong());
  }
  return ids;
}

void JournalWindow::showChosen() {
  saveEdits();
  const std::vector<qint64> ids = chosenIds();
  JournalStore* s = store();
  // Exactly one chosen reading is shown; several are only counted in the heading.
  if (ids.size() != 1 || s == nullptr) {
    clearReading();
    if (ids.size() > 1) heading_->setText(tr("%1 件を選んでいます").arg(ids.size()));
    return;
  }
  JournalReading reading;
  if (!context_.messages.tell(s->reading(ids.front(), reading))) {
    clearReading();
    return;
  }
  showReading(reading);
}

void JournalWindow::showReadingOf(qint64 id) {
  saveEdits();
  JournalStore* s = store();
  JournalReading reading;
  if (s == nullptr || !context_.messages.tell(s->reading(id, reading))) return;
  showReading(reading);
}

void JournalWindow::showReading(const JournalReading& kept) {
  // What was typed and not yet written shows over what the journal still holds.
  JournalReading r = kept;
  // Edits still waiting in the writer show over the stored values, so reselecting a reading never
  // brings back older text.
  if (const JournalEdit* e = writer_->pending(r.id, JournalEdit::Question)) r.question = e->text;
  if (const JournalEdit* e = writer_->pending(r.id, JournalEdit::Tags)) r.tags = e->tags;
  if (const JournalEdit* e = writer_->pending(r.id, JournalEdit::Notes)) r.notes = e->text;
  shown_ = r.id;
  // The path is kept with the reading, and saveEdits writes there without asking the recorder.
  shownPath_ = store() != nullptr ? store()->path() : QString();
  shownPicture_ = QPixmap();
  // A missing or unreadable PNG leaves the pixmap null, which shows the no-picture text.
  if (!r.tablePng.isEmpty()) shownPicture_.loadFromData(r.tablePng, "PNG");
  if (shownPicture_.isNull()) {
    picture_->setPixmap(QPixmap());
    picture_->setText(tr("（画像なし）"));
  } else {
    // At the screen's pixels, so a picture kept larger than it is shown (a card of the day) stays sharp.
    const qreal ratio = devicePixelRatioF();
    QPixmap shown = shownPicture_.scaledToWidth(qRound(kPictureWidth * ratio), Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    picture_->setPixmap(shown);
  }
  const QString heading = JournalHeadingText(r.madeAt, r.spreadName, r.source);
  heading_->setText(CutForShowing(heading, kMaxLabelLength));
  question_->setReadOnly(false);
  question_->setText(r.question);
  // Marked unmodified, so saveEdits writes only what the user changes afterwards.
  question_->setModified(false);
  tags_->setReadOnly(false);
  tags_->setText(r.tags.join(QStringLiteral("、")));
  tags_->setModified(false);
  {
    const QSignalBlocker quiet(notes_);
    notes_->setReadOnly(false);
    // Set under a blocker so that filling the pane does not count as an edit; long notes are cut
    // for showing.
    notes_->setPlainText(CutForShowing(r.notes, kMaxShownTextLength));
  }
  notesEdited_ = false;
  // Readings without a composed result show their cards instead; CRLF line ends are turned into
  // plain newlines.
  const QString text = r.resultText.isEmpty()
                           ? CardsText(r)
                           : QString(r.resultText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result_->setPlainText(CutLongLines(CutForShowing(text, kMaxShownTextLength), kMaxShownLineLength));
  followUps_->clear();
  for (const JournalFollowUp& f : r.followUps) {
    followUps_->addItem(JournalTimeText(f.at) + QStringLiteral("  ") + CutForShowing(f.text, kMaxLabelLength));
  }
  // Follow-ups still waiting in the writer are listed after the stored ones.
  for (const JournalFollowUpWrite& f : writer_->pendingFollowUps(r.id)) {
    followUps_->addItem(JournalTimeText(f.at) + QStringLiteral("  ") + CutForShowing(f.text, kMaxLabelLength));
  }
  newFollowUp_->setEnabled(true);
  addFollowUp_->setEnabled(true);
}

void JournalWindow::clearReading() {
  // With shown_ at 0, saveEdits and addFollowUp do nothing until another reading is shown.
  shown_ = 0;
  notesEdited_ = false;
  if (notesPause_ != nullptr) notesPause_->stop();
  shownPicture_ = QPixmap();
  picture_->setPixmap(QPixmap());
  picture_->setText(QString());
  heading_->setText(QString());
  question_->clear();
  question_->setReadOnly(true);
  tags_->clear();
  tags_->setReadOnly(true);
  {
    const QSignalBlocker quiet(notes_);
    notes_->clear();
    notes_->setReadOnly(true);
  }
  result_->clear();
  followUps_->clear();
  newFollowUp_->clear();
  newFollowUp_->setEnabled(false);
  addFollowUp_->setEnabled(false);
}

void JournalWindow::saveEdits() {
  // Stopping the timer first means a pause that ends later cannot write the same notes again.
  if (notesPause_ != nullptr) notesPause_->stop();
  // Not the store: at exit the recorder may be gone before this window.
  if (shown_ == 0 || shownPath_.isEmpty()) return;
  // One edit is reused for each field, so each field's part is cleared before it is written: the
  // tag write carries no text, and the notes write carries no tags.
  JournalEdit edit;
  edit.id = shown_;
  edit.about = heading_->text();
  const QString& path = shownPath_;
  // Each flag is reset before its write, so a second call in a row writes nothing twice.
  if (question_->isModified()) {
    question_->setModified(false);
    edit.field = JournalEdit::Question;
    edit.text = question_->text();
    writer_->write(path, edit);
  }
  if (tags_->isModified()) {
    tags_->setModified(false);
    edit.field = JournalEdit::Tags;
    edit.text.clear();
    edit.tags = ParseTags(tags_->text());
    writer_->write(path, edit);
  }
  if (notesEdited_) {
    notesEdited_ = false;
    edit.field = JournalEdit::Notes;
    edit.text = notes_->toPlainText();
    edit.tags.clear();
    writer_->write(path, edit);
  }
}

void JournalWindow::addFollowUp() {
  // Blank text is ignored; the follow-up is listed at once with the current time instead of
  // waiting for the writer.
  const QString text = newFollowUp_->text().trimmed();
  if (shown_ == 0 || text.isEmpty() || shownPath_.isEmpty()) return;
  const QDateTime now = QDateTime::currentDateTime();
  writer_->addFollowUp(shownPath_, {shown_, text, now, heading_->text()});
  followUps_->addItem(JournalTimeText(now) + QStringLiteral("  ") + CutForShowing(text, kMaxLabelLength));
  newFollowUp_->clear();
}

bool JournalWindow::deleteChosen() {
  const std::vector<qint64> ids = chosenIds();
  // Nothing happens without a selection or without a journal, and the user is asked to confirm
  // first.
  if (ids.empty() || store() == nullptr) return false;
  const QString question = ids.size() == 1
                               ? tr("選んだ占いをジャーナルから削除します。よろしいですか？")
                               : tr("選んだ %1 件の占いをジャーナルから削除します。よろしいですか？").arg(ids.size());
  if (!context_.messages.confirm(question, false)) return false;
  // Nothing of a reading being deleted is saved after it.
  shown_ = 0;
  notesEdited_ = false;
  // The list follows once they are gone; a journal another program holds takes them when it is free.
  writer_->remove(store()->path(), ids);
  return true;
}

bool JournalWindow::exportChosen(ExportKind kind, const QString& path) {
  // Only one export runs at a time: while a PDF is being written, further exports are refused
  // without a message.
  if (exportThread_) return false;
  saveEdits();
  const std::vector<qint64> ids = chosenIds();
  JournalStore* s = store();
  if (ids.empty() || s == nullptr) {
    context_.messages.inform(tr("書き出す占いを一覧から選んでください。"));
    return false;
  }
  if (const auto refused = RefuseSpecialPath(path, ChosenPathUse::WriteFile)) {
    context_.messages.inform(*refused);
    return false;
  }
  std::vector<JournalReading> readings;
  // The readings are read whole here, on this thread, so the PDF thread gets its own copies and
  // never touches the store.
  if (!context_.messages.tell(CollectJournalReadings(*s, ids, readings))) return false;
  FileReport written;
  switch (kind) {
    case ExportKind::Html: written = WriteJournalHtml(readings, path); break;
    // A PDF returns true at once: its result comes later from finishPdfExport and exportFinished.
    case ExportKind::Pdf: startPdfExport(std::move(readings), path); return true;
    case ExportKind::Csv: written = WriteJournalExport(readings, JournalExportFormat::Csv, path); break;
  }
  return context_.messages.tell(written);
}

void JournalWindow::startPdfExport(std::vector<JournalReading> readings, const QString& path) {
  const int total = int(readings.size());
  // The stop flag is shared by the dialog's cancel, the thread and the destructor, so the shared
  // pointer keeps it alive for whichever lets it go last.
  auto stop = std::make_shared<std::atomic<bool>>(false);
  exportStop_ = stop;
  exportProgress_ = new QProgressDialog(tr("書き出しています…"), tr("やめる"), 0, total, this);
  // Its bar is moved directly: the dialog's own setValue spins the event loop while it is modal.
  auto* bar = new QProgressBar(exportProgress_);
  bar->setRange(0, total);
  exportProgress_->setBar(bar);
  exportProgress_->setWindowModality(Qt::WindowModal);
  exportProgress_->setAutoClose(false);
  exportProgress_->setAutoReset(false);
  // With autoClose and autoReset off, finishPdfExport decides when the dialog goes.
  exportProgress_->setMinimumDuration(kProgressDelayMs);
  connect(exportProgress_, &QProgressDialog::canceled, this, [stop] { stop->store(true); });
  // Progress reaches the bar through a queued emit from the export's thread.
  connect(this, &JournalWindow::exportStepped, bar, &QProgressBar::setValue);
  // The export buttons stay off until finishPdfExport turns them back on.
  for (const Command c : {ExportHtml, ExportPdf, ExportCsv}) command(c)->setEnabled(false);

  // The document, its pictures (QImage, never QPixmap) and the writer all belong to the export's thread.
  exportThread_.reset(QThread::create([this, stop, total, readings = std::move(readings), path] {
    int told = 0;
    // Returning false from the callback tells WriteJournalPdf to stop; told keeps the same count
    // from being posted twice.
    const FileReport report = WriteJournalPdf(readings, path, [&](int done) {
      if (stop->load()) return false;
      if (done > told) {
        told = done;
        QMetaObject::invokeMethod(
            this, [this, done, total] { emit exportStepped(done, total); }, Qt::QueuedConnection);
      }
      return true;
    });
    // The answer is queued to this window's thread, which ends the export there.
    QMetaObject::invokeMethod(
        this, [this, report] { finishPdfExport(report); }, Qt::QueuedConnection);
  }));
  exportThread_->start();
}

void JournalWindow::finishPdfExport(const FileReport& report) {
  // Its last act was to send this answer, so it is ending already.
  exportThread_->wait();
  // Clearing exportThread_ lets exportChosen start another export.
  exportThread_.reset();
  exportStop_.reset();
  delete exportProgress_;
  exportProgress_ = nullptr;
  for (const Command c : {ExportHtml, ExportPdf, ExportCsv}) command(c)->setEnabled(true);
  // Stopped by the user: nothing written and nothing to tell.
  if (report.ok || !report.message.isEmpty()) context_.messages.tell(report);
  // exportFinished carries only whether the file was written.
  emit exportFinished(report.ok);
}

void JournalWindow::closeEvent(QCloseEvent* event) {
  // Closing may only hide the window, so edits are saved here rather than left for the destructor.
  saveEdits();
  QWidget::closeEvent(event);
}

}  // namespace quillory
