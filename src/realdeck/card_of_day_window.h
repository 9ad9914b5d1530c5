#pragma once

#include <QDate>
#include <QDialog>
#include <QPixmap>

#include <functional>
#include <optional>

#include "journal/journal_reading.h"
#include "platform/clock.h"
#include "session/real_deck.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTimer;

namespace quillory {

class AppContext;
class CardPicker;
class JournalRecorder;

// "今日の一枚": one card for the day, drawn by the program or entered from the user's own deck,
// shown beside its meaning and kept in the journal with its date. A day that has its card
// shows it again instead of drawing another; a window left open over midnight turns to the new day.
class CardOfDayWindow : public QDialog {
  Q_OBJECT

 public:
  CardOfDayWindow(AppContext& context, JournalRecorder& recorder, QWidget* parent = nullptr);

  // Shows the day's card when it has one, otherwise offers to draw or enter it.
  void showDay();
  // Turns to the new day when the clock has passed midnight since the day was shown.
  void followDay();
  // The program draws the day's card and keeps it; false when the day has its card already.
  bool drawByProgram();
  // The card entered from the user's deck becomes the day's card; false when the day has one.
  bool takeEntered(EnteredCard card);

  // The back of a kind shown before the day's card is drawn.
  std::function<QPixmap(int kind)> backOf;
  // The clock the day is read from; a test hands in one it sets, which outlives the window.
  void useClock(const Clock& clock) { clock_ = &clock; }
  // The day shown.
  QDate day() const { return day_; }

  // The card shown, when there is one.
  const std::optional<JournalReading>& shown() const { return shown_; }
  QLabel* picture() const { return picture_; }
  QLabel* caption() const { return caption_; }
  // The meaning, a wrapped text as tall as it is; a long one scrolls in meaningArea.
  QLabel* meaning() const { return meaning_; }
  QScrollArea* meaningArea() const { return meaningArea_; }
  QPushButton* drawButton() const { return draw_; }
  QPushButton* enterButton() const { return enter_; }
  QCheckBox* atStartBox() const { return atStart_; }
  QRadioButton* runeButton() const { return rune_; }
  CardPicker* picker() const { return picker_; }

 private:
  bool mayDraw();
  void tellDayHasItsCard(QDate day);
  int chosenKind() const;
  QPixmap backPicture();
  bool keep(EnteredCard card, bool fromRealDeck);
  // The journal's answer to a card kept: the day's card is the one shown, or another.
  void cardKept(quint64 ticket, qint64 id, bool added);
  void showCard(const JournalReading& reading);
  void showMeaning(const QString& text);
  std::optional<QPixmap> faceOf(const JournalReading& reading);
  void showEntering();

  AppContext& context_;
  JournalRecorder& recorder_;
  // The card of the day on its way to the journal: its writer's ticket.
  quint64 keeping_ = 0;
  Clock computerClock_;
  const Clock* clock_ = &computerClock_;
  QDate day_;
  QTimer* dayWatch_ = nullptr;
  std::optional<JournalReading> shown_;
  QStackedWidget* pages_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* caption_ = nullptr;
  QLabel* meaning_ = nullptr;
  QScrollArea* meaningArea_ = nullptr;
  CardPicker* picker_ = nullptr;
  QRadioButton* tarot_ = nullptr;
  QRadioButton* rune_ = nullptr;
  QPushButton* draw_ = nullptr;
  QPushButton* enter_ = nullptr;
  QCheckBox* atStart_ = nullptr;
};

}  // namespace quillory
