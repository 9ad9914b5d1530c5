#pragma once

#include <QDialog>

#include "realdeck/real_deck_entry.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quillory {

class AppContext;
class CardPicker;

// "実物のカードで占う": the user enters, place by place, the cards drawn from their own deck for
// the spread on the table; "占う" hands them over and the spread's program lays them out.
class RealDeckWindow : public QDialog {
  Q_OBJECT

 public:
  RealDeckWindow(AppContext& context, const SpreadDef& spread, QWidget* parent = nullptr);

  const RealDeckEntryList& entries() const { return list_; }
  CardPicker* picker() const { return picker_; }
  QListWidget* entryList() const { return entryList_; }
  QCheckBox* faceUpBox() const { return faceUp_; }
  QPushButton* startButton() const { return start_; }
  QLabel* status() const { return status_; }

  // Hands the entered cards over when every place has its card; false otherwise.
  bool startReading();

 signals:
  void readingEntered(const quillory::RealDeckReading& reading);

 private:
  void take(EnteredCard card);
  void takeBack();
  void showEntries();
  QString cardText(int entry) const;

  AppContext& context_;
  RealDeckEntryList list_;
  CardPicker* picker_ = nullptr;
  QListWidget* entryList_ = nullptr;
  QCheckBox* faceUp_ = nullptr;
  QPushButton* start_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace quillory
