#pragma once

#include <QDialog>
#include <QThreadPool>

#include <functional>
#include <optional>

#include "decks/deck_install.h"
#include "decks/deck_library.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quillory {

class AppContext;

// "デッキを選ぶ": the five classic image sets and every open-format deck found, each with its back,
// a few faces, its author and licence and the cards it lacks; decks are added from a zip file or a
// folder, and the chosen set is written out as an open-format deck.
class DeckChooserWindow : public QDialog {
  Q_OBJECT

 public:
  explicit DeckChooserWindow(AppContext& context, QWidget* parent = nullptr);
  // An install or export under way is finished before the window goes.
  ~DeckChooserWindow() override;

  // What the reader chose to read with: a classic set 0-4, or an open-format deck.
  std::function<void(int classicSet)> useClassicSet;
  std::function<void(const OpenDeck& deck)> useDeck;

  // Reads the deck folders again and shows what they hold, keeping the choice on `selectId` (a
  // deck id) when given, else on what the cards are drawn from now.
  void reload(const QString& selectId = QString());

  // Installs the deck in a zip file or a folder (a folder of loose scans opens the page that maps
  // them to cards); asks before replacing a deck of the same id. Public for the tests.
  void addFrom(const QString& path);

  QListWidget* list() const { return list_; }
  QLabel* details() const { return details_; }

 private:
  void showChoice();
  void useChoice();
  void addZip();
  void addFolder();
  void exportChoice();
  void startInstall(const QString& source, bool replace);
  void installFinished(const QString& source, const DeckInstallResult& result);
  const OpenDeck* chosenDeck() const;
  int chosenClassicSet() const;

  AppContext& context_;
  DeckLibrary library_;
  QListWidget* list_ = nullptr;
  QLabel* back_ = nullptr;
  QList<QLabel*> faces_;
  QLabel* details_ = nullptr;
  QLabel* skipped_ = nullptr;
  QPushButton* use_ = nullptr;
  QPushButton* export_ = nullptr;
  // Threads of the window's own: Qt's global pool also paints, which would wait for the work.
  QThreadPool work_;
};

}  // namespace quillory
