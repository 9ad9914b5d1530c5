#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QThreadPool>
#include <QWidget>

#include <vector>

#include "session/real_deck.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QRadioButton;

namespace quillory {

class AppContext;

// The cards of a deck as pictures of the current image set with their names, in deck order, to
// take one at a time. Typing filters by part of a name or by number; the arrows choose, Return takes
// (Shift+Return reversed), Ctrl+T turns the orientation, Backspace with an empty filter asks for the
// last card back and Escape asks to stop.
class CardPicker : public QWidget {
  Q_OBJECT

 public:
  CardPicker(AppContext& context, QWidget* parent = nullptr);
  // Faces not yet decoded are not waited for.
  ~CardPicker() override;

  // Offers these cards of the kind (0 tarot, 1 rune), keeping the filter.
  void offer(int kind, const std::vector<int>& cards);
  // Takes the chosen card with the chosen orientation; false when none is chosen.
  bool takeChosen(bool reversedAnyway = false);

  QLineEdit* filterEdit() const { return filter_; }
  QListWidget* grid() const { return grid_; }
  QRadioButton* uprightButton() const { return upright_; }
  QRadioButton* reversedButton() const { return reversed_; }
  // Faces still being decoded beside the window.
  int thumbnailsPending() const { return int(pending_.size()); }
  // The card numbers shown now, in order.
  std::vector<int> shownCards() const;
  // Whether the typed text finds a card of the kind (widths and letter case aside): a tarot card by
  // the number or numeral printed on it (0 the Fool, XXI the World, A, 2-10, KING …; 22-78 are the
  // program's own numbers) or by part of its name ("の" aside); a rune by its number or part of its
  // name.
  static bool Matches(int kind, int card, const QString& name, const QString& typed);

 signals:
  void taken(quillory::EnteredCard card);
  void takeBackWanted();
  // Return with no card to take (every card taken, or none matches).
  void nothingToTake();
  void cancelWanted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyFilter();
  // The cells share out the grid's width, so a wide window shows more columns and no empty band.
  void fitCellsToWidth();
  void followChosen();
  // The card's small picture; empty while a deck's picture is still being decoded.
  QPixmap thumbnail(int kind, int card);
  void thumbnailDecoded(int kind, int card, int key, const QImage& image, qreal ratio);
  // An empty picture of a thumbnail's size.
  QPixmap placeholder();

  AppContext& context_;
  QLineEdit* filter_ = nullptr;
  QListWidget* grid_ = nullptr;
  QRadioButton* upright_ = nullptr;
  QRadioButton* reversed_ = nullptr;
  QLabel* hint_ = nullptr;
  int kind_ = 0;
  // Each card's picture is read and scaled once while the picker lives.
  QHash<int, QPixmap> thumbnails_;
  QSet<int> pending_;
  QPixmap placeholder_;
  // The picker's own threads: Qt's global pool also draws the window, which would wait for the
  // decoding to paint at all.
  QThreadPool decoding_;
};

}  // namespace quillory
