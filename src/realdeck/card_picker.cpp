#include "realdeck/card_picker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QShortcut>
#include <QThreadPool>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "datafiles/card_kind.h"
#include "datafiles/card_meaning_files.h"
#include "display/card_faces.h"
#include "display/image_sets.h"
#include "display/shown_text.h"
#include "engine/real_deck_run.h"
#include "session/app_context.h"

namespace quillory {
namespace {

constexpr int kCardRole = Qt::UserRole;
const QSize kThumbnail(64, 106);
// Room for a name on two lines under the picture; the cells widen to share out a row's width.
const QSize kSmallestCell(kThumbnail.width() + 40, kThumbnail.height() + 44);

QString Folded(const QString& text) { return text.normalized(QString::NormalizationForm_KC).toCaseFolded(); }

constexpr int kMajors = 22;

// The number printed on a major: the Fool 0 and the World 21, which the program counts 21 and 22.
int PrintedMajorNumber(int card) { return card == 21 ? 0 : card == kMajors ? 21 : card; }

// A minor's rank: 1 the ace … 10, then 11-14 page, knight, queen, king.
int MinorRank(int card) { return (card - kMajors - 1) % 14 + 1; }

QString Roman(int number) {
  static const std::pair<int, const char*> kDigits[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
  if (number == 0) return QStringLiteral("0");
  QString roman;
  for (const auto& [value, letters] : kDigits) {
    while (number >= value) {
      roman += QLatin1String(letters);
      number -= value;
    }
  }
  return roman;
}

// What a tarot card prints above its picture: a Roman numeral on the majors (0 on the Fool), A, 2-10
// or the court's title on the minors.
QString PrintedNumeral(int card) {
  if (card >= 1 && card <= kMajors) return Roman(PrintedMajorNumber(card));
  static const char* const kCourts[] = {"PAGE", "KNIGHT", "QUEEN", "KING"};
  const int rank = MinorRank(card);
  if (rank == 1) return QStringLiteral("A");
  return rank <= 10 ? QString::number(rank) : QLatin1String(kCourts[rank - 11]);
}

// "聖杯の５" is found by "聖杯5" too.
QString WithoutParticle(QString text) { return text.remove(QChar(0x306E)); }

}  // namespace

CardPicker::CardPicker(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  filter_ = new QLineEdit(this);
  filter_->setPlaceholderText(tr("名前か、カードに書かれた番号で絞り込む"));
  filter_->setAccessibleName(tr("カードを絞り込む"));
  filter_->setClearButtonEnabled(true);
  grid_ = new QListWidget(this);
  grid_->setObjectName(QStringLiteral("CardPickerGrid"));
  grid_->setViewMode(QListView::IconMode);
  grid_->setIconSize(kThumbnail);
  grid_->setGridSize(kSmallestCell);
  grid_->setResizeMode(QListView::Adjust);
  grid_->setMovement(QListView::Static);
  grid_->setWordWrap(true);
  grid_->setUniformItemSizes(true);
  grid_->setAccessibleName(tr("カード"));
  upright_ = new QRadioButton(tr("正位置"), this);
  reversed_ = new QRadioButton(tr("逆位置"), this);
  upright_->setChecked(true);
  auto* orientation = new QButtonGroup(this);
  orientation->addButton(upright_);
  orientation->addButton(reversed_);
  // Two lines of three keys each, broken where they belong rather than wherever the width ends.
  hint_ = new QLabel(tr("矢印：選ぶ　Enter：取る　Shift+Enter：逆位置で取る\n"
                        "Ctrl+T：向きを変える　Backspace：一枚戻す　Esc：やめる"),
                     this);
  hint_->setTextFormat(Qt::PlainText);

  auto* line = new QHBoxLayout;
  line->addWidget(filter_, 1);
  line->addWidget(upright_);
  line->addWidget(reversed_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(line);
  layout->addWidget(grid_, 1);
  layout->addWidget(hint_);

  filter_->installEventFilter(this);
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  connect(filter_, &QLineEdit::textChanged, this, &CardPicker::applyFilter);
  connect(grid_, &QListWidget::itemActivated, this, [this] { takeChosen(); });
  connect(grid_, &QListWidget::currentItemChanged, this, &CardPicker::followChosen);
  auto* turn = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this);
  turn->setContext(Qt::WidgetWithChildrenShortcut);
  connect(turn, &QShortcut::activated, this, [this] {
    if (reversed_->isEnabled()) (upright_->isChecked() ? reversed_ : upright_)->setChecked(true);
  });
  setFocusProxy(filter_);
}

CardPicker::~CardPicker() { decoding_.clear(); }

void CardPicker::fitCellsToWidth() {
  const int width = grid_->viewport()->width();
  const int columns = std::max(1, width / kSmallestCell.width());
  // A cell a pixel short of the share, so rounding never pushes the last column onto the next row.
  const int cell = std::max(kSmallestCell.width(), width / columns - 1);
  if (grid_->gridSize().width() != cell) grid_->setGridSize(QSize(cell, kSmallestCell.height()));
}

QPixmap CardPicker::thumbnail(int kind, int card) {
  const int key = kind * 1000 + card;
  if (const auto known = thumbnails_.constFind(key); known != thumbnails_.constEnd()) return *known;
  const qreal ratio = devicePixelRatioF();
  if (!IsRune(kind)) {
    const QSize fitted = context_.decks.classicCardSize().scaled(kThumbnail, Qt::KeepAspectRatio);
    if (std::optional<FaceSource> source = SharpFaceSource(context_, card, QChar('P'), fitted, ratio)) {
      // A deck's large pictures are decoded beside the window, which opens at once and shows each
      // face as it comes.
      if (!pending_.contains(key)) {
        pending_.insert(key);
        QPointer<CardPicker> self(this);
        decoding_.start([self, source = *source, fitted, ratio, kind, card, key] {
          const QImage image = DecodeFace(source, QChar('P'), fitted, ratio);
          QMetaObject::invokeMethod(
              qApp,
              [self, image, ratio, kind, card, key] {
                if (self) self->thumbnailDecoded(kind, card, key, image, ratio);
              },
              Qt::QueuedConnection);
        });
      }
      return QPixmap();
    }
  }
  const std::optional<QPixmap> face = LoadCardFace(context_, kind, QChar('P'), card);
  QPixmap small;
  if (face && !face->isNull()) {
    small = face->scaled(kThumbnail * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(ratio);
  }
  thumbnails_.insert(key, small);
  return small;
}

QPixmap CardPicker::placeholder() {
  const qreal ratio = devicePixelRatioF();
  if (placeholder_.isNull() || placeholder_.devicePixelRatio() != ratio) {
    placeholder_ = QPixmap(kThumbnail * ratio);
    placeholder_.fill(Qt::transparent);
    placeholder_.setDevicePixelRatio(ratio);
  }
  return placeholder_;
}

void CardPicker::thumbnailDecoded(int kind, int card, int key, const QImage& image, qreal ratio) {
  pending_.remove(key);
  QPixmap small;
  if (!image.isNull()) {
    small = QPixmap::fromImage(image);
    small.setDevicePixelRatio(ratio);
  } else if (const std::optional<QPixmap> face = LoadCardFace(context_, kind, QChar('P'), card)) {
    small = face->scaled(kThumbnail * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    small.setDevicePixelRatio(ratio);
  }
  thumbnails_.insert(key, small);
  if (kind != kind_ || small.isNull()) return;
  for (int row = 0; row < grid_->count(); ++row) {
    QListWidgetItem* item = grid_->item(row);
    if (item->data(kCardRole).toInt() == card) item->setIcon(QIcon(small));
  }
}

void CardPicker::offer(int kind, const std::vector<int>& cards) {
  const int chosen = grid_->currentItem() != nullptr ? grid_->currentItem()->data(kCardRole).toInt() : 0;
  kind_ = kind;
  grid_->clear();
  for (const int card : cards) {
    const QString name = CutForShowing(CardTexts(context_.cards, kind, card).Name, kMaxLabelLength);
    // Labelled as the card is printed: a major's numeral, a minor's name (which holds its rank).
    const QString label = IsRune(kind)      ? QStringLiteral("%1 %2").arg(card).arg(name)
                          : card <= kMajors ? QStringLiteral("%1 %2").arg(PrintedNumeral(card), name)
                                            : name;
    auto* item = new QListWidgetItem(label, grid_);
    item->setData(kCardRole, card);
    item->setData(Qt::AccessibleTextRole, name);
    if (!IsRune(kind)) item->setData(Qt::AccessibleDescriptionRole, DeckCardAltText(context_, card));
    // A face still being decoded holds its place, so the grid's cells are laid out for the picture.
    const QPixmap picture = thumbnail(kind, card);
    item->setIcon(QIcon(picture.isNull() ? placeholder() : picture));
  }
  applyFilter();
  // The choice stays near where it was: on the next card in deck order once one was taken.
  for (int row = 0; row < grid_->count(); ++row) {
    QListWidgetItem* item = grid_->item(row);
    if (!item->isHidden() && item->data(kCardRole).toInt() >= chosen) {
      grid_->setCurrentItem(item);
      return;
    }
  }
}

bool CardPicker::Matches(int kind, int card, const QString& name, const QString& typed) {
  const QString wanted = Folded(typed).trimmed();
  if (wanted.isEmpty()) return true;
  bool number = false;
  const int asked = wanted.toInt(&number);
  if (IsRune(kind)) return (number && asked == card) || Folded(name).contains(wanted);
  // A reader types what the card in their hand prints: a number is that number, never a digit of
  // another card's name.
  if (number) {
    // Past 21 no card prints a number: the program's own numbers (22 the World, 23-78 the minors)
    // still find their cards, as the help has always offered.
    if (asked > 21) return asked == card;
    if (card <= kMajors) return PrintedMajorNumber(card) == asked;
    const int rank = MinorRank(card);
    return rank >= 2 && rank <= 10 && rank == asked;
  }
  if (wanted == Folded(PrintedNumeral(card))) return true;
  return WithoutParticle(Folded(name)).contains(WithoutParticle(wanted));
}

void CardPicker::applyFilter() {
  QListWidgetItem* first = nullptr;
  for (int row = 0; row < grid_->count(); ++row) {
    QListWidgetItem* item = grid_->item(row);
    const int card = item->data(kCardRole).toInt();
    const bool shown = Matches(kind_, card, item->data(Qt::AccessibleTextRole).toString(), filter_->text());
    item->setHidden(!shown);
    if (shown && first == nullptr) first = item;
  }
  if (grid_->currentItem() == nullptr || grid_->currentItem()->isHidden()) grid_->setCurrentItem(first);
}

void CardPicker::followChosen() {
  QListWidgetItem* item = grid_->currentItem();
  const bool turns = item == nullptr || OrientationMatters(kind_, item->data(kCardRole).toInt());
  reversed_->setEnabled(turns);
  if (!turns) upright_->setChecked(true);
}

std::vector<int> CardPicker::shownCards() const {
  std::vector<int> cards;
  for (int row = 0; row < grid_->count(); ++row) {
    if (!grid_->item(row)->isHidden()) cards.push_back(grid_->item(row)->data(kCardRole).toInt());
  }
  return cards;
}

bool CardPicker::takeChosen(bool reversedAnyway) {
  QListWidgetItem* item = grid_->currentItem();
  if (item == nullptr || item->isHidden()) return false;
  const int card = item->data(kCardRole).toInt();
  const bool reversed = (reversedAnyway || reversed_->isChecked()) && OrientationMatters(kind_, card);
  // The next card is usually upright: the choice goes back after each one taken.
  upright_->setChecked(true);
  filter_->clear();
  emit taken({static_cast<qint16>(card), static_cast<qint16>(reversed ? 1 : 0)});
  return true;
}

bool CardPicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) {
    fitCellsToWidth();
    return false;
  }
  if (event->type() != QEvent::KeyPress || (watched != filter_ && watched != grid_)) {
    return QWidget::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!takeChosen(key->modifiers().testFlag(Qt::ShiftModifier))) emit nothingToTake();
      return true;
    case Qt::Key_Escape: emit cancelWanted(); return true;
    case Qt::Key_Backspace:
      if (!filter_->text().isEmpty()) {
        if (watched == grid_) filter_->backspace();
        return watched == grid_;
      }
      emit takeBackWanted();
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      // The arrows always move among the cards, from the filter line too.
      if (watched == filter_) {
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(grid_, &copy);
        return true;
      }
      return false;
    default: break;
  }
  // Typing among the cards filters them.
  if (watched == grid_ && !key->text().isEmpty() && key->text().at(0).isPrint() &&
      !key->modifiers().testFlag(Qt::ControlModifier)) {
    filter_->setFocus(Qt::OtherFocusReason);
    filter_->insert(key->text());
    return true;
  }
  return false;
}

}  // namespace quillory
