#include "display/image_sets.h"

#include <QCoreApplication>

#include <cmath>

#include "datafiles/card_kind.h"
#include "datafiles/card_meaning_files.h"
#include "datafiles/picture_paths.h"
#include "datafiles/preferences_file.h"
#include "display/card_faces.h"
#include "display/table_scene.h"
#include "platform/message_boxes.h"
#include "session/app_context.h"
#include "session/deck_state.h"

namespace quillory {
namespace {

constexpr int kRuneBackBase = 4;
constexpr int kTarotBackCard = 79;
constexpr int kRuneBackCard = 26;

// The cache entry and folder of each orientation letter follow kOrientationLetters.
QChar Letter(int index) { return QLatin1Char(kOrientationLetters[size_t(index)]); }

QString TarotStem(const AppState& state, QChar letter, int card) {
  return TarotPictureStem(state.ImageSetFolders[size_t(OrientationIndex(letter))], letter, card);
}

// The four tarot backs of the current folders into cache entries 0-3, each over what the entry
// held; the number of orientations none of whose formats loaded.
int LoadTarotBacks(AppContext& context, std::array<QPixmap, 8>& backs) {
  int missing = 0;
  for (int i = 0; i < 4; ++i) {
    bool loaded = false;
    backs[size_t(i)] =
        LoadPictureInOrder(context.pictures, context.appDir, TarotStem(context.state, Letter(i), kTarotBackCard),
                           backs[size_t(i)], &loaded);
    if (!loaded) ++missing;
  }
  context.decks.setClassicCardSize(ShownSize(backs[0]));
  // A chosen deck's back stands in for the classic one; the classic set stays checked, as it draws
  // the cards the deck lacks.
  for (int i = 0; i < 4; ++i) {
    const QSize shown = i < 2 ? context.decks.classicCardSize() : context.decks.classicCardSize().transposed();
    if (auto back = ChosenDeckBack(context, Letter(i), shown, ScreenPixelRatio())) backs[size_t(i)] = *back;
  }
  return missing;
}

// The picture file of the image set (or the rune set) at its own size.
std::optional<QPixmap> ClassicFace(AppContext& context, int kind, QChar letter, int card) {
  const QString stem = IsRune(kind) ? RunePictureStem(letter, card) : TarotStem(context.state, letter, card);
  bool loaded = false;
  const QPixmap face = LoadPictureInOrder(context.pictures, context.appDir, stem, QPixmap(), &loaded);
  if (!loaded) return std::nullopt;
  return face;
}

// The face of a card as the table draws it: sharp from a deck where one serves, else the classic
// picture.
std::optional<QPixmap> TableFace(AppContext& context, int kind, QChar letter, int card) {
  if (!IsRune(kind)) {
    const QSize upright = context.decks.classicCardSize();
    const bool sideways = letter == QLatin1Char('L') || letter == QLatin1Char('R');
    if (auto face =
            SharpTarotFace(context, card, letter, sideways ? upright.transposed() : upright, ScreenPixelRatio())) {
      return face;
    }
  }
  return ClassicFace(context, kind, letter, card);
}

QString MissingFilesAdvice(const QString& newLine) {
  return QCoreApplication::translate("ImageSets", "カード画像ファイルの存在を確認して下さい。") + newLine +
         QCoreApplication::translate("ImageSets",
                                     "ファイルが無い場合は　PIXOMAT.EXE　にてカード画像ファイルを生成して下さい。") +
         newLine;
}

}  // namespace

void SetImageSetFolders(AppState& state, int deckSet) {
  // A settings file edited by hand may hold any number; the index and folders must agree.
  const int set = deckSet >= 0 && deckSet < kImageSetCount ? deckSet : 0;
  state.ImageSetIndex = qint16(set);
  state.ImageSetFolders = ImageSetFolderNames(set);
}

QPixmap LoadPictureInOrder(PictureFiles& pictures, const AppDirectory& appDir, const QString& stem,
                           const QPixmap& picture, bool* loaded) {
  QPixmap result = picture;
  bool any = false;
  for (const char* extension : {".GIF", ".JPG", ".BMP"}) {
    const QPixmap candidate = pictures.load(appDir.path(stem + QLatin1String(extension)));
    if (candidate.isNull()) continue;
    result = candidate;
    any = true;
  }
  if (loaded) *loaded = any;
  return result;
}

std::optional<QPixmap> BackForPlacement(const TableScene& table, int kind, int placement) {
  if (placement != 0 && placement != 1) return std::nullopt;
  const int base = IsRune(kind) ? kRuneBackBase : 0;
  return table.backImages()[size_t(base + 2 * placement)];
}

QPixmap UprightBack(const TableScene& table, int kind) {
  return table.backImages()[size_t(IsRune(kind) ? kRuneBackBase : 0)];
}

std::optional<QPixmap> LoadCardFace(AppContext& context, int kind, QChar letter, int card) {
  return TableFace(context, kind, letter, card);
}

std::optional<QPixmap> LoadCardFaceToFit(AppContext& context, int kind, QChar letter, int card, QSize shownSize,
                                         qreal ratio) {
  if (!IsRune(kind)) {
    // Fitted like the classic picture would be: its shape, as large as the box allows.
    const QSize classic = context.decks.classicCardSize();
    const bool sideways = letter == QLatin1Char('L') || letter == QLatin1Char('R');
    const QSize fitted = (sideways ? classic.transposed() : classic).scaled(shownSize, Qt::KeepAspectRatio);
    if (auto face = SharpTarotFace(context, card, letter, fitted, ratio)) return face;
  }
  return ClassicFace(context, kind, letter, card);
}

void LoadSlotImage(AppContext& context, TableScene& table, int slot) {
  if (slot < 1 || slot > kSlotCount) return;
  const std::optional<QChar> letter = ImageOrientationOf(context.deck, context.spread, slot);
  if (!letter) return;
  const int card = context.deck.SlotCard[size_t(slot)];

  // Every target shows the same picture, so one result serves the holder and the boxes alike.
  const std::optional<QPixmap> loaded = TableFace(context, context.spread.Kind, *letter, card);
  if (!loaded) return;
  const QPixmap& face = *loaded;
  const bool reversed = *letter == QLatin1Char('N') || *letter == QLatin1Char('R');
  const QString name = reversed ? QCoreApplication::translate("ImageSets", "%1（逆位置）")
                                      .arg(CardTexts(context.cards, context.spread.Kind, card).Name)
                                : CardTexts(context.cards, context.spread.Kind, card).Name;
  const QString description = IsRune(context.spread.Kind) ? QString() : DeckCardAltText(context, card);
  table.slotHolder(slot)->setPicture(face);
  table.slotHolder(slot)->setSpoken(name, description);
  for (int special = kMeaningCardSlot; special <= kKeyCardSlot; ++special) {
    if (context.spread.SpecialBoxFlags[size_t(special - kMeaningCardSlot + 1)] == 1) {
      table.specialBox(special)->setPicture(face);
      table.specialBox(special)->setSpoken(name, description);
    }
  }
}

void LoadBackImages(AppContext& context, TableScene& table) {
  std::array<QPixmap, 8>& backs = table.backImages();
  for (int i = 0; i < 4; ++i) {
    backs[size_t(kRuneBackBase + i)] = LoadPictureInOrder(
        context.pictures, context.appDir, RunePictureStem(Letter(i), kRuneBackCard), backs[size_t(kRuneBackBase + i)]);
  }

  SetImageSetFolders(context.state, context.settings.ImageSet);
  if (CheckImageSet(context, table) != 0) {
    const QString& newLine = context.state.NewLine;
    context.messages.inform(MissingFilesAdvice(newLine) +
                            QCoreApplication::translate("ImageSets", "ヘルプのインストールの項目を確認して下さい。") +
                            newLine);
  }

  for (int i = 0; i < 3; ++i) table.pileBox(i)->setPicture(backs[2]);
  for (int special = kMeaningCardSlot; special <= kKeyCardSlot; ++special) {
    table.specialBox(special)->setPicture(backs[0]);
  }
  // Rounded half to even, as the shuffle's centring expects.
  table.metrics().halfCardWidth = qint32(std::nearbyint(ShownSize(backs[0]).width() / 2.0));
  table.metrics().halfCardHeight = qint32(std::nearbyint(ShownSize(backs[0]).height() / 2.0));
}

int CheckImageSet(AppContext& context, TableScene& table) { return LoadTarotBacks(context, table.backImages()); }

void SelectImageSet(AppContext& context, TableScene& table, int deckSet) {
  if (deckSet < 0 || deckSet >= kImageSetCount) return;
  const qint16 previousIndex = context.state.ImageSetIndex;
  const std::array<QString, 4> previousFolders = context.state.ImageSetFolders;
  std::array<QPixmap, 8>& backs = table.backImages();
  const std::array<QPixmap, 8> previousBacks = backs;

  SetImageSetFolders(context.state, deckSet);
  const QString& newLine = context.state.NewLine;
  if (CheckImageSet(context, table) != 0) {
    context.messages.inform(QCoreApplication::translate("ImageSets", "デッキが不完全です。") +
                            MissingFilesAdvice(newLine));
    context.state.ImageSetIndex = previousIndex;
    context.state.ImageSetFolders = previousFolders;
    // Reloaded over the old pictures, so a back the old set never had is not taken from the
    // refused one.
    for (int i = 0; i < 4; ++i) backs[size_t(i)] = previousBacks[size_t(i)];
    LoadTarotBacks(context, backs);
    return;
  }

  // A classic set chosen by its button is read alone, without the open-format deck chosen before.
  if (context.decks.chosen() != nullptr) {
    context.decks.choose(std::nullopt);
    SetChosenDeckId(context.appDir, QString());
    CheckImageSet(context, table);
  }
  context.messages.inform(QCoreApplication::translate("ImageSets", "デッキ ") + QString::number(deckSet + 1) +
                          QCoreApplication::translate("ImageSets", " のカードを読込みました。") + newLine +
                          QCoreApplication::translate("ImageSets", "スプレッドを再読込みしてください。") + newLine);
  ShowSetInSpecialBoxes(context, table);
}

void ShowSetInSpecialBoxes(AppContext& context, TableScene& table) {
  LoadSlotImage(context, table, kMeaningCardSlot);
  LoadSlotImage(context, table, kSignificatorSlot);
  table.specialBox(kMeaningCardSlot)->setPicture(table.slotHolder(kMeaningCardSlot)->picture());
  table.specialBox(kSignificatorSlot)->setPicture(table.slotHolder(kSignificatorSlot)->picture());
}

}  // namespace quillory
