#pragma once

#include <QDialog>
#include <QList>
#include <QThreadPool>

#include "decks/loose_scans.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace quillory {

class AppContext;

// A folder of loose scans made into a deck: each picture with its thumbnail and the card the
// program guessed from its name, which the reader may correct; then the deck is written in the open
// format and installed like any other.
class LooseScansWindow : public QDialog {
  Q_OBJECT

 public:
  LooseScansWindow(AppContext& context, const QString& folder, QWidget* parent = nullptr);
  // Thumbnails not yet decoded are dropped; a deck being written is finished first.
  ~LooseScansWindow() override;

  // The card chosen for each file (0 unused, 79 the back), in the order of the rows.
  QList<int> mapping() const;
  void setCard(int row, int card);
  QLineEdit* nameEdit() const { return name_; }
  QPushButton* writeButton() const { return write_; }
  QLabel* status() const { return status_; }

 signals:
  // The deck is installed in the user's deck folder under this id.
  void installed(const QString& deckId);

 private:
  void check();
  void writeDeck(bool replace);

  AppContext& context_;
  QList<ScanGuess> scans_;
  QLineEdit* name_ = nullptr;
  QLineEdit* id_ = nullptr;
  QTableWidget* table_ = nullptr;
  QList<QComboBox*> choices_;
  QLabel* status_ = nullptr;
  QPushButton* write_ = nullptr;
  // Threads of the window's own: Qt's global pool also paints, which would wait for the work.
  QThreadPool work_;
};

// A deck id from a name: lower-case letters, digits and hyphens; "my-deck" when nothing is left.
QString DeckIdFromName(const QString& name);

}  // namespace quillory
