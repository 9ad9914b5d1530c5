/*
 * Writes a DeckToWrite as an open-format deck folder. WriteOpenDeck first validates the deck with
 * CheckDeck and makes a temporary folder beside the target. It writes the faces, then the names
 * file, then deck.toml; this order is needed because deck.toml records the first face's aspect
 * ratio and the back's file. All writes go through DeckFolderWriter, which makes subfolders,
 * writes each file atomically, collects the written paths and keeps the error message. Only a
 * complete folder is renamed onto the target; on any earlier failure the temporary folder is
 * deleted with its contents.
 */
#include "decks/deck_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <numeric>
#include <sstream>
#include <string>

#include <toml++/toml.h>

#include "decks/card_ids.h"

namespace quillory {

namespace {

// Card numbers 1-78 are faces; 79 stands for the back in the face callbacks.
constexpr int kBackCard = 79;

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The table at a dotted path ("minor_arcana.wands"), made on the way where missing.
toml::table& TableAt(toml::table& root, const QString& dottedPath) {
  toml::table* table = &root;
  for (const QString& part : dottedPath.split(QLatin1Char('.'))) {
    // emplace leaves an existing entry untouched, so calling this again for "minor_arcana.wands"
    // reuses the same nested tables.
    auto [it, inserted] = table->emplace<toml::table>(Utf8(part));
    Q_UNUSED(inserted);
    table = it->second.as_table();
  }
  return *table;
}

// Every string in double quotes with escapes: a multi-line string's line ends may be changed by a
// reader, and toml++ 3.3 writes a literal string holding a newline, which no reader takes.
QByteArray TomlText(const toml::table& table) {
  std::ostringstream out;
  out << toml::toml_formatter(
      table, toml::toml_formatter::default_flags &
                 ~(toml::format_flags::allow_multi_line_strings | toml::format_flags::allow_literal_strings |
                   toml::format_flags::indentation));
  // Indentation is also turned off, so nested tables are written flush left; the added newline
  // ends the file with a line break.
  return QByteArray::fromStdString(out.str()) + '\n';
}

// Writes files below root_ and keeps two things for the caller: the relative paths written, in
// order, and the message of the last failure. shownRoot_ is only used in messages.
class DeckFolderWriter {
 public:
  DeckFolderWriter(QString root, QString shownRoot) : root_(std::move(root)), shownRoot_(std::move(shownRoot)) {}

  bool writeBytes(const QString& relative, const QByteArray& bytes) {
    QSaveFile file(prepare(relative));
    // An empty name means prepare could not make the folder and has already set the error.
    if (file.fileName().isEmpty()) return false;
    // A short write counts as a failure; commit replaces the destination only after all bytes are
    // written, so a failed file leaves nothing at its path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
      return fail(relative, file.errorString());
    written_ << relative;
    return true;
  }

  bool writePng(const QString& relative, const QImage& image) {
    QSaveFile file(prepare(relative));
    if (file.fileName().isEmpty()) return false;
    if (!file.open(QIODevice::WriteOnly)) return fail(relative, file.errorString());
    // The encoder writes straight into the still-uncommitted save file; commit follows only if
    // encoding succeeded.
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) return fail(relative, writer.errorString());
    if (!file.commit()) return fail(relative, file.errorString());
    written_ << relative;
    return true;
  }

  bool fail(const QString& relative, const QString& why) {
    // The message names the path under the final target, not the temporary folder, since the user
    // knows only the former.
    error_ = QCoreApplication::translate("DeckWriter", "「%1」を書き込めませんでした: %2")
                 .arg(QDir::toNativeSeparators(shownRoot_ + QLatin1Char('/') + relative), why);
    return false;
  }

  const QStringList& written() const { return written_; }
  const QString& error() const { return error_; }

 private:
  // The file's path, its folder made; empty (and the error set) when the folder cannot be made.
  QString prepare(const QString& relative) {
    const QString path = root_ + QLatin1Char('/') + relative;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
      fail(relative, QCoreApplication::translate("DeckWriter", "フォルダーを作れません"));
      return {};
    }
    return path;
  }

  QString root_;
  QString shownRoot_;
  QStringList written_;
  QString error_;
};

QString RatioText(QSize size) {
  // Both sides must be positive, which DeckToml checks first. Example: 750x1200 has gcd 150,
  // giving "5:8".
  const int divisor = std::gcd(size.width(), size.height());
  return QStringLiteral("%1:%2").arg(size.width() / divisor).arg(size.height() / divisor);
}

// The reader takes ids and language names of these forms only; a deck it would refuse is not written.
QString CheckDeck(const DeckToWrite& deck) {
  // The id is 1-200 characters and cannot start with a dot. The language is two or three lowercase
  // letters with an optional suffix, such as "ja" or "pt-BR". An empty return means the deck
  // passed.
  static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]{0,199}$"));
  static const QRegularExpression language(QStringLiteral("^[a-z]{2,3}(-[A-Za-z]+)?$"));
  if (!id.match(deck.id).hasMatch())
    return QCoreApplication::translate("DeckWriter", "デッキの ID「%1」に使えるのは英数字と - _ . だけです。")
        .arg(deck.id);
  if (deck.name.trimmed().isEmpty()) return QCoreApplication::translate("DeckWriter", "デッキの名前が空です。");
  if (!language.match(deck.language).hasMatch())
    return QCoreApplication::translate("DeckWriter", "言語名「%1」は使えません（ja、en など）。").arg(deck.language);
  // The height is checked only when raster faces will be written, because it names their folder.
  if (deck.rasterFace && deck.rasterHeight < 1)
    return QCoreApplication::translate("DeckWriter", "絵の高さ %1 は正しくありません。").arg(deck.rasterHeight);
  return {};
}

// Writes every face and the back; the size of the first face written (for the aspect ratio) and the
// back's file come back through the arguments.
bool WriteFaces(const DeckToWrite& deck, DeckFolderWriter& writer, QSize& firstFace, QString& backFile) {
  const QString rasterFolder = QStringLiteral("h%1/").arg(deck.rasterHeight);
  // Each card is asked for its raster and then its SVG, so a card may be written in both forms.
  for (int card = 1; card <= kBackCard; ++card) {
    const bool back = card == kBackCard;
    if (deck.rasterFace) {
      QImage image = deck.rasterFace(card);
      if (!image.isNull()) {
        // Only taller pictures are scaled; a smaller one is written at its own size, below the
        // folder's nominal height.
        if (image.height() > deck.rasterHeight)
          image = image.scaledToHeight(deck.rasterHeight, Qt::SmoothTransformation);
        const QString relative = back ? QStringLiteral("card_backs/default.png")
                                      : rasterFolder + CanonicalFaceStem(card) + QStringLiteral(".png");
        if (!writer.writePng(relative, image)) return false;
        if (back) backFile = relative;
        // The first face written gives the size, raster before SVG for the same card; a missing
        // card just moves this to a later one.
        if (!back && firstFace.isEmpty()) firstFace = image.size();
      }
    }
    if (deck.svgFace) {
      const QByteArray svg = deck.svgFace(card);
      if (!svg.isEmpty()) {
        const QString relative = back ? QStringLiteral("card_backs/default.svg")
                                      : QStringLiteral("scalable/") + CanonicalFaceStem(card) + QStringLiteral(".svg");
        if (!writer.writeBytes(relative, svg)) return false;
        // The raster back is written first in each pass, so it is named in deck.toml when both
        // forms exist.
        if (back && backFile.isEmpty()) backFile = relative;
        if (!back && firstFace.isEmpty()) firstFace = QSvgRenderer(svg).defaultSize();
      }
    }
  }
  return true;
}

QByteArray DeckToml(const DeckToWrite& deck, QSize firstFace, const QString& backFile) {
  toml::table about;
  // Empty values are left out of [deck] entirely, so optional fields never appear as empty
  // strings.
  const auto put = [&about](const char* key, const QString& value) {
    if (!value.isEmpty()) about.insert_or_assign(key, Utf8(value));
  };
  put("id", deck.id);
  put("schema_version", QStringLiteral("1.0"));
  put("name", deck.name);
  put("version", deck.version.isEmpty() ? QStringLiteral("1.0") : deck.version);
  put("author", deck.author);
  put("license", deck.license);
  put("attribution", deck.attribution);
  put("description", deck.description);
  // Left out when no face was written, or when the SVG reports no default size.
  if (firstFace.width() > 0 && firstFace.height() > 0) put("aspect_ratio", RatioText(firstFace));
  toml::table head;
  head.insert_or_assign("deck", std::move(about));
  // [deck] and [card_backs] are formatted separately and joined with a blank line, which fixes
  // [deck] as the first table in the file.
  QByteArray text = TomlText(head);
  if (!backFile.isEmpty()) {
    toml::table backs;
    toml::table& section = TableAt(backs, QStringLiteral("card_backs"));
    section.insert_or_assign("default", "default");
    toml::table& variant = TableAt(section, QStringLiteral("variants.default"));
    variant.insert_or_assign("name", Utf8(QCoreApplication::translate("DeckWriter", "標準の裏面")));
    variant.insert_or_assign("image", Utf8(backFile));
    text += '\n' + TomlText(backs);
  }
  return text;
}

QByteArray NamesToml(const DeckToWrite& deck) {
  toml::table names;
  for (int card = 1; card <= kOpenDeckCardCount; ++card) {
    const QString& name = deck.names[size_t(card - 1)];
    const QString& alt = deck.altTexts[size_t(card - 1)];
    // Names go under the card's canonical table; alt texts go under the same path below alt_text,
    // e.g. alt_text.minor_arcana.wands.
    if (!name.isEmpty()) TableAt(names, CanonicalTable(card)).insert_or_assign(Utf8(CanonicalKey(card)), Utf8(name));
    if (!alt.isEmpty())
      TableAt(names, QStringLiteral("alt_text.") + CanonicalTable(card))
          .insert_or_assign(Utf8(CanonicalKey(card)), Utf8(alt));
  }
  // An empty result tells WriteOpenDeck to write no names file.
  return names.empty() ? QByteArray() : TomlText(names);
}

}  // namespace

DeckWriteResult WriteOpenDeck(const DeckToWrite& deck, const QString& folder) {
  DeckWriteResult result;
  result.error = CheckDeck(deck);
  if (!result.error.isEmpty()) return result;

  const QFileInfo target(folder);
  const QString targetPath = target.absoluteFilePath();
  // A dangling symbolic link counts as existing, so nothing is ever written over or through one.
  if (target.exists() || target.isSymLink()) {
    result.error = QCoreApplication::translate("DeckWriter", "「%1」は既にあります。別のフォルダーを選んでください。")
                       .arg(QDir::toNativeSeparators(targetPath));
    return result;
  }
  const QString parent = target.absolutePath();
  if (!QDir().mkpath(parent)) {
    result.error = QCoreApplication::translate("DeckWriter", "フォルダー「%1」を作れませんでした。")
                       .arg(QDir::toNativeSeparators(parent));
    return result;
  }
  // The temporary folder shares the target's parent, so the final rename is a single step within
  // one folder. It is deleted with its contents when this object goes out of scope unless
  // auto-remove is turned off.
  QTemporaryDir partial(targetPath + QStringLiteral(".partial-XXXXXX"));
  if (!partial.isValid()) {
    result.error = QCoreApplication::translate("DeckWriter", "「%1」に書き込めませんでした: %2")
                       .arg(QDir::toNativeSeparators(parent), partial.errorString());
    return result;
  }

  // A temporary folder is private to its owner; the deck is as readable as any folder the user makes.
  QFile::setPermissions(partial.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  DeckFolderWriter writer(partial.path(), targetPath);
  QSize firstFace;
  QString backFile;
  // Faces are written first because DeckToml needs the first face's size and the back's file.
  const bool facesWritten = WriteFaces(deck, writer, firstFace, backFile);
  const QByteArray names = facesWritten ? NamesToml(deck) : QByteArray();
  // The && chain stops at the first failed write, and writer.error() then holds that write's
  // message.
  const bool complete =
      facesWritten &&
      (names.isEmpty() || writer.writeBytes(QStringLiteral("names/%1.toml").arg(deck.language), names)) &&
      writer.writeBytes(QStringLiteral("deck.toml"), DeckToml(deck, firstFace, backFile));
  if (!complete) {
    result.error = writer.error();
    return result;
  }
  if (!QDir().rename(partial.path(), targetPath)) {
    result.error = QCoreApplication::translate("DeckWriter", "「%1」を仕上げられませんでした。")
                       .arg(QDir::toNativeSeparators(targetPath));
    return result;
  }
  // After the rename the temporary path no longer exists; turning off auto-remove keeps the
  // destructor from acting on it.
  partial.setAutoRemove(false);
  result.written = writer.written();
  return result;
}

}  // namespace quillory
