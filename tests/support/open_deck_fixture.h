#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace quillory::test {

// A small deck in the open format, written by the tests. Every face is a picture whose colour and
// stripes tell its card, so a test can check which card and which way up it shows.
struct OpenDeckFixtureOptions {
  QString id = QStringLiteral("test-deck");
  QString name = QStringLiteral("Test Deck");
  // Raster folders to write (heights, e.g. {750} or {1200, 2400}); PNG unless jpeg is set.
  QList<int> rasterHeights = {750};
  bool jpeg = false;
  bool scalable = false;  // also write scalable/ SVG faces
  QList<int> leaveOut;    // cards 1-78 not written
  bool withBack = true;   // card_backs/default.png and [card_backs]
  QString extraToml;      // appended to deck.toml
  bool namesJa = true;    // names/ja.toml with alt text
};

// Writes the deck into `folder` (created) and returns the folder.
QString WriteOpenDeckFixture(const QString& folder, const OpenDeckFixtureOptions& options = {});

// The Japanese name names/ja.toml gives card 1-78 ("愚者", "ワンドのエース"); its alt text starts with it.
QString FixtureCardNameJa(int card);

// The colour the fixture gives card 1-78 (79 the back), upright at the top half of the face.
QColor FixtureCardColour(int card);

}  // namespace quillory::test
