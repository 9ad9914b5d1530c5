/*
 * Checks how deck libraries are found and loaded. DeckSearchRoots orders the library folders taken
 * from HOME, the XDG variables, per-application data folders and folders passed by the caller, and
 * UserDeckRoot gives the first of them. ScanDeckLibrary reads the decks below a list of roots into
 * decks, find and errors. ScopedEnvironment keeps each variable set only for the scope of its
 * test.
 */
#include "decks/deck_library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/open_deck_fixture.h"
#include "support/scoped_environment.h"

namespace quillory {
namespace {

using test::OpenDeckFixtureOptions;
using test::WriteOpenDeckFixture;

using ::quillory::testing::ScopedEnvironment;

TEST(DeckSearchRoots, FollowsTheXdgOrderWithoutDuplicates) {
  QTemporaryDir temp;
  const QString base = temp.path();
  // Only b is made, not b/tarot/decks, yet the expected list holds b/tarot/decks: a root is listed
  // whether or not its deck folder exists.
  for (const char* folder : {"data-home/tarot/decks", "a/tarot/decks", "b", "home/.var/app/org.example.Tarot/data",
                             "home/.var/app/com.example.Cards/data"})
    QDir(base).mkpath(QLatin1String(folder));
  // Another name for folder a: the same library, listed once.
  ASSERT_TRUE(QFile::link(base + QStringLiteral("/a"), base + QStringLiteral("/a-link")));
  const ScopedEnvironment home("HOME", (base + QStringLiteral("/home")).toLocal8Bit());
  const ScopedEnvironment dataHome("XDG_DATA_HOME", (base + QStringLiteral("/data-home")).toLocal8Bit());
  // Besides the two usable roots, the list holds a relative entry, an empty entry between the two
  // colons, and folder a twice more, once through the link and once with a trailing slash; none of
  // those may add a root.
  const ScopedEnvironment dataDirs("XDG_DATA_DIRS",
                                   QStringLiteral("%1/a:relative/dir::%1/b:%1/a-link:%1/a/").arg(base).toLocal8Bit());

  // The caller's a/tarot/decks repeats a root already found and is dropped, while shipped is
  // appended last.
  const QStringList roots =
      DeckSearchRoots({base + QStringLiteral("/shipped"), base + QStringLiteral("/a/tarot/decks")});
  // The per-application folders come after the XDG roots and in name order, not in the order they
  // were made above.
  EXPECT_EQ(roots, QStringList({base + QStringLiteral("/data-home/tarot/decks"),
                                base + QStringLiteral("/a/tarot/decks"), base + QStringLiteral("/b/tarot/decks"),
                                base + QStringLiteral("/home/.var/app/com.example.Cards/data/tarot/decks"),
                                base + QStringLiteral("/home/.var/app/org.example.Tarot/data/tarot/decks"),
                                base + QStringLiteral("/shipped")}));
  EXPECT_EQ(UserDeckRoot(), base + QStringLiteral("/data-home/tarot/decks"));
}

// With both XDG variables given no value, the roots fall back to HOME/.local/share,
// /usr/local/share and /usr/share, each with tarot/decks appended.
TEST(DeckSearchRoots, DefaultsWhenTheVariablesAreUnset) {
  QTemporaryDir temp;
  const ScopedEnvironment home("HOME", temp.path().toLocal8Bit());
  const ScopedEnvironment dataHome("XDG_DATA_HOME", QByteArray());
  const ScopedEnvironment dataDirs("XDG_DATA_DIRS", QByteArray());
  EXPECT_EQ(DeckSearchRoots({}),
            QStringList({temp.path() + QStringLiteral("/.local/share/tarot/decks"),
                         QStringLiteral("/usr/local/share/tarot/decks"), QStringLiteral("/usr/share/tarot/decks")}));
  EXPECT_EQ(UserDeckRoot(), temp.path() + QStringLiteral("/.local/share/tarot/decks"));
}

// Writes a fixture deck with one raster height of 30, no Japanese names and no back, and returns
// the deck folder, which the test uses to reach its deck.toml and to link it.
QString WriteDeck(const QString& folder, const QString& id, const QString& name) {
  OpenDeckFixtureOptions options;
  options.id = id;
  options.name = name;
  options.rasterHeights = {30};
  options.namesJa = false;
  options.withBack = false;
  return WriteOpenDeckFixture(folder, options);
}

TEST(ScanDeckLibrary, FirstRootWinsAndBrokenDecksAreReported) {
  QTemporaryDir temp;
  const QString first = temp.filePath(QStringLiteral("first"));
  const QString second = temp.filePath(QStringLiteral("second"));
  WriteDeck(first + QStringLiteral("/mine"), QStringLiteral("shared-id"), QStringLiteral("Mine"));
  WriteDeck(first + QStringLiteral("/gamma"), QStringLiteral("gamma"), QStringLiteral("Gamma"));
  const QString broken = WriteDeck(first + QStringLiteral("/broken"), QStringLiteral("broken"), QStringLiteral("X"));
  QFile toml(broken + QStringLiteral("/deck.toml"));
  ASSERT_TRUE(toml.open(QIODevice::WriteOnly | QIODevice::Truncate));
  toml.write("[deck]\nid = \"broken\"\nname = = 1\nversion = \"1\"\n");
  toml.close();
  // A folder with an h30 folder but no deck.toml is no deck and adds no error, and neither does
  // the missing root passed first, so errors holds only the broken deck.
  QDir().mkpath(first + QStringLiteral("/no-deck-here/h30"));
  WriteDeck(second + QStringLiteral("/theirs"), QStringLiteral("shared-id"), QStringLiteral("Theirs"));
  WriteDeck(second + QStringLiteral("/alpha"), QStringLiteral("alpha"), QStringLiteral("alpha"));
  // A deck folder linked into the library from elsewhere, as users share one between programs.
  const QString elsewhere =
      WriteDeck(temp.filePath(QStringLiteral("elsewhere/beta")), QStringLiteral("beta"), QStringLiteral("Beta"));
  ASSERT_TRUE(QFile::link(elsewhere, second + QStringLiteral("/beta")));

  const DeckLibrary library = ScanDeckLibrary({temp.filePath(QStringLiteral("missing")), first, second});

  QStringList names;
  for (const OpenDeck& deck : library.decks) names << deck.name;
  // Names are sorted with case ignored, so alpha precedes Beta; Theirs is absent because Mine, in
  // the earlier root, already holds shared-id; and the linked beta counts as a deck of the second
  // root.
  EXPECT_EQ(names, QStringList({QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma"),
                                QStringLiteral("Mine")}));
  const OpenDeck* shared = library.find(QStringLiteral("shared-id"));
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->name, QStringLiteral("Mine"));
  EXPECT_EQ(shared->folder, first + QStringLiteral("/mine"));
  const OpenDeck* beta = library.find(QStringLiteral("beta"));
  ASSERT_NE(beta, nullptr);
  EXPECT_TRUE(beta->missingCards().isEmpty());
  EXPECT_EQ(library.find(QStringLiteral("broken")), nullptr);
  EXPECT_EQ(library.find(QStringLiteral("none")), nullptr);

  ASSERT_EQ(library.errors.size(), 1);
  EXPECT_TRUE(library.errors[0].startsWith(broken + QStringLiteral(": deck.toml"))) << library.errors[0].toStdString();
  EXPECT_TRUE(library.errors[0].contains(QStringLiteral("3 行目"))) << library.errors[0].toStdString();
}

}  // namespace
}  // namespace quillory
