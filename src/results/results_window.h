#pragma once

#include <QImage>

#include <array>
#include <functional>

#include "display/barred_window.h"
#include "platform/printer.h"

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QTimer;

namespace quillory {

class AppContext;
class BevelButton;
class JournalStore;
class JournalWriter;
class TableScene;

// The back colour of the results window's text, which the journal's texts share.
inline constexpr qint32 kResultsBackColour = 0x00C0E0FF;

// COMP_P, "結果一覧表示": the text of the newest reading or one of the ten before it, sent to the
// clipboard, the printer or the page "結果.HTM".
class ResultsWindow : public BarredWindow {
  Q_OBJECT

 public:
  enum Command { Close = 0, Copy = 1, PrintText = 2, PrintImage = 3, Html = 4 };

  // The history bar shows the table's lower bar picture, the command bar its upper one.
  ResultsWindow(AppContext& context, TableScene& table, const QImage& historyBarPicture,
                const QImage& commandBarPicture, QWidget* parent = nullptr);
  // Writes what is being edited, and says what a journal still held by another program did not take.
  ~ResultsWindow() override;

  // Shows the window with the newest reading.
  void open();
  // A reading's text was composed: the window shows it.
  void showComposedText();
  void applyFonts();

  // History button n: 0 the newest reading, 1-10 the ones before it.
  void showHistory(int n);
  // Empties the history after asking; true when it was emptied.
  bool clearHistory();
  void copyText();
  void printText();
  void printImage();
  void writeHtml();

  // False keeps printers out of it: prints always go to the PDF file (for a machine where printing
  // must not reach paper).
  void setUsePrinters(bool use) { usePrinters_ = use; }

  // With a journal, a line under the text holds the question and notes of the reading shown; they
  // are written to its journal entry as they are edited. The function gives the open journal or
  // nullptr; without one the window has no such line.
  void setJournal(std::function<JournalStore*()> journal);
  // Written on a thread of their own; what a busy journal refused waits there for its next try.
  JournalWriter* journalWriter() const { return writer_; }
  QLineEdit* questionEdit() const { return question_; }
  QPlainTextEdit* notesEdit() const { return notes_; }
  // The journal entry of the reading shown; 0 for none.
  qint64 journalReading() const { return journalReading_; }
  // Writes what was edited in the question and notes now.
  void saveJournalEntry();
  // A reading came into the journal: the line takes the one shown when it was waiting for it.
  void journalChanged();

  QTextEdit* textArea() const { return text_; }
  BevelButton* historyButton(int n) const { return history_.at(n); }
  BevelButton* clearButton() const { return clear_; }
  BevelButton* button(Command c) const { return buttons_.at(c); }
  // What the text area holds now, edits included, with CR LF line breaks.
  QString textAreaContents() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // History slot 0-10, or an empty text for an empty slot.
  void showSlot(int slot);
  void showText(const QString& text);
  void showJournalEntry(int slot);
  void layOutText();
  // A print written to a PDF file for want of a printer: the user is told where it went.
  void tellPdf(const PrintOutcome& outcome);

  AppContext& context_;
  TableScene& table_;
  QTextEdit* text_ = nullptr;
  std::array<BevelButton*, 11> history_{};
  BevelButton* clear_ = nullptr;
  std::array<BevelButton*, 5> buttons_{};
  bool usePrinters_ = true;
  std::function<JournalStore*()> journal_;
  QWidget* journalLine_ = nullptr;
  QLineEdit* question_ = nullptr;
  QPlainTextEdit* notes_ = nullptr;
  QTimer* notesPause_ = nullptr;
  JournalWriter* writer_ = nullptr;
  // The journal file of the entry shown.
  QString journalPath_;
  qint64 journalReading_ = 0;
  // The history slot whose journal entry the line is for.
  int journalSlot_ = -1;
  bool notesEdited_ = false;
};

}  // namespace quillory
