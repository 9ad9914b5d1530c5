#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QCoreApplication;
class QTranslator;

namespace quillory {

// The language of the interface as the user chose it in the settings.
enum class UiLanguageChoice { Automatic, Japanese, English };

// "auto", "ja", "en": as kept in the settings file; anything else reads as Automatic.
QString UiLanguageChoiceName(UiLanguageChoice choice);
UiLanguageChoice UiLanguageChoiceFromName(const QString& name);

// "ja" or "en". Automatic follows the user's locale as gettext does: LANGUAGE (a list, the first
// language the program speaks wins), then LC_ALL, LC_MESSAGES and LANG. Japanese for a Japanese
// locale and where none is set (C, POSIX: the program's own language); English for any other.
QString UiLanguageCode(UiLanguageChoice choice, const QProcessEnvironment& environment);

// The translations of the program ("quillory_<code>.qm") and of Qt's own dialogs for a language,
// installed into the application for as long as the object lives. Japanese, the source language,
// needs none of the program's own.
class UiTranslators {
 public:
  // folders: where the program's .qm files are looked for, in order.
  UiTranslators(const QString& code, const QStringList& folders);
  ~UiTranslators();
  UiTranslators(const UiTranslators&) = delete;
  UiTranslators& operator=(const UiTranslators&) = delete;

  // Whether the program's own translation was found (always true for Japanese).
  bool found() const { return found_; }

 private:
  std::vector<std::unique_ptr<QTranslator>> installed_;
  bool found_ = false;
};

// Where the program's translations are: "translations" beside the program (a build or portable
// copy), then in the installed data tree.
QStringList TranslationFolders(const QString& programDir);

}  // namespace quillory
