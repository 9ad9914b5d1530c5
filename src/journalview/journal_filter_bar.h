#pragma once

#include <QStringList>
#include <QWidget>

#include "journal/journal_filter.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimer;

namespace quillory {

struct CardMeanings;
class JournalStore;

// The filter controls the journal window and the statistics window share. Every change the user
// makes is told once through filterChanged; words typed into the search box are told after a short
// pause (Return tells them at once), so a list is not searched again on every key.
class JournalFilterBar : public QWidget {
  Q_OBJECT

 public:
  // The card choice lists the 78 tarot cards, then the 25 runes, by number, as the card texts name them.
  explicit JournalFilterBar(const CardMeanings& cards, QWidget* parent = nullptr);

  JournalFilter filter() const;
  // Shows the filter without telling filterChanged; a spread or tag not among the choices is added.
  void setFilter(const JournalFilter& filter);
  // The spreads and tags the journal holds; the chosen ones stay chosen.
  void setChoices(const QStringList& spreadNames, const QStringList& tags);
  // The same from the journal; nothing changes when it cannot be read.
  void offerChoicesOf(const JournalStore& store);

  QLineEdit* searchBox() const { return search_; }
  QCheckBox* fromCheck() const { return fromOn_; }
  QDateEdit* fromEdit() const { return from_; }
  QCheckBox* toCheck() const { return toOn_; }
  QDateEdit* toEdit() const { return to_; }
  QComboBox* spreadBox() const { return spread_; }
  QComboBox* cardBox() const { return card_; }
  QComboBox* tagBox() const { return tag_; }
  QComboBox* kindBox() const { return kind_; }
  QPushButton* clearButton() const { return clear_; }

 signals:
  void filterChanged();

 private:
  void changed();
  void clear();
  // Refills a combo box of names with its "all" entry first, keeping the chosen name.
  static void fillNames(QComboBox* box, const QString& all, const QStringList& names, const QString& keep);

  QLineEdit* search_ = nullptr;
  QTimer* typing_ = nullptr;
  QCheckBox* fromOn_ = nullptr;
  QDateEdit* from_ = nullptr;
  QCheckBox* toOn_ = nullptr;
  QDateEdit* to_ = nullptr;
  QComboBox* spread_ = nullptr;
  QComboBox* card_ = nullptr;
  QComboBox* tag_ = nullptr;
  QComboBox* kind_ = nullptr;
  QPushButton* clear_ = nullptr;
  // Set while the bar shows a filter it was given, so the programmatic changes tell nothing.
  bool quiet_ = false;
  // The filter last told or given; a change that comes back to it is no change.
  JournalFilter told_;
};

}  // namespace quillory
