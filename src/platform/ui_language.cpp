/*
 * Converts the interface language choice to and from its name in the settings, resolves Automatic
 * to "ja" or "en" from the environment, and installs translators for a code. UiTranslators loads
 * quillory_<code>.qm from the first of the given folders that has it, along with Qt's
 * qtbase_<code>. Its destructor removes every translator it installed.
 */
#include "platform/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/data_location.h"

namespace quillory {
namespace {

// The language part of a locale name: "ja" of "ja_JP.UTF-8", "" of "C" and "POSIX".
QString LanguageOf(const QString& locale) {
  // For example, "ja_JP.UTF-8" loses ".UTF-8", then any "@modifier", then "_JP", which leaves
  // "ja"; "DE@euro" gives "de".
  QString language = locale.section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0).toLower();
  if (language == u"c" || language == u"posix") language.clear();
  return language;
}

QString CodeOfLanguage(const QString& language) {
  // An empty language (no locale set, or C or POSIX) counts as Japanese, the program's own
  // language.
  if (language.isEmpty() || language == u"ja") return QStringLiteral("ja");
  return QStringLiteral("en");
}

}  // namespace

QString UiLanguageChoiceName(UiLanguageChoice choice) {
  switch (choice) {
    case UiLanguageChoice::Japanese: return QStringLiteral("ja");
    case UiLanguageChoice::English: return QStringLiteral("en");
    case UiLanguageChoice::Automatic: break;
  }
  return QStringLiteral("auto");
}

UiLanguageChoice UiLanguageChoiceFromName(const QString& name) {
  if (name == u"ja") return UiLanguageChoice::Japanese;
  if (name == u"en") return UiLanguageChoice::English;
  return UiLanguageChoice::Automatic;
}

QString UiLanguageCode(UiLanguageChoice choice, const QProcessEnvironment& environment) {
  if (choice == UiLanguageChoice::Japanese) return QStringLiteral("ja");
  if (choice == UiLanguageChoice::English) return QStringLiteral("en");
  // The locale that decides messages; LANGUAGE counts only where a locale is set at all, as gettext has it.
  QString locale;
  // The first non-empty value wins, so LC_ALL=en_US with LANG=ja_JP.UTF-8 gives en_US.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment.value(QString::fromLatin1(name));
    if (!locale.isEmpty()) break;
  }
  if (!LanguageOf(locale).isEmpty()) {
    // Languages the program does not speak are skipped: LANGUAGE="de:en:ja" returns "en". If no
    // entry matches, the locale decides.
    for (const QString& entry : environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts)) {
      const QString language = LanguageOf(entry);
      if (language == u"ja" || language == u"en") return language;
    }
  }
  return CodeOfLanguage(LanguageOf(locale));
}

UiTranslators::UiTranslators(const QString& code, const QStringList& folders) {
  // Japanese counts as found before any lookup, and also when there is no application yet.
  found_ = code == u"ja";
  if (QCoreApplication::instance() == nullptr) return;
  // installed_ keeps each translator alive because the application does not take ownership of it;
  // the destructor removes each one.
  const auto install = [this](std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    installed_.push_back(std::move(translator));
  };
  if (!found_) {
    for (const QString& folder : folders) {
      auto own = std::make_unique<QTranslator>();
      if (own->load(QStringLiteral("quillory_") + code, folder)) {
        install(std::move(own));
        found_ = true;
        break;
      }
    }
  }
  // Qt's own buttons and dialogs (file dialogs, OK and Cancel) in the same language.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    install(std::move(qt));
}

UiTranslators::~UiTranslators() {
  for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
}

QStringList TranslationFolders(const QString& programDir) {
  return {QDir(programDir).filePath(QStringLiteral("translations")),
          QDir(InstalledDefaultsFolder(programDir)).filePath(QStringLiteral("translations"))};
}

}  // namespace quillory
