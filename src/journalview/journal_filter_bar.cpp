/*
 * Builds the journal filter controls from a search box, two optional dates and four choice boxes,
 * and turns their state into a JournalFilter. User edits go through changed(), which rebuilds the
 * filter and emits filterChanged only when it differs from told_, the filter last emitted or
 * given. Programmatic updates (setFilter, setChoices) set quiet_, so the signals they raise stop
 * in changed() and in the card and kind handlers. setFilter then records told_, so later edits are
 * compared with what it showed. The card and kind boxes are kept consistent: a card picks its
 * kind, and a different kind drops the card.
 */
#include "journalview/journal_filter_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "datafiles/card_kind.h"
#include "datafiles/card_meaning_files.h"
#include "journal/journal_choices.h"

namespace quillory {
namespace {

// The search waits this long after the last edit, and each keystroke restarts the single-shot
// timer, so several quick keys lead to a single search.
constexpr int kTypingPauseMs = 250;
// The card entries carry kind * kCardKey + number, so one int names a card of either kind.
constexpr int kCardKey = 1000;

// Makes a plain-text caption tied by setBuddy to the box it names.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setBuddy(buddy);
  return label;
}

// A card with no name in the card texts still has to be choosable.
QString CardCaption(const QString& name, int number) {
  // A card whose name is blank or only whitespace, with number 12, is listed as "No.12".
  return name.trimmed().isEmpty() ? QStringLiteral("No.%1").arg(number) : name;
}

// Compares the seven fields filter() fills; changed() uses it to tell a real change from an edit
// that leaves the filter as it was.
bool SameFilter(const JournalFilter& a, const JournalFilter& b) {
  return a.text == b.text && a.from == b.from && a.to == b.to && a.spreadName == b.spreadName &&
         a.cardKind == b.cardKind && a.cardNo == b.cardNo && a.tag == b.tag;
}

}  // namespace

JournalFilterBar::JournalFilterBar(const CardMeanings& cards, QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("絞り込み"));
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(tr("検索（質問・メモ・タグ・カード名・結果）"));
  search_->setAccessibleName(tr("検索"));
  search_->setClearButtonEnabled(true);
  typing_ = new QTimer(this);
  typing_->setSingleShot(true);
  typing_->setInterval(kTypingPauseMs);

  fromOn_ = new QCheckBox(tr("開始日"), this);
  fromOn_->setAccessibleName(tr("開始日を使う"));
  from_ = new QDateEdit(this);
  from_->setAccessibleName(tr("開始日"));
  toOn_ = new QCheckBox(tr("終了日"), this);
  toOn_->setAccessibleName(tr("終了日を使う"));
  to_ = new QDateEdit(this);
  to_->setAccessibleName(tr("終了日"));
  // Both dates start at today and stay disabled until their checkbox is ticked, since filter()
  // reads a date only when its box is checked.
  for (QDateEdit* edit : {from_, to_}) {
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    edit->setDate(QDate::currentDate());
    edit->setEnabled(false);
  }

  spread_ = new QComboBox(this);
  spread_->setAccessibleName(tr("スプレッド"));
  // Starts with only the "all" entry, and setChoices fills in the names later; the handlers are
  // not connected yet, so this signals nothing.
  fillNames(spread_, tr("すべてのスプレッド"), {}, {});
  card_ = new QComboBox(this);
  card_->setAccessibleName(tr("カード"));
  card_->addItem(tr("すべてのカード"));
  for (int n = 1; n <= kTarotCards; ++n) {
    // Each entry's data is kind * kCardKey + number, so card 5 of kind k carries k*1000+5, which
    // filter() splits back with / and %. The "all" entry has no data, which is how filter() and
    // the handlers recognise it.
    card_->addItem(CardCaption(cards.Tarot[size_t(n)].Name, n), Stored(CardKind::Tarot) * kCardKey + n);
  }
  for (int n = 1; n <= kRuneCards; ++n) {
    card_->addItem(CardCaption(cards.Rune[size_t(n)].Name, n), Stored(CardKind::Rune) * kCardKey + n);
  }
  card_->setMaxVisibleItems(20);
  tag_ = new QComboBox(this);
  tag_->setAccessibleName(tr("タグ"));
  fillNames(tag_, tr("すべてのタグ"), {}, {});
  kind_ = new QComboBox(this);
  kind_->setAccessibleName(tr("種類"));
  kind_->addItem(tr("すべて"));
  // The kind entries carry the same kind value that the card keys hold above the thousands, so the
  // card handler can find the kind with findData.
  kind_->addItem(tr("タロット"), int(Stored(CardKind::Tarot)));
  kind_->addItem(tr("ルーン"), int(Stored(CardKind::Rune)));
  for (QComboBox* box : {spread_, card_, tag_, kind_}) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
  }
  clear_ = new QPushButton(tr("条件をクリア"), this);
  clear_->setAccessibleName(tr("条件をクリア"));

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  // Row 0 has the search across columns 0 to 7 and the clear button in column 8; row 2 alternates
  // caption and box, and only the spread, card and tag boxes (columns 1, 3, 5) stretch.
  grid->addWidget(search_, 0, 0, 1, 8);
  grid->addWidget(clear_, 0, 8);
  auto* period = new QHBoxLayout;
  period->addWidget(fromOn_);
  period->addWidget(from_);
  period->addWidget(new QLabel(QStringLiteral("～"), this));
  period->addWidget(toOn_);
  period->addWidget(to_);
  period->addStretch();
  auto* periodCaption = new QLabel(tr("期間"), this);
  grid->addWidget(periodCaption, 1, 0);
  grid->addLayout(period, 1, 1, 1, 8);
  grid->addWidget(Caption(tr("スプレッド(&S)"), spread_, this), 2, 0);
  grid->addWidget(spread_, 2, 1);
  grid->addWidget(Caption(tr("カード(&C)"), card_, this), 2, 2);
  grid->addWidget(card_, 2, 3);
  grid->addWidget(Caption(tr("タグ(&T)"), tag_, this), 2, 4);
  grid->addWidget(tag_, 2, 5);
  grid->addWidget(Caption(tr("種類(&K)"), kind_, this), 2, 6);
  grid->addWidget(kind_, 2, 7);
  for (int column : {1, 3, 5}) grid->setColumnStretch(column, 1);

  // Tab runs through search, clear, the period controls, then the four boxes from left to right.
  setTabOrder(search_, clear_);
  setTabOrder(clear_, fromOn_);
  setTabOrder(fromOn_, from_);
  setTabOrder(from_, toOn_);
  setTabOrder(toOn_, to_);
  setTabOrder(to_, spread_);
  setTabOrder(spread_, card_);
  setTabOrder(card_, tag_);
  setTabOrder(tag_, kind_);

  // An emptied box (its clear button too) widens the filter at once; words wait for the pause.
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Whitespace-only text counts as empty because filter() trims it.
    if (text.trimmed().isEmpty()) {
      typing_->stop();
      changed();
    } else {
      // Restarting the timer pushes the pause back on every key.
      typing_->start();
    }
  });
  connect(typing_, &QTimer::timeout, this, &JournalFilterBar::changed);
  // Return skips the rest of the pause; stopping the timer keeps it from calling changed() again
  // later.
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    typing_->stop();
    changed();
  });
  // Ticking a box enables its date and changes the filter at once; unticking it drops the date
  // from filter().
  connect(fromOn_, &QCheckBox::toggled, this, [this](bool on) {
    from_->setEnabled(on);
    changed();
  });
  connect(toOn_, &QCheckBox::toggled, this, [this](bool on) {
    to_->setEnabled(on);
    changed();
  });
  // A date moved while its box is unticked is not part of the filter, so nothing is told.
  connect(from_, &QDateEdit::dateChanged, this, [this] {
    if (fromOn_->isChecked()) changed();
  });
  connect(to_, &QDateEdit::dateChanged, this, [this] {
    if (toOn_->isChecked()) changed();
  });
  connect(spread_, &QComboBox::currentIndexChanged, this, &JournalFilterBar::changed);
  connect(tag_, &QComboBox::currentIndexChanged, this, &JournalFilterBar::changed);
  // A card is of one kind: choosing it chooses its kind, and another kind lets go of the card.
  connect(card_, &QComboBox::currentIndexChanged, this, [this] {
    // quiet_ is set both by setFilter and by the kind handler below, so the two handlers do not
    // drive each other in a loop.
    if (quiet_) return;
    const QVariant key = card_->currentData();
    if (key.isValid()) {
      quiet_ = true;
      // key / kCardKey is the card's kind; setting it while quiet_ keeps the kind handler silent,
      // so only this handler's changed() call tells the change.
      kind_->setCurrentIndex(kind_->findData(key.toInt() / kCardKey));
      quiet_ = false;
    }
    changed();
  });
  connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
    if (quiet_) return;
    const QVariant key = card_->currentData();
    // An "all" kind entry has no data and so also differs from the card's kind, so choosing "all"
    // kinds resets the card to "all" as well.
    if (key.isValid() && kind_->currentData() != QVariant(key.toInt() / kCardKey)) {
      quiet_ = true;
      card_->setCurrentIndex(0);
      quiet_ = false;
    }
    changed();
  });
  connect(clear_, &QPushButton::clicked, this, &JournalFilterBar::clear);
}

// Unused parts stay unset: an unchecked date, or a box left on its "all" entry at index 0. A
// chosen card overrides the kind box with its own kind and adds its number: a key of k*1000+17
// gives kind k and card 17.
JournalFilter JournalFilterBar::filter() const {
  JournalFilter f;
  f.text = search_->text().trimmed();
  if (fromOn_->isChecked()) f.from = from_->date();
  if (toOn_->isChecked()) f.to = to_->date();
  if (spread_->currentIndex() > 0) f.spreadName = spread_->currentText();
  if (tag_->currentIndex() > 0) f.tag = tag_->currentText();
  if (kind_->currentIndex() > 0) f.cardKind = kind_->currentData().toInt();
  if (const QVariant key = card_->currentData(); key.isValid()) {
    f.cardKind = key.toInt() / kCardKey;
    f.cardNo = key.toInt() % kCardKey;
  }
  return f;
}

void JournalFilterBar::setFilter(const JournalFilter& f) {
  // With quiet_ set, every signal raised by the updates below stops early; the timer is stopped so
  // a pending pause does not fire afterwards.
  quiet_ = true;
  typing_->stop();
  search_->setText(f.text);
  // A date is written only when one is given; an absent date keeps the edit's old date but unticks
  // it.
  fromOn_->setChecked(f.from.has_value());
  if (f.from) from_->setDate(*f.from);
  toOn_->setChecked(f.to.has_value());
  if (f.to) to_->setDate(*f.to);
  // Looks for the name among the entries after "all" and appends it when it is missing, so a
  // filter for a spread or tag the journal lacks can still be shown; an empty name chooses "all".
  const auto choose = [](QComboBox* box, const QString& name) {
    if (name.isEmpty()) {
      box->setCurrentIndex(0);
      return;
    }
    int at = -1;
    for (int i = 1; i < box->count() && at < 0; ++i) {
      if (box->itemText(i) == name) at = i;
    }
    if (at < 0) {
      box->addItem(name);
      at = box->count() - 1;
    }
    box->setCurrentIndex(at);
  };
  choose(spread_, f.spreadName);
  choose(tag_, f.tag);
  // A kind not among the entries falls back to "all" through max(0, -1).
  kind_->setCurrentIndex(f.cardKind ? std::max(0, kind_->findData(*f.cardKind)) : 0);
  // A card of either kind is shown as the tarot card of that number; the list offers one kind per card.
  int card = 0;
  // The key is rebuilt as in the constructor, and a card that is not found falls back to "all".
  if (f.cardNo) card = std::max(0, card_->findData(f.cardKind.value_or(0) * kCardKey + *f.cardNo));
  card_->setCurrentIndex(card);
  quiet_ = false;
  // Records what is now shown, so the next user edit is compared against it rather than against
  // the filter shown before.
  told_ = filter();
}

void JournalFilterBar::offerChoicesOf(const JournalStore& store) {
  QStringList spreads;
  QStringList tags;
  // Both lists must be read; if either read fails, the boxes keep their present entries.
  if (JournalSpreadNames(store, spreads) && JournalTags(store, tags)) setChoices(spreads, tags);
}

void JournalFilterBar::setChoices(const QStringList& spreadNames, const QStringList& tags) {
  // Refilling clears the boxes, which raises currentIndexChanged, and quiet_ keeps that from
  // telling a change; the current names are passed as keep, so they stay chosen.
  quiet_ = true;
  fillNames(spread_, tr("すべてのスプレッド"), spreadNames,
            spread_->currentIndex() > 0 ? spread_->currentText() : QString());
  fillNames(tag_, tr("すべてのタグ"), tags, tag_->currentIndex() > 0 ? tag_->currentText() : QString());
  quiet_ = false;
}

void JournalFilterBar::fillNames(QComboBox* box, const QString& all, const QStringList& names, const QString& keep) {
  box->clear();
  box->addItem(all);
  for (const QString& name : names) box->addItem(name);
  if (keep.isEmpty()) return;
  // Index 0 is the "all" entry, so a kept name equal to its caption is not taken for it: at <= 0
  // appends the name as its own entry.
  int at = box->findText(keep, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // A chosen name the journal no longer holds stays, so the filter does not widen by itself.
  if (at <= 0) {
    box->addItem(keep);
    at = box->count() - 1;
  }
  box->setCurrentIndex(at);
}

void JournalFilterBar::changed() {
  if (quiet_) return;
  // A keystroke that only adds a space, or a date moved while its box is off, changes nothing.
  const JournalFilter now = filter();
  if (SameFilter(now, told_)) return;
  told_ = now;
  emit filterChanged();
}

void JournalFilterBar::clear() {
  // Taken before setFilter, which tells nothing itself, so clear emits exactly once, and only when
  // some condition was set.
  const bool wasEmpty = filter().isEmpty();
  setFilter({});
  if (!wasEmpty) emit filterChanged();
}

}  // namespace quillory
