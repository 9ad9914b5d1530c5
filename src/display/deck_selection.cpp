#include "display/deck_selection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "datafiles/picture_paths.h"
#include "datafiles/preferences_file.h"
#include "decks/deck_library.h"
#include "display/image_sets.h"
#include "display/table_scene.h"
#include "platform/message_boxes.h"
#include "session/app_context.h"

namespace quillory {
namespace {

QStringList ShippedRoots(const AppContext& context) {
  QStringList roots = {context.appDir.path(u"DECKS")};
  if (!context.defaultsDir.isEmpty()) roots.append(QDir(context.defaultsDir).filePath(QStringLiteral("DECKS")));
  return roots;
}

// A deck is found where it is usually installed, the folder of its id, without reading every deck
// at start; a deck in a folder of another name is found by reading them all.
std::optional<OpenDeck> FindDeck(const QStringList& roots, const QString& id) {
  // An id names no folder outside the roots (a hand-edited ini may hold anything).
  const bool plainName =
      !id.contains(QLatin1Char('/')) && !id.contains(QLatin1Char('\\')) && !id.startsWith(QLatin1Char('.'));
  for (const QString& root : plainName ? roots : QStringList()) {
    const QString folder = QDir(root).filePath(id);
    if (!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("deck.toml")))) continue;
    OpenDeckRead read = ReadOpenDeck(folder);
    if (read.deck && read.deck->id == id) return std::move(read.deck);
  }
  const DeckLibrary library = ScanDeckLibrary(roots);
  if (const OpenDeck* deck = library.find(id)) return *deck;
  return std::nullopt;
}

}  // namespace

void LoadChosenDeck(AppContext& context) {
  context.decks.setShippedRoots(ShippedRoots(context));
  const QString id = ChosenDeckId(context.appDir);
  if (id.isEmpty()) return;
  if (std::optional<OpenDeck> deck = FindDeck(context.decks.searchRoots(), id)) {
    context.decks.choose(std::move(deck));
    if (!MissingDeckTold(context.appDir).isEmpty()) SetMissingDeckTold(context.appDir, QString());
    return;
  }
  if (MissingDeckTold(context.appDir) == id) return;
  // The image set TAROT.DAT names, which the start is about to take up.
  const int classicSet =
      context.settings.ImageSet >= 0 && context.settings.ImageSet < kImageSetCount ? context.settings.ImageSet : 0;
  context.messages.inform(
      QCoreApplication::translate("DeckSelection",
                                  "選んであったデッキ「%1」が見つかりません。\nデッキ%2 のカードで表示します。\n"
                                  "デッキのフォルダーが戻れば、またそのデッキで表示します。")
          .arg(id)
          .arg(QChar(0xFF11 + classicSet)));
  SetMissingDeckTold(context.appDir, id);
}

bool UseOpenDeck(AppContext& context, TableScene& table, std::optional<OpenDeck> deck) {
  const QString id = deck ? deck->id : QString();
  const QString name = deck ? deck->name : QString();
  context.decks.choose(std::move(deck));
  CheckImageSet(context, table);
  for (int i = 0; i < 3; ++i) table.pileBox(i)->setPicture(table.backImages()[2]);
  ShowSetInSpecialBoxes(context, table);
  if (!SetChosenDeckId(context.appDir, id)) {
    context.messages.inform(
        QCoreApplication::translate("DeckSelection",
                                    "選んだデッキを設定ファイル quillory.ini に書き込めませんでした。\n"
                                    "次に起動したときは、前のデッキで表示します。"));
    return false;
  }
  SetMissingDeckTold(context.appDir, QString());
  if (!name.isEmpty()) {
    context.messages.inform(
        QCoreApplication::translate("DeckSelection",
                                    "デッキ「%1」のカードを読込みました。\nスプレッドを再読込みしてください。\n")
            .arg(name));
  }
  return true;
}

}  // namespace quillory
