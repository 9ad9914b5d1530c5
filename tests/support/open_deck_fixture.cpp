/*
 * Writes a synthetic deck in the open format: for each requested raster height, one face picture
 * per card under h<height>/, optional SVG faces under scalable/, an optional back, deck.toml and a
 * Japanese names file. Every face has its upper half in the card's colour, a dark lower half with
 * light stripes, and a white mark in the upper left corner, so a picture shows which card it is
 * and whether it is turned. Card names and file stems come from CanonicalTable, CanonicalKey and
 * CanonicalFaceStem. Cards in leaveOut are skipped in every folder.
 */
#include "support/open_deck_fixture.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>

#include <cmath>

#include "decks/card_ids.h"

namespace quillory::test {

namespace {

// The lower half of every face and the mark in its upper left corner, colours no card has (cards
// are bright and saturated), so a test can tell which way up a face is.
const QColor kLowerHalf(0x30, 0x30, 0x30);
const QColor kCornerMark(0xff, 0xff, 0xff);
const QColor kStripe(0xe8, 0xe8, 0xe8);

// Indexed by the major arcana key read as a number, 0 to 21.
const char* const kMajorNamesJa[22] = {"愚者", "魔術師", "女教皇",   "女帝", "皇帝",         "教皇", "恋人", "戦車",
                                       "力",   "隠者",   "運命の輪", "正義", "吊るされた男", "死神", "節制", "悪魔",
                                       "塔",   "星",     "月",       "太陽", "審判",         "世界"};

// Any table that ends in none of the three suffixes gets the pentacles name.
QString SuitNameJa(const QString& table) {
  if (table.endsWith(QLatin1String(".wands"))) return QStringLiteral("ワンド");
  if (table.endsWith(QLatin1String(".cups"))) return QStringLiteral("カップ");
  if (table.endsWith(QLatin1String(".swords"))) return QStringLiteral("ソード");
  return QStringLiteral("ペンタクル");
}

QString RankNameJa(const QString& key) {
  static const QStringList keys = {QStringLiteral("ace"),   QStringLiteral("two"),   QStringLiteral("three"),
                                   QStringLiteral("four"),  QStringLiteral("five"),  QStringLiteral("six"),
                                   QStringLiteral("seven"), QStringLiteral("eight"), QStringLiteral("nine"),
                                   QStringLiteral("ten"),   QStringLiteral("page"),  QStringLiteral("knight"),
                                   QStringLiteral("queen"), QStringLiteral("king")};
  const int rank = int(keys.indexOf(key));
  if (rank == 0) return QStringLiteral("エース");
  // Indexes 1 to 9 give the numerals 2 to 10; for example, "three" at index 2 gives "3".
  if (rank >= 1 && rank <= 9) return QString::number(rank + 1);
  if (rank == 10) return QStringLiteral("ペイジ");
  if (rank == 11) return QStringLiteral("ナイト");
  if (rank == 12) return QStringLiteral("クイーン");
  return QStringLiteral("キング");
}

QString TomlString(const QString& text) {
  QString escaped = text;
  // Backslashes are doubled before quotes are escaped, so the backslash added for each quote is
  // not doubled again; a"b becomes "a\"b".
  escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Keeps the 11:19 aspect; a height of 750 gives 434.2, rounded to 434.
int FaceWidth(int height) { return int(std::lround(height * 11.0 / 19.0)); }

// Stripes a 150th of the height wide (at least a pixel) over most of the lower half: fine
// enough that an upscaled small source smears them, coarse enough to survive a downscale.
QImage DrawFace(const QColor& upper, int height) {
  // For a height of 750: width 434, mark 72, stripe 5, and stripes from y 421 to 704, starting at
  // x 27 every 10 pixels while x + 5 stays at or below 407.
  const int width = FaceWidth(height);
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kLowerHalf);
  QPainter painter(&image);
  painter.fillRect(0, 0, width, height / 2, upper);
  const int mark = qMax(1, width / 6);
  painter.fillRect(0, 0, mark, mark, kCornerMark);
  const int stripe = qMax(1, height / 150);
  const int top = height / 2 + height / 16;
  const int bottom = height - height / 16;
  for (int x = width / 16; x + stripe <= width - width / 16; x += 2 * stripe)
    painter.fillRect(x, top, stripe, bottom - top, kStripe);
  painter.end();
  return image;
}

QString SvgFace(const QColor& upper) {
  QString svg = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"110\" height=\"190\" "
                    "viewBox=\"0 0 110 190\">\n"
                    "<rect x=\"0\" y=\"0\" width=\"110\" height=\"190\" fill=\"%1\"/>\n"
                    "<rect x=\"0\" y=\"0\" width=\"110\" height=\"95\" fill=\"%2\"/>\n"
                    "<rect x=\"0\" y=\"0\" width=\"18\" height=\"18\" fill=\"%3\"/>\n")
                    .arg(kLowerHalf.name(), upper.name(), kCornerMark.name());
  // Stripes 2 wide every 4 units from x 14 to 94, running from y 118 to 166 on the fixed 110 by
  // 190 face.
  for (int x = 14; x + 2 <= 96; x += 4)
    svg +=
        QStringLiteral("<rect x=\"%1\" y=\"118\" width=\"2\" height=\"48\" fill=\"%2\"/>\n").arg(x).arg(kStripe.name());
  svg += QStringLiteral("</svg>\n");
  return svg;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // An unwritable path stops the test program through qFatal.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
  file.write(bytes);
}

void WritePicture(const QString& path, const QImage& image, bool jpeg) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QImageWriter writer(path, jpeg ? "jpeg" : "png");
  // PNG quality 80 is compression level 1: quick, and the flat pictures stay small.
  writer.setQuality(jpeg ? 95 : 80);
  if (!writer.write(image)) qFatal("cannot write %s", qPrintable(path));
}

QString MajorNameJa(int card) {
  const QString key = CanonicalKey(card);
  // The major key is used as the index into kMajorNamesJa.
  return QString::fromUtf8(kMajorNamesJa[key.toInt()]);
}

QString CardNameJa(int card) {
  const QString table = CanonicalTable(card);
  if (table == QLatin1String("major_arcana")) return MajorNameJa(card);
  return SuitNameJa(table) + QStringLiteral("の") + RankNameJa(CanonicalKey(card));
}

QString NamesToml() {
  QString names;
  QString altTexts;
  // The Fool and the World come after card 20 in card order; a table may appear once, so group them.
  QStringList tables;
  QHash<QString, QStringList> nameLines;
  QHash<QString, QStringList> altLines;
  for (int card = 1; card <= kOpenDeckCardCount; ++card) {
    const QString cardTable = CanonicalTable(card);
    // Tables are kept in the order they first appear, so each heading is written only once.
    if (!tables.contains(cardTable)) tables << cardTable;
    const QString key = CanonicalKey(card);
    const QString quotedKey = TomlString(key);
    nameLines[cardTable] << quotedKey + QStringLiteral(" = ") + TomlString(CardNameJa(card));
    altLines[cardTable] << quotedKey + QStringLiteral(" = ") +
                               TomlString(CardNameJa(card) + QStringLiteral("の絵。上半分に色、下半分に縞。"));
  }
  for (const QString& t : tables) {
    names += QStringLiteral("[%1]\n").arg(t) + nameLines[t].join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    altTexts += QStringLiteral("[alt_text.%1]\n").arg(t) + altLines[t].join(QLatin1Char('\n')) + QStringLiteral("\n\n");
  }
  // The back's alt text follows the faces, under its own table.
  altTexts += QStringLiteral("[alt_text.card_backs]\nclassic = \"灰色の裏面\"\n");
  return names + altTexts;
}

}  // namespace

QString FixtureCardNameJa(int card) { return CardNameJa(card); }

QColor FixtureCardColour(int card) {
  // Hues spread by the golden angle, with saturation and value varied as well, so neighbouring
  // cards stay far apart even after JPEG.
  const int hue = (card * 137) % 360;
  const int saturation = 180 + (card % 3) * 35;
  const int value = 170 + (card % 4) * 28;
  return QColor::fromHsv(hue, saturation, value).toRgb();
}

QString WriteOpenDeckFixture(const QString& folder, const OpenDeckFixtureOptions& options) {
  QDir().mkpath(folder);
  const QString root = QDir(folder).absolutePath();
  const QString extension = options.jpeg ? QStringLiteral("jpg") : QStringLiteral("png");

  for (const int height : options.rasterHeights) {
    for (int card = 1; card <= kOpenDeckCardCount; ++card) {
      if (options.leaveOut.contains(card)) continue;
      WritePicture(QStringLiteral("%1/h%2/%3.%4").arg(root).arg(height).arg(CanonicalFaceStem(card), extension),
                   DrawFace(FixtureCardColour(card), height), options.jpeg);
    }
  }
  if (options.scalable) {
    for (int card = 1; card <= kOpenDeckCardCount; ++card) {
      if (options.leaveOut.contains(card)) continue;
      WriteBytes(QStringLiteral("%1/scalable/%2.svg").arg(root, CanonicalFaceStem(card)),
                 SvgFace(FixtureCardColour(card)).toUtf8());
    }
  }

  QString toml = QStringLiteral(
                     "# A deck the tests wrote.\n"
                     "[deck]\n"
                     "id = %1\n"
                     "schema_version = \"1.0\"\n"
                     "name = %2\n"
                     "version = \"1.2.0\"\n"
                     "author = \"Quillory tests\"\n"
                     "license = \"CC0-1.0\"\n"
                     "aspect_ratio = \"11:19\"\n")
                     .arg(TomlString(options.id), TomlString(options.name));
  if (options.withBack) {
    // The back uses the first raster height, or 190 when no raster heights are given.
    const int height = options.rasterHeights.isEmpty() ? 190 : options.rasterHeights.first();
    // The back takes the colour of card 79 and is always PNG, even when the faces are JPEG.
    WritePicture(root + QStringLiteral("/card_backs/default.png"), DrawFace(FixtureCardColour(79), height), false);
    toml += QStringLiteral(
        "\n[card_backs]\n"
        "default = \"classic\"\n"
        "\n[card_backs.variants.classic]\n"
        "name = \"Classic\"\n"
        "image = \"card_backs/default.png\"\n"
        "alt_text = \"A grey back\"\n");
  }
  // Extra TOML is appended after the back section.
  if (!options.extraToml.isEmpty()) toml += QLatin1Char('\n') + options.extraToml + QLatin1Char('\n');
  WriteBytes(root + QStringLiteral("/deck.toml"), toml.toUtf8());

  if (options.namesJa) WriteBytes(root + QStringLiteral("/names/ja.toml"), NamesToml().toUtf8());
  // The absolute path is returned, whatever form the folder argument had.
  return root;
}

}  // namespace quillory::test
