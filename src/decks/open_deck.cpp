/*
 * Reads an open-format deck folder into an OpenDeck: the [deck] table of deck.toml, faces from
 * raster folders h<height> and scalable/, the default card back, and names and alt texts from
 * names/<language>.toml. ReadOpenDeck resolves the folder's absolute and canonical paths and hands
 * them to DeckReader::read. That method parses and checks deck.toml, then runs readFaces, readBack
 * and readNames in that order. readNames depends on readBack having run first, because the back
 * alt text from deck.toml must win. Every file path the reader resolves passes CheckInside, and
 * MajorFiles/FileKeyOf give faces and names the same view of [remap_major_arcana]. Failures come
 * back as translated text in OpenDeckRead::error, with a line number when one is known.
 */
#include "decks/open_deck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>

#include <toml++/toml.h>

#include "decks/card_ids.h"
#include "platform/text_files.h"

namespace quillory {

namespace {

// deck.toml and the names files are a few kilobytes; anything near this is not one.
constexpr qint64 kMaxTomlBytes = 1024 * 1024;
constexpr int kMajorCount = 22;

// The major names [remap_major_arcana] uses, by the deck's major number 0-21.
constexpr std::array<const char*, kMajorCount> kMajorNames = {"fool",
                                                              "magician",
                                                              "high_priestess",
                                                              "empress",
                                                              "emperor",
                                                              "hierophant",
                                                              "lovers",
                                                              "chariot",
                                                              "strength",
                                                              "hermit",
                                                              "wheel_of_fortune",
                                                              "justice",
                                                              "hanged_man",
                                                              "death",
                                                              "temperance",
                                                              "devil",
                                                              "tower",
                                                              "star",
                                                              "moon",
                                                              "sun",
                                                              "judgement",
                                                              "world"};

// The context matches the QT_TRANSLATE_NOOP markers below, so the marked texts are found in the
// same translation context at run time.
QString Tr(const char* text) { return QCoreApplication::translate("OpenDeck", text); }

enum class PlaceFault { None, Missing, Outside, NotRegular, TooLarge };

// Whether `relative` names a regular file inside the folder whose canonical path is `canonicalFolder`,
// within maxBytes; `path` receives the file's path below `folder`.
PlaceFault CheckInside(const QString& folder, const QString& canonicalFolder, const QString& relative, qint64 maxBytes,
                       QString* path) {
  // Cheap textual refusals come first: absolute paths, a leading slash, backslashes, NUL and any
  // ".." component. "faces/../x.png" is refused even though it would land inside.
  if (relative.isEmpty()) return PlaceFault::Missing;
  if (QDir::isAbsolutePath(relative) || relative.startsWith(QLatin1Char('/')) || relative.contains(QLatin1Char('\\')) ||
      relative.contains(QChar(0)))
    return PlaceFault::Outside;
  const QStringList parts = relative.split(QLatin1Char('/'));
  if (parts.contains(QStringLiteral(".."))) return PlaceFault::Outside;

  // The canonical check below catches what text cannot, such as a link inside the deck that leads
  // out of it.
  const QString joined = QDir::cleanPath(folder + QLatin1Char('/') + relative);
  const QFileInfo info(joined);
  // A name that does not exist but is a symlink is a dangling link, and it is reported as pointing
  // outside rather than as missing.
  if (!info.exists()) return info.isSymLink() ? PlaceFault::Outside : PlaceFault::Missing;
  const QString canonical = info.canonicalFilePath();
  // The trailing slash keeps a sibling folder sharing the prefix out: with the folder at /a/deck,
  // /a/deck2/x.png fails, and so does the folder itself.
  if (canonical.isEmpty() || !canonical.startsWith(canonicalFolder + QLatin1Char('/'))) return PlaceFault::Outside;
  // QFileInfo::isFile is true for regular files alone: a pipe, socket or device is "sequential".
  const QFileInfo target(canonical);
  // The type and size are checked on the link's target, so a link to a pipe or device is refused
  // as not regular.
  if (!target.isFile()) return PlaceFault::NotRegular;
  if (target.size() > maxBytes) return PlaceFault::TooLarge;
  *path = joined;
  return PlaceFault::None;
}

QString PlaceFaultMessage(const QString& relative, PlaceFault fault) {
  switch (fault) {
    case PlaceFault::None: return {};
    case PlaceFault::Missing: return Tr(QT_TRANSLATE_NOOP("OpenDeck", "%1 がありません")).arg(relative);
    case PlaceFault::Outside:
      return Tr(QT_TRANSLATE_NOOP("OpenDeck", "%1 はデッキのフォルダの外を指しています")).arg(relative);
    case PlaceFault::NotRegular:
      return Tr(QT_TRANSLATE_NOOP("OpenDeck", "%1 は普通のファイルではありません")).arg(relative);
    case PlaceFault::TooLarge: return Tr(QT_TRANSLATE_NOOP("OpenDeck", "%1 は大きすぎます")).arg(relative);
  }
  return {};
}

// toml++ hands out UTF-8 views that are not NUL-terminated, hence the explicit length.
QString FromToml(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A line of 0 or less means the line is unknown, and the message leaves it out.
QString LineMessage(const QString& file, int line, const QString& what) {
  if (line <= 0) return Tr(QT_TRANSLATE_NOOP("OpenDeck", "%1: %2")).arg(file, what);
  return Tr(QT_TRANSLATE_NOOP("OpenDeck", "%1 の %2 行目: %3")).arg(file).arg(line).arg(what);
}

int LineOf(const toml::node_view<const toml::node>& node) {
  // toml++ source lines start at 1, so 0 stays free for a missing node.
  return node.node() ? int(node.node()->source().begin.line) : 0;
}

// A string entry of a table, or empty when it is absent or not a string.
QString OptionalText(const toml::node_view<const toml::node>& node) {
  // Trimming makes a whitespace-only entry count as empty, which the required-entry check in
  // read() depends on.
  if (const auto* text = node.as_string()) return FromToml(text->get()).trimmed();
  return {};
}

// A table parsed from a file of the deck, or the message why it is not one.
struct ParsedToml {
  std::optional<toml::table> table;
  QString error;
};

ParsedToml ParseTomlFile(const QString& path, const QString& shownName) {
  ParsedToml parsed;
  // Reading is capped at kMaxTomlBytes before any parsing, and a failed read gives a generic
  // message without the cause.
  const FileBytes read = ReadRegularFile(path, kMaxTomlBytes);
  if (read.problem) {
    parsed.error = Tr(QT_TRANSLATE_NOOP("OpenDeck", "%1 を読めません")).arg(shownName);
    return parsed;
  }
  const std::string_view text(read.bytes.constData(), size_t(read.bytes.size()));
  try {
    // toml::parse reports errors by throwing parse_error, and shownName becomes the source name,
    // so errors name the file as the user sees it.
    parsed.table = toml::parse(text, shownName.toStdString());
  } catch (const toml::parse_error& error) {
    parsed.error = LineMessage(shownName, int(error.source().begin.line), FromToml(error.description()));
  }
  return parsed;
}

bool IsSafeId(const QString& id) {
  // The first character may not be a dot, so ".", ".." and hidden names are refused; "my.deck-1"
  // passes, and "a/b" or an id longer than 200 characters does not.
  static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_\\-][A-Za-z0-9_.\\-]*$"));
  return id.size() <= 200 && pattern.match(id).hasMatch();
}

// Whether schema_version is one this reader understands: 1.0 and any later 1.x.
bool IsReadableSchema(const QString& version) {
  // Accepts "1", "1.0" and "1.12.3"; refuses "2.0", "1." and "v1".
  static const QRegularExpression pattern(QStringLiteral("^1(\\.[0-9]+)*$"));
  return pattern.match(version).hasMatch();
}

// "5:7" gives about 0.714, "0.7" as a string or a number is taken as it is, and "3:0", text that
// is not a number, or any result outside 0.2-5.0 falls back to the caller's value.
double AspectRatioOf(const toml::node_view<const toml::node>& node, double fallback) {
  double ratio = 0;
  if (const auto* text = node.as_string()) {
    const QString value = FromToml(text->get()).trimmed();
    const QStringList parts = value.split(QLatin1Char(':'));
    bool ok = false;
    if (parts.size() == 2) {
      bool heightOk = false;
      const double width = parts[0].trimmed().toDouble(&ok);
      const double height = parts[1].trimmed().toDouble(&heightOk);
      ratio = ok && heightOk && height > 0 ? width / height : 0;
    } else {
      ratio = value.toDouble(&ok);
      if (!ok) ratio = 0;
    }
  } else if (auto number = node.value<double>()) {
    ratio = *number;
  }
  return ratio >= 0.2 && ratio <= 5.0 ? ratio : fallback;
}

// The deck's major number 0-21 of a [remap_major_arcana] value, -1 when it names none.
int MajorOfRemapValue(const QString& value) {
  // Takes the short name in any letter case ("hanged_man") or a canonical id. An id for cards 1-22
  // is read back as a major number through its canonical key.
  const QString lower = value.trimmed().toLower();
  for (int major = 0; major < kMajorCount; ++major)
    if (lower == QLatin1String(kMajorNames[size_t(major)])) return major;
  const int card = CardForCanonicalId(lower);
  if (card >= 1 && card <= kMajorCount) return CanonicalKey(card).toInt();
  return -1;
}

int MajorOfCard(int card) { return CanonicalKey(card).toInt(); }

// Which file number 0-21 shows each major 0-21 (-1: none does). Files the remap names show what it
// says; every other major keeps its own file unless the remap gave that file to another card.
std::array<int, kMajorCount> MajorFiles(const toml::table& root) {
  // First pass: remap entries apply in table order. Entries whose key is not a number 0-21 or
  // whose value is not a known major are skipped. So is an entry naming a major that already has a
  // file, or a file already given away, so the first claim wins. Second pass: each remaining major
  // takes its own file if that file is free. Example: with only "08" = "justice", justice shows
  // file 8, strength (8) finds its file taken and gets -1, and file 11 shows nothing.
  std::array<int, kMajorCount> fileOf;
  fileOf.fill(-1);
  std::array<bool, kMajorCount> fileTaken{};
  if (const toml::table* remap = root["remap_major_arcana"].as_table()) {
    for (auto&& [key, node] : *remap) {
      bool ok = false;
      const QString keyText = FromToml(key.str());
      const int file = keyText.toInt(&ok);
      const auto* value = node.as_string();
      if (!ok || file < 0 || file >= kMajorCount || !value) continue;
      const int major = MajorOfRemapValue(FromToml(value->get()));
      if (major < 0 || fileOf[size_t(major)] >= 0 || fileTaken[size_t(file)]) continue;
      fileOf[size_t(major)] = file;
      fileTaken[size_t(file)] = true;
    }
  }
  for (int major = 0; major < kMajorCount; ++major) {
    if (fileOf[size_t(major)] < 0 && !fileTaken[size_t(major)]) {
      fileOf[size_t(major)] = major;
      fileTaken[size_t(major)] = true;
    }
  }
  return fileOf;
}

// The table and key of the file that shows card 1-78 ("major_arcana", "08"), empty when none does.
struct FileKey {
  QString table;
  QString key;
};

FileKey FileKeyOf(int card, const std::array<int, kMajorCount>& majorFiles) {
  // Minors never go through the remap; a major uses the file MajorFiles chose, zero-padded, e.g.
  // justice remapped to file 8 gives key "08".
  if (card > kMajorCount) return {CanonicalTable(card), CanonicalKey(card)};
  const int file = majorFiles[size_t(MajorOfCard(card))];
  if (file < 0) return {};
  return {CanonicalTable(card), QStringLiteral("%1").arg(file, 2, 10, QLatin1Char('0'))};
}

// A text below a names table: table is "major_arcana" or "minor_arcana.cups".
QString NamesEntry(const toml::table& root, const QString& prefix, const FileKey& fileKey) {
  // Indexing a node_view that is absent yields another empty view, so a missing table anywhere
  // along alt_text.minor_arcana.cups.queen ends in an empty text, not an error.
  toml::node_view<const toml::node> node(root);
  if (!prefix.isEmpty()) node = node[prefix.toStdString()];
  for (const QString& part : fileKey.table.split(QLatin1Char('.'))) node = node[part.toStdString()];
  return OptionalText(node[fileKey.key.toStdString()]);
}

struct RasterFolder {
  int height = 0;
  QString name;
};

// The list order is also the preference when one card has several extensions in the same folder.
const QStringList& RasterExtensions() {
  static const QStringList extensions = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                         QStringLiteral("webp")};
  return extensions;
}

// Holds the deck folder's absolute path and its canonical form, which every file lookup is checked
// against; read() is the only entry point.
class DeckReader {
 public:
  DeckReader(const QString& folder, const QString& canonicalFolder) : folder_(folder), canonical_(canonicalFolder) {}

  OpenDeckRead read();

 private:
  // Any fault, whatever its kind, gives an empty path here; only read() reports faults to the
  // user.
  QString inside(const QString& relative, qint64 maxBytes = kMaxMediaFileBytes) const {
    QString path;
    return CheckInside(folder_, canonical_, relative, maxBytes, &path) == PlaceFault::None ? path : QString();
  }
  // The first of stem.<extension> that is a safe file, empty when none is.
  QString firstFace(const QString& stem, const QStringList& extensions) const;
  void readFaces(OpenDeck& deck, const toml::table& root) const;
  void readBack(OpenDeck& deck, const toml::table& root) const;
  void readNames(OpenDeck& deck, const toml::table& root) const;

  QString folder_;
  QString canonical_;
};

QString DeckReader::firstFace(const QString& stem, const QStringList& extensions) const {
  for (const QString& extension : extensions) {
    const QString relative = stem + QLatin1Char('.') + extension;
    const QFileInfo entry(folder_ + QLatin1Char('/') + relative);
    // Names that neither exist nor are links are passed over cheaply, so a missing .png does not
    // hide a .jpg. An existing file that fails inside(), for example one too large, also lets the
    // next extension be tried.
    if (!entry.exists() && !entry.isSymLink()) continue;
    const QString path = inside(relative);
    if (!path.isEmpty()) return path;
  }
  return {};
}

void DeckReader::readFaces(OpenDeck& deck, const toml::table& root) const {
  // Raster folders are named h plus 1-6 digits, e.g. "h750". h0 is dropped by the height check,
  // and of "h0750" and "h750" only the first in name order is kept.
  static const QRegularExpression rasterName(QStringLiteral("^h([0-9]{1,6})$"));
  QList<RasterFolder> rasters;
  bool scalable = false;
  const QDir dir(folder_);
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    // A picture folder that is a link out of the deck is skipped whole.
    const QString canonical = QFileInfo(folder_ + QLatin1Char('/') + name).canonicalFilePath();
    // A folder whose canonical path is empty or lies outside the deck fails this prefix test too.
    if (!canonical.startsWith(canonical_ + QLatin1Char('/'))) continue;
    if (name == QLatin1String("scalable")) {
      scalable = true;
      continue;
    }
    const QRegularExpressionMatch match = rasterName.match(name);
    if (!match.hasMatch()) continue;
    const int height = match.captured(1).toInt();
    const bool known =
        std::any_of(rasters.cbegin(), rasters.cend(), [height](const RasterFolder& r) { return r.height == height; });
    if (height > 0 && !known) rasters.append({height, name});
  }
  // Heights are sorted ascending, so each face's rasters are listed smallest first.
  std::sort(rasters.begin(), rasters.end(),
            [](const RasterFolder& a, const RasterFolder& b) { return a.height < b.height; });

  const std::array<int, kMajorCount> majorFiles = MajorFiles(root);
  QList<int> excluded;
  if (const toml::array* cards = root["deck"]["excluded_cards"]["cards"].as_array()) {
    for (const toml::node& node : *cards)
      if (const auto* id = node.as_string()) excluded.append(CardForCanonicalId(FromToml(id->get()).trimmed()));
  }

  for (int card = 1; card <= kOpenDeckCardCount; ++card) {
    OpenDeck::FaceFiles& files = deck.faces[size_t(card - 1)];
    // Excluded cards are left with no files at all, as are majors that the remap leaves without a
    // file.
    if (excluded.contains(card)) continue;
    const FileKey fileKey = FileKeyOf(card, majorFiles);
    if (fileKey.key.isEmpty()) continue;
    // A dotted table becomes folders, e.g. "minor_arcana.cups" with key "queen" gives
    // "minor_arcana/cups/queen", searched as "h750/minor_arcana/cups/queen.png" and so on.
    const QString stem =
        QString(fileKey.table).replace(QLatin1Char('.'), QLatin1Char('/')) + QLatin1Char('/') + fileKey.key;
    for (const RasterFolder& raster : rasters) {
      const QString path = firstFace(raster.name + QLatin1Char('/') + stem, RasterExtensions());
      if (!path.isEmpty()) files.rasters.append({raster.height, path});
    }
    if (scalable) files.scalable = firstFace(QStringLiteral("scalable/") + stem, {QStringLiteral("svg")});
  }
}

void DeckReader::readBack(OpenDeck& deck, const toml::table& root) const {
  // Only the default variant is read. Its image goes through inside(), so a missing or unsafe
  // image leaves backFile empty.
  const QString variant = OptionalText(root["card_backs"]["default"]);
  if (variant.isEmpty()) return;
  const auto entry = root["card_backs"]["variants"][variant.toStdString()];
  deck.backFile = inside(OptionalText(entry["image"]));
  deck.backAltText = OptionalText(entry["alt_text"]);
}

void DeckReader::readNames(OpenDeck& deck, const toml::table& root) const {
  // Matches "ja.toml", "en-US.toml" and "zh-Hant.toml"; the language key is the name without
  // ".toml".
  static const QRegularExpression languageFile(QStringLiteral("^([a-z]{2,3}(-[A-Za-z]+)?)\\.toml$"));
  const std::array<int, kMajorCount> majorFiles = MajorFiles(root);
  const QString variant = OptionalText(root["card_backs"]["default"]);
  QString backAltTextJa;
  QString backAltTextOther;
  const QDir dir(folder_ + QStringLiteral("/names"));
  // QDir::System lists special entries too; inside() then rejects anything that is not a regular
  // file within the deck.
  for (const QString& name : dir.entryList(QDir::Files | QDir::System, QDir::Name)) {
    const QRegularExpressionMatch match = languageFile.match(name);
    if (!match.hasMatch()) continue;
    const QString path = inside(QStringLiteral("names/") + name, kMaxTomlBytes);
    if (path.isEmpty()) continue;
    const ParsedToml parsed = ParseTomlFile(path, QStringLiteral("names/") + name);
    // A names file that cannot be read or parsed is passed over; it does not fail the deck.
    if (!parsed.table) continue;
    const QString language = match.captured(1);
    std::array<QString, kOpenDeckCardCount> names;
    std::array<QString, kOpenDeckCardCount> altTexts;
    for (int card = 1; card <= kOpenDeckCardCount; ++card) {
      const FileKey fileKey = FileKeyOf(card, majorFiles);
      if (fileKey.key.isEmpty()) continue;
      names[size_t(card - 1)] = NamesEntry(*parsed.table, {}, fileKey);
      altTexts[size_t(card - 1)] = NamesEntry(*parsed.table, QStringLiteral("alt_text"), fileKey);
    }
    // A language is stored even when all its entries are empty; FirstInLanguages skips empty
    // entries when looking up.
    deck.names.insert(language, names);
    deck.altTexts.insert(language, altTexts);
    if (!variant.isEmpty()) {
      const QString backText = OptionalText((*parsed.table)["alt_text"]["card_backs"][variant.toStdString()]);
      if (language == QLatin1String("ja") && !backText.isEmpty()) backAltTextJa = backText;
      // Keeps the first non-empty back text in file-name order, whatever its language, as the
      // fallback when no Japanese one is found.
      if (backAltTextOther.isEmpty()) backAltTextOther = backText;
    }
  }
  // deck.toml's own alt text first; else the names files', Japanese preferred.
  if (deck.backAltText.isEmpty()) deck.backAltText = !backAltTextJa.isEmpty() ? backAltTextJa : backAltTextOther;
}

OpenDeckRead DeckReader::read() {
  OpenDeckRead result;
  const QString tomlName = QStringLiteral("deck.toml");
  QString tomlPath;
  // deck.toml goes through the same checks as every other file, but with the TOML size limit.
  const PlaceFault fault = CheckInside(folder_, canonical_, tomlName, kMaxTomlBytes, &tomlPath);
  if (fault != PlaceFault::None) {
    result.error = PlaceFaultMessage(tomlName, fault);
    return result;
  }
  const ParsedToml parsed = ParseTomlFile(tomlPath, tomlName);
  if (!parsed.table) {
    result.error = parsed.error;
    return result;
  }
  const toml::table& root = *parsed.table;
  const auto deckTable = root["deck"];
  // A missing [deck] gives no line, while a [deck] that is not a table gives the line of the
  // non-table value.
  if (!deckTable.as_table()) {
    result.error =
        LineMessage(tomlName, LineOf(deckTable), Tr(QT_TRANSLATE_NOOP("OpenDeck", "[deck] の表がありません")));
    return result;
  }

  // The required entries: present, text and not empty.
  auto required = [&](const char* key, QString* value) {
    const auto node = deckTable[key];
    if (!node) {
      result.error = LineMessage(
          tomlName, 0, Tr(QT_TRANSLATE_NOOP("OpenDeck", "[deck] に %1 がありません")).arg(QLatin1String(key)));
      return false;
    }
    *value = OptionalText(node);
    if (value->isEmpty()) {
      result.error = LineMessage(
          tomlName, LineOf(node),
          Tr(QT_TRANSLATE_NOOP("OpenDeck", "%1 は空でない文字列でなければなりません")).arg(QLatin1String(key)));
      return false;
    }
    return true;
  };
  OpenDeck deck;
  QString schema;
  // Short-circuiting stops at the first failing key, so only its message is set, and the order id,
  // schema_version, name, version decides which one.
  if (!required("id", &deck.id) || !required("schema_version", &schema) || !required("name", &deck.name) ||
      !required("version", &deck.version))
    return result;
  if (!IsSafeId(deck.id)) {
    result.error = LineMessage(
        tomlName, LineOf(deckTable["id"]),
        Tr(QT_TRANSLATE_NOOP("OpenDeck",
                             "デッキの id「%1」に使えるのは英数字と - _ . だけです（. で始まる id は使えません）"))
            .arg(deck.id));
    return result;
  }
  if (!IsReadableSchema(schema)) {
    result.error = LineMessage(
        tomlName, LineOf(deckTable["schema_version"]),
        Tr(QT_TRANSLATE_NOOP("OpenDeck", "schema_version %1 のデッキには対応していません（読めるのは 1.x です）"))
            .arg(schema));
    return result;
  }

  deck.folder = folder_;
  deck.author = OptionalText(deckTable["author"]);
  deck.license = OptionalText(deckTable["license"]);
  deck.attribution = OptionalText(deckTable["attribution"]);
  deck.description = OptionalText(deckTable["description"]);
  // An absent or unusable aspect_ratio keeps the default OpenDeck already holds.
  deck.aspectRatio = AspectRatioOf(deckTable["aspect_ratio"], deck.aspectRatio);
  // readNames must run after readBack, because it fills backAltText only when deck.toml gave none.
  readFaces(deck, root);
  readBack(deck, root);
  readNames(deck, root);
  result.deck = std::move(deck);
  return result;
}

QString FirstInLanguages(const QHash<QString, std::array<QString, kOpenDeckCardCount>>& texts, int card,
                         const QStringList& languages) {
  // A card outside 1..kOpenDeckCardCount has no entry, so the back or 0 gives empty text.
  if (card < 1 || card > kOpenDeckCardCount) return {};
  // The caller's order is the preference: the first listed language with a non-empty entry wins.
  for (const QString& language : languages) {
    const auto it = texts.constFind(language);
    if (it != texts.cend() && !(*it)[size_t(card - 1)].isEmpty()) return (*it)[size_t(card - 1)];
  }
  return {};
}

}  // namespace

QList<int> OpenDeck::missingCards() const {
  QList<int> missing;
  // Ascending card order; excluded cards count as missing because readFaces left them without
  // files.
  for (int card = 1; card <= kOpenDeckCardCount; ++card)
    if (!faces[size_t(card - 1)].present()) missing.append(card);
  return missing;
}

QString OpenDeck::cardName(int card, const QStringList& languages) const {
  return FirstInLanguages(names, card, languages);
}

QString OpenDeck::cardAltText(int card, const QStringList& languages) const {
  return FirstInLanguages(altTexts, card, languages);
}

QString ResolveInsideDeck(const QString& folder, const QString& relative) {
  const QString absolute = QDir(folder).absolutePath();
  const QString canonical = QFileInfo(absolute).canonicalFilePath();
  // A folder that does not exist has no canonical path, so nothing inside it resolves.
  if (canonical.isEmpty()) return {};
  QString path;
  return CheckInside(absolute, canonical, relative, kMaxMediaFileBytes, &path) == PlaceFault::None ? path : QString();
}

OpenDeckRead ReadOpenDeck(const QString& folder) {
  const QString absolute = QDir(folder).absolutePath();
  const QFileInfo info(absolute);
  // Anything that is not a directory is refused here, so DeckReader always starts from an existing
  // folder and its canonical path.
  if (!info.isDir()) {
    OpenDeckRead result;
    result.error =
        Tr(QT_TRANSLATE_NOOP("OpenDeck", "デッキのフォルダ %1 がありません")).arg(QDir::toNativeSeparators(absolute));
    return result;
  }
  DeckReader reader(absolute, info.canonicalFilePath());
  return reader.read();
}

}  // namespace quillory
