#include "realdeck/card_of_day_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

#include "datafiles/card_kind.h"
#include "datafiles/preferences_file.h"
#include "display/card_faces.h"
#include "display/image_sets.h"
#include "display/shown_text.h"
#include "engine/real_deck_run.h"
#include "journal/journal_store.h"
#include "journalview/journal_recorder.h"
#include "journalview/reading_capture.h"
#include "platform/clock.h"
#include "platform/message_boxes.h"
#include "realdeck/card_of_day.h"
#include "realdeck/card_picker.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// The card as shown beside its meaning: large enough to see, small enough that the window sits on
// a 1280x800 screen.
constexpr QSize kShownBox(200, 320);
// The card as the journal keeps it (at twice this), which the journal window shows larger.
constexpr QSize kKeptBox(240, 380);
// A longer meaning takes the height the window has and scrolls.
constexpr int kMeaningLines = 12;
// How often an open window looks whether midnight has passed; a draw looks at that moment anyway.
constexpr int kDayWatchMs = 20000;

std::vector<int> WholeDeck(int kind) {
  std::vector<int> cards;
  for (int card = 1; card <= (IsRune(kind) ? kRuneCards : kTarotCards); ++card) cards.push_back(card);
  return cards;
}

QString DayText(QDate day) {
  //: Date format (QDate::toString pattern) for the card of the day's caption.
  return day.toString(QCoreApplication::translate("quillory::CardOfDayWindow", "yyyy年M月d日"));
}

// As tall as the text it holds, up to kMeaningLines, so a short meaning leaves no empty box under it.
// Tells when the text outgrows that, so the window can give it all the height it has.
class FittedTextArea : public QScrollArea {
 public:
  FittedTextArea(QLabel* text, std::function<void(bool)> overflowChanged, QWidget* parent)
      : QScrollArea(parent), text_(text), overflowChanged_(std::move(overflowChanged)) {
    setWidget(text);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text lies on the window's paper, not on a box of its own.
    viewport()->setAutoFillBackground(false);
    text->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  }

  // After the text changed.
  void refit() {
    updateGeometry();
    checkOverflow();
  }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override {
    const int frame = 2 * frameWidth();
    return std::min(text_->heightForWidth(width - frame), mostHeight()) + frame;
  }
  QSize sizeHint() const override {
    const int width = QScrollArea::sizeHint().width();
    return {width, heightForWidth(width)};
  }
  QSize minimumSizeHint() const override {
    return {QScrollArea::minimumSizeHint().width(),
            std::min(sizeHint().height(), 3 * text_->fontMetrics().lineSpacing())};
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QScrollArea::resizeEvent(event);
    checkOverflow();
  }

 private:
  int mostHeight() const { return kMeaningLines * text_->fontMetrics().lineSpacing(); }
  void checkOverflow() {
    const bool overflowing = text_->heightForWidth(width() - 2 * frameWidth()) > mostHeight();
    if (overflowing == overflowing_) return;
    overflowing_ = overflowing;
    overflowChanged_(overflowing);
  }

  QLabel* text_;
  std::function<void(bool)> overflowChanged_;
  bool overflowing_ = false;
};

}  // namespace

CardOfDayWindow::CardOfDayWindow(AppContext& context, JournalRecorder& recorder, QWidget* parent)
    : QDialog(parent), context_(context), recorder_(recorder) {
  setWindowTitle(tr("今日の一枚"));
  setAttribute(Qt::WA_DeleteOnClose);
  tarot_ = new QRadioButton(tr("タロット"), this);
  rune_ = new QRadioButton(tr("ルーン"), this);
  tarot_->setChecked(true);
  auto* kinds = new QButtonGroup(this);
  kinds->addButton(tarot_);
  kinds->addButton(rune_);

  picture_ = new QLabel(this);
  picture_->setAlignment(Qt::AlignCenter);
  picture_->setFixedSize(kShownBox);
  picture_->setAccessibleName(tr("カードの絵"));
  caption_ = new QLabel(this);
  caption_->setTextFormat(Qt::PlainText);
  caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  caption_->setWordWrap(true);
  QFont large = caption_->font();
  large.setPointSizeF(large.pointSizeF() * 1.4);
  large.setBold(true);
  caption_->setFont(large);
  meaning_ = new QLabel;
  meaning_->setTextFormat(Qt::PlainText);
  meaning_->setWordWrap(true);
  meaning_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Read and copied like a page; Tab reaches it, so a screen reader does too.
  meaning_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  meaning_->setAccessibleName(tr("意味"));
  auto* texts = new QVBoxLayout;
  meaningArea_ = new FittedTextArea(
      meaning_,
      [texts](bool overflowing) {
        // A short meaning leaves the paper free below it; a long one reaches the bottom and scrolls.
        texts->setStretch(1, overflowing ? 1 : 0);
        texts->setStretch(2, overflowing ? 0 : 1);
      },
      this);

  auto* cardPage = new QWidget(this);
  auto* cardLayout = new QHBoxLayout(cardPage);
  cardLayout->addWidget(picture_, 0, Qt::AlignTop);
  texts->addWidget(caption_);
  texts->addWidget(meaningArea_);
  texts->addStretch(1);
  cardLayout->addLayout(texts, 1);
  picker_ = new CardPicker(context, this);
  pages_ = new QStackedWidget(this);
  pages_->addWidget(cardPage);
  pages_->addWidget(picker_);

  draw_ = new QPushButton(tr("カードを引く"), this);
  enter_ = new QPushButton(tr("実物のカードを入力"), this);
  atStart_ = new QCheckBox(tr("起動したとき今日の一枚を引く（1日1回）"), this);
  atStart_->setChecked(CardOfDayAtStart(context_.appDir));
  auto* close = new QPushButton(tr("閉じる"), this);

  auto* top = new QHBoxLayout;
  top->addWidget(tarot_);
  top->addWidget(rune_);
  top->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(atStart_, 1);
  buttons->addWidget(draw_);
  buttons->addWidget(enter_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(pages_, 1);
  layout->addLayout(buttons);

  connect(draw_, &QPushButton::clicked, this, &CardOfDayWindow::drawByProgram);
  connect(enter_, &QPushButton::clicked, this, &CardOfDayWindow::showEntering);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  connect(atStart_, &QCheckBox::toggled, this, [this](bool on) {
    if (!SetCardOfDayAtStart(context_.appDir, on)) {
      context_.messages.inform(tr("設定を保存できませんでした。"));
    }
  });
  connect(picker_, &CardPicker::taken, this, &CardOfDayWindow::takeEntered);
  connect(picker_, &CardPicker::cancelWanted, this, [this] {
    pages_->setCurrentIndex(0);
    draw_->setFocus();
  });
  connect(kinds, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
    if (!on) return;
    if (pages_->currentIndex() == 1) picker_->offer(chosenKind(), WholeDeck(chosenKind()));
    if (!shown_) picture_->setPixmap(backPicture());
  });
  dayWatch_ = new QTimer(this);
  dayWatch_->setInterval(kDayWatchMs);
  connect(dayWatch_, &QTimer::timeout, this, &CardOfDayWindow::followDay);
  dayWatch_->start();
  connect(&recorder_, &JournalRecorder::cardOfDayKept, this, &CardOfDayWindow::cardKept);
  resize(720, 460);
}

QPixmap CardOfDayWindow::backPicture() {
  // A deck's back (or the shipped set's) drawn as large as the card will be; else the table's.
  if (IsTarot(chosenKind())) {
    if (auto back = SharpTarotBack(context_, kShownBox, devicePixelRatioF())) return *back;
  }
  return backOf ? backOf(chosenKind()) : QPixmap();
}

int CardOfDayWindow::chosenKind() const {
  return rune_->isChecked() ? Stored(CardKind::Rune) : Stored(CardKind::Tarot);
}

void CardOfDayWindow::showDay() {
  day_ = clock_->now().date();
  pages_->setCurrentIndex(0);
  shown_.reset();
  std::optional<JournalReading> kept;
  if (JournalStore* store = recorder_.store()) context_.messages.tell(CardOfDayOn(*store, day_, kept));
  if (kept) {
    showCard(*kept);
    return;
  }
  picture_->setText(QString());
  picture_->setPixmap(backPicture());
  caption_->setText(DayText(day_));
  showMeaning(
      tr("「カードを引く」でプログラムが一枚引きます。手元のデッキから引いたときは「実物のカードを入力」で"
         "選んでください。"));
  for (QWidget* choice : std::initializer_list<QWidget*>{draw_, enter_, tarot_, rune_}) choice->setEnabled(true);
  draw_->setToolTip(QString());
}

void CardOfDayWindow::showEntering() {
  if (shown_) return;
  picker_->offer(chosenKind(), WholeDeck(chosenKind()));
  pages_->setCurrentIndex(1);
  picker_->setFocus();
}

void CardOfDayWindow::followDay() {
  if (clock_->now().date() == day_) return;
  const bool picking = pages_->currentIndex() == 1;
  showDay();
  // A card half chosen from the user's deck stays on offer, for the new day.
  if (picking && !shown_) pages_->setCurrentIndex(1);
}

// The day is looked at again at the moment of a draw. One that turned under the window to a day
// whose card is kept already (by another window or program) shows that card, and says why.
bool CardOfDayWindow::mayDraw() {
  const bool offered = !shown_;
  followDay();
  if (!shown_) return true;
  if (offered) tellDayHasItsCard(day_);
  return false;
}

void CardOfDayWindow::tellDayHasItsCard(QDate day) {
  context_.messages.inform(
      tr("%1の今日の一枚はもう引いてあります。引いてあったカードを表示します。").arg(DayText(day)));
}

bool CardOfDayWindow::drawByProgram() {
  if (!mayDraw()) return false;
  // Seeded from the moment of the click, as the program's draws are.
  context_.random.reseed(PreciseSecondsSinceMidnight());
  return keep(DrawCardOfDay(context_.random, chosenKind()), false);
}

bool CardOfDayWindow::takeEntered(EnteredCard card) {
  if (!mayDraw()) return false;
  return keep(card, true);
}

bool CardOfDayWindow::keep(EnteredCard card, bool fromRealDeck) {
  // The moment of the draw decides its day, whatever day the window was opened on.
  const QDateTime when = clock_->now();
  JournalReading reading =
      CardOfDayReading(context_.cards, chosenKind(), card, fromRealDeck, when, context_.state.ImageSetIndex);
  // The card's face is the reading's picture, as a spread's table is.
  if (const std::optional<QPixmap> face = faceOf(reading)) reading.tablePng = PngBytes(face->toImage());
  day_ = when.date();
  pages_->setCurrentIndex(0);
  // Shown at once, even when the journal cannot keep it (that failure is told); the journal's
  // answer comes from its writer's thread.
  keeping_ = recorder_.keepCardOfDay(reading);
  showCard(reading);
  return true;
}

void CardOfDayWindow::cardKept(quint64 ticket, qint64 id, bool added) {
  if (ticket == 0 || ticket != keeping_) return;
  keeping_ = 0;
  if (added) {
    if (shown_) shown_->id = id;
    return;
  }
  // Another window or program kept the day's card a moment before: that one is the day's.
  const QDate day = shown_ ? shown_->madeAt.date() : day_;
  showDay();
  tellDayHasItsCard(day);
}

std::optional<QPixmap> CardOfDayWindow::faceOf(const JournalReading& reading) {
  if (reading.positions.empty()) return std::nullopt;
  const JournalPosition& card = reading.positions.front();
  // At twice the journal's size, so the journal shows it sharp on a scaled screen too; the window
  // shows it smaller from the same picture.
  std::optional<QPixmap> face = LoadCardFaceToFit(context_, reading.cardKind, card.reversed ? QChar('N') : QChar('P'),
                                                  card.cardNo, kKeptBox, std::max(2.0, devicePixelRatioF()));
  if (face && face->isNull()) face.reset();
  return face;
}

void CardOfDayWindow::showMeaning(const QString& text) {
  meaning_->setText(text);
  meaningArea_->verticalScrollBar()->setValue(0);
  static_cast<FittedTextArea*>(meaningArea_)->refit();
}

void CardOfDayWindow::showCard(const JournalReading& reading) {
  shown_ = reading;
  const JournalPosition* card = reading.positions.empty() ? nullptr : &reading.positions.front();
  const bool reversed = card != nullptr && card->reversed;
  if (card != nullptr) {
    const std::optional<QPixmap> face = faceOf(reading);
    if (face) {
      const qreal ratio = devicePixelRatioF();
      const QSize shown = ShownSize(*face).scaled(kShownBox, Qt::KeepAspectRatio);
      QPixmap fitted = face->scaled(shown * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      fitted.setDevicePixelRatio(ratio);
      picture_->setPixmap(fitted);
    } else {
      picture_->setPixmap(QPixmap());
      picture_->setText(tr("（絵がありません）"));
    }
  }
  // A screen reader hears the card's name and what its picture shows.
  picture_->setAccessibleName(card != nullptr ? card->cardName : tr("カードの絵"));
  picture_->setAccessibleDescription(
      card != nullptr && IsTarot(reading.cardKind) ? DeckCardAltText(context_, card->cardNo) : QString());
  const QString orientation = card == nullptr || !OrientationMatters(reading.cardKind, card->cardNo)
                                  ? QString()
                                  : (reversed ? tr("　逆位置") : tr("　正位置"));
  caption_->setText(CutForShowing(DayText(reading.madeAt.date()) + QStringLiteral("\n") +
                                      (card != nullptr ? card->cardName : QString()) + orientation,
                                  kMaxLabelLength));
  showMeaning(CutForShowing(card != nullptr ? card->meaning : QString(), kMaxShownTextLength));
  for (QWidget* choice : std::initializer_list<QWidget*>{draw_, enter_, tarot_, rune_}) choice->setEnabled(false);
  draw_->setToolTip(tr("今日の一枚は引いてあります。明日また引けます。"));
}

}  // namespace quillory
