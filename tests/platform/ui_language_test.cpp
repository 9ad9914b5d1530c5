/*
 * Tests how the interface language is chosen and loaded. UiLanguageCode maps a UiLanguageChoice
 * and a process environment to "ja" or "en". A choice other than Automatic wins. Otherwise LC_ALL
 * takes precedence over LC_MESSAGES, which takes precedence over LANG, and LANGUAGE is searched
 * for its first supported language. The C locale and an empty environment mean Japanese, and any
 * other language means English. Choice names round-trip, and unknown or empty names read as
 * Automatic. UiTranslators installs a translation found in the folders it is given, and only for
 * as long as it lives.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcessEnvironment>

#include "platform/ui_language.h"

namespace quillory {
namespace {

// Holds only the listed variables, so the locale of the machine running the tests cannot change
// the outcome.
QProcessEnvironment Environment(std::initializer_list<std::pair<const char*, const char*>> values) {
  QProcessEnvironment environment;
  for (const auto& [name, value] : values) environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
  return environment;
}

TEST(UiLanguage, TheLocaleDecidesUnlessTheUserChose) {
  // Each case gives the user's choice, the environment and the code expected from them.
  const struct {
    const char* name;
    UiLanguageChoice choice;
    QProcessEnvironment environment;
    const char* code;
  } cases[] = {
      {"nothing set", UiLanguageChoice::Automatic, Environment({}), "ja"},
      {"C locale", UiLanguageChoice::Automatic, Environment({{"LANG", "C.UTF-8"}}), "ja"},
      {"Japanese", UiLanguageChoice::Automatic, Environment({{"LANG", "ja_JP.UTF-8"}}), "ja"},
      {"English", UiLanguageChoice::Automatic, Environment({{"LANG", "en_US.UTF-8"}}), "en"},
      {"another language reads English", UiLanguageChoice::Automatic, Environment({{"LANG", "de_DE.UTF-8"}}), "en"},
      {"LC_MESSAGES over LANG", UiLanguageChoice::Automatic,
       Environment({{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "ja_JP.eucJP"}}), "ja"},
      {"LC_ALL over both", UiLanguageChoice::Automatic,
       Environment({{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LC_ALL", "en_US@euro"}}), "en"},
      {"LANGUAGE's first spoken language", UiLanguageChoice::Automatic,
       Environment({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:ja:en"}}), "ja"},
      {"LANGUAGE is not read under C", UiLanguageChoice::Automatic, Environment({{"LANG", "C"}, {"LANGUAGE", "en_US"}}),
       "ja"},
      {"chosen Japanese", UiLanguageChoice::Japanese, Environment({{"LANG", "en_US.UTF-8"}}), "ja"},
      {"chosen English", UiLanguageChoice::English, Environment({{"LANG", "ja_JP.UTF-8"}}), "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UiLanguageCode(c.choice, c.environment), QString::fromLatin1(c.code));
  }
}

TEST(UiLanguage, TheChoiceReadsBackAndAnythingElseIsAutomatic) {
  // Each choice written by name must read back as the same choice.
  for (const UiLanguageChoice choice :
       {UiLanguageChoice::Automatic, UiLanguageChoice::Japanese, UiLanguageChoice::English})
    EXPECT_EQ(UiLanguageChoiceFromName(UiLanguageChoiceName(choice)), choice);
  EXPECT_EQ(UiLanguageChoiceFromName(QStringLiteral("fr")), UiLanguageChoice::Automatic);
  EXPECT_EQ(UiLanguageChoiceFromName(QString()), UiLanguageChoice::Automatic);
}

// The English made at build time is found beside the program and speaks for as long as it is held;
// Japanese, the source language, needs no file.
TEST(UiLanguage, TheBuiltEnglishIsFoundAndHeldOnlyWhileItLives) {
  const char* context = "quillory::JournalWriter";
  // The Japanese source text, with its %1 placeholder, is the key the translation is looked up by.
  const char* text = "%1 件の占いの削除";
  {
    // The first folder does not exist, so found() shows the search goes on to the build's
    // translation folder.
    const UiTranslators english(QStringLiteral("en"),
                                {QStringLiteral("/nonexistent"), QStringLiteral(QUILLORY_TRANSLATIONS_DIR)});
    ASSERT_TRUE(english.found());
    EXPECT_EQ(QCoreApplication::translate(context, text), QStringLiteral("Deleting %1 reading(s)"));
    // Under the JournalPage context the key "ja" translates to "en", which is how the page learns
    // its language.
    EXPECT_EQ(QCoreApplication::translate("JournalPage", "ja"), QStringLiteral("en")) << "the page says it is English";
  }
  // Once english is destroyed, translation falls back to the source text.
  EXPECT_EQ(QCoreApplication::translate(context, text), QString::fromUtf8(text));
  const UiTranslators japanese(QStringLiteral("ja"), {QStringLiteral("/nonexistent")});
  // Japanese is the source language, so it is found even though no folder holds a file for it.
  EXPECT_TRUE(japanese.found());
  EXPECT_EQ(QCoreApplication::translate(context, text), QString::fromUtf8(text));
  // English with no file in any given folder is reported as not found.
  EXPECT_FALSE(UiTranslators(QStringLiteral("en"), {QStringLiteral("/nonexistent")}).found());
}

}  // namespace
}  // namespace quillory
