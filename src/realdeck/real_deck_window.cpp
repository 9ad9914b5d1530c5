/*
 * Dialog where the user enters, entry by entry, the physical cards drawn for a spread. A
 * RealDeckEntryList holds the state. Each card or take-back the CardPicker emits goes through
 * take() or takeBack(); the picker is then offered the remaining cards, and showEntries() repaints
 * the list, the status line and the start button. Once every entry has a card, either the start
 * button or the picker's nothingToTake signal emits readingEntered with the reading and accepts
 * the dialog.
 */
#include "realdeck/real_deck_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "datafiles/card_meaning_files.h"
#include "display/shown_text.h"
#include "realdeck/card_picker.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Labels render user and file text as plain text cut to kMaxLabelLength, so markup in a name is
// shown literally.
QLabel* PlainText(const QString& text, QWidget* parent) {
  auto* label = new QLabel(CutForShowing(text, kMaxLabelLength), parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

RealDeckWindow::RealDeckWindow(AppContext& context, const SpreadDef& spread, QWidget* parent)
    : QDialog(parent), context_(context), list_(spread) {
  setWindowTitle(tr("実物のカードで占う"));
  // The dialog deletes itself when closed, so a caller must not keep its pointer after accept or
  // reject.
  setAttribute(Qt::WA_DeleteOnClose);
  const QString name = spread.Name.trimmed().isEmpty() ? tr("名称不明") : spread.Name.trimmed();
  auto* heading = PlainText(tr("%1 ― 手元のデッキから引いたカードを、置く順に選んでください。").arg(name), this);
  entryList_ = new QListWidget(this);
  entryList_->setAccessibleName(tr("置く場所とカード"));
  entryList_->setFocusPolicy(Qt::NoFocus);
  picker_ = new CardPicker(context, this);
  faceUp_ = new QCheckBox(tr("表向きに並べる"), this);
  status_ = PlainText(QString(), this);
  start_ = new QPushButton(tr("占う"), this);
  auto* cancel = new QPushButton(tr("やめる"), this);

  auto* split = new QSplitter(this);
  split->addWidget(entryList_);
  split->addWidget(picker_);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 2);
  // Wide enough for a place's name with its card and orientation.
  split->setSizes({340, 620});
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(status_, 1);
  buttons->addWidget(faceUp_);
  buttons->addWidget(start_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(split, 1);
  layout->addLayout(buttons);

  connect(picker_, &CardPicker::taken, this, &RealDeckWindow::take);
  connect(picker_, &CardPicker::takeBackWanted, this, &RealDeckWindow::takeBack);
  connect(picker_, &CardPicker::cancelWanted, this, &QDialog::reject);
  // Fires when the picker has no card left to take; it starts the reading only when the list is
  // complete, and otherwise nothing happens.
  connect(picker_, &CardPicker::nothingToTake, this, [this] {
    if (list_.complete()) startReading();
  });
  connect(start_, &QPushButton::clicked, this, &RealDeckWindow::startReading);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  picker_->offer(list_.kind(), list_.offered());
  showEntries();
  resize(980, 640);
  picker_->setFocus();
}

QString RealDeckWindow::cardText(int entry) const {
  // An entry without a card yet, or an index out of range, shows a dash.
  if (entry < 0 || static_cast<size_t>(entry) >= list_.entered().size()) return QStringLiteral("―");
  const EnteredCard card = list_.entered()[static_cast<size_t>(entry)];
  const QString& name = CardTexts(context_.cards, list_.kind(), card.card).Name;
  // Orientation is shown only for cards where it matters for this kind; 1 reads as reversed and
  // any other value as upright.
  const QString orientation = OrientationMatters(list_.kind(), card.card)
                                  ? (card.orientation == 1 ? tr("（逆位置）") : tr("（正位置）"))
                                  : QString();
  return CutForShowing(name, kMaxLabelLength) + orientation;
}

void RealDeckWindow::showEntries() {
  entryList_->clear();
  const auto& entries = list_.entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    const QString label = CutForShowing(entries[i].label, kMaxLabelLength);
    auto* item = new QListWidgetItem(QStringLiteral("%1：%2").arg(label, cardText(static_cast<int>(i))), entryList_);
    // current() equals entered().size(), so the bold row is the next entry to fill; once complete,
    // no row matches.
    if (static_cast<int>(i) == list_.current()) {
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
      entryList_->setCurrentItem(item);
    }
  }
  // Example: with 5 entries and 3 entered, left is 2 and the status names entry index 3.
  const int left = static_cast<int>(entries.size()) - list_.current();
  status_->setText(left > 0
                       ? tr("次は「%1」。あと %2 枚。")
                             .arg(CutForShowing(entries[static_cast<size_t>(list_.current())].label, kMaxLabelLength))
                             .arg(left)
                       : tr("すべて選びました。「占う」で並べます。"));
  start_->setEnabled(list_.complete());
  start_->setDefault(list_.complete());
}

void RealDeckWindow::take(EnteredCard card) {
  if (!list_.take(card)) return;
  // Once complete, the picker gets an empty list so no further card can be picked.
  picker_->offer(list_.kind(), list_.complete() ? std::vector<int>{} : list_.offered());
  showEntries();
}

void RealDeckWindow::takeBack() {
  if (!list_.takeBack()) return;
  picker_->offer(list_.kind(), list_.offered());
  showEntries();
}

bool RealDeckWindow::startReading() {
  if (!list_.complete()) return false;
  emit readingEntered(list_.reading(faceUp_->isChecked()));
  accept();
  return true;
}

}  // namespace quillory
