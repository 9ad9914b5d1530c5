#include "app/quillory_app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QProcessEnvironment>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/load_all_data.h"
#include "app/main_window.h"
#include "app/program_icon.h"
#include "app/splash_window.h"
#include "datafiles/preferences_file.h"
#include "display/backgrounds.h"
#include "display/program_look.h"
#include "platform/app_directory.h"
#include "platform/clock.h"
#include "platform/data_location.h"
#include "platform/fonts.h"
#include "platform/pointer.h"
#include "platform/qt_message_boxes.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"
#include "platform/ui_language.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// Runs work once, when the widget's first paint has been handled (after the paint's own queued
// follow-ups): what the first picture of the table does not need waits until it is on the screen.
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget* widget, std::function<void()> work) : QObject(widget), work_(std::move(work)) {
    widget->installEventFilter(this);
    // A window that is never painted (started minimised) gets the work all the same.
    QTimer::singleShot(kLongestWaitMs, this, [this] { run(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    return false;
  }

  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    run();
    return true;
  }

 private:
  static constexpr int kLongestWaitMs = 2000;

  void run() {
    if (!work_) return;
    const std::function<void()> work = std::move(work_);
    work_ = nullptr;
    work();
  }

  std::function<void()> work_;
};

}  // namespace

int RunQuillory(QApplication& application) {
  CatchTerminationSignals();
  const QString title = AppState().Title;
  ShowBusyPointer();
  QtMessageBoxes messages(title);
  messages.setLook(ProgramStyleSheet());

  // A signal during start-up (while a message box waits, say) ends the program once it is up.
  QObject signalScope;
  bool terminated = false;
  QuitOnTerminationSignals(signalScope, [&terminated, &messages] {
    terminated = true;
    messages.closeForTermination();
  });

  // The instance check comes before any data file is touched, the seeding of a new data folder too.
  const QString programDir = ProgramDirectory(messages);
  const DataLocation location = ChooseDataLocation(programDir, InstalledDefaultsFolder(programDir), UserDataFolder());
  // The language is the user's choice or their locale's, from the first word the program says.
  const UiTranslators translators(
      UiLanguageCode(LoadUiLanguageChoice(AppDirectory(location.dataDir)), QProcessEnvironment::systemEnvironment()),
      TranslationFolders(programDir));
  SingleInstanceGuard instance(InstanceLockPath(location.dataDir));
  if (!instance.acquire()) {
    ShowNormalPointer();
    messages.inform(QCoreApplication::translate("QuilloryApp", "既に Quillory は起動されています。"));
    return 0;
  }
  if (!location.portable) {
    const SeedOutcome seeded = SeedDataFolder(location.defaultsDir, location.dataDir);
    if (!seeded.failure.isEmpty()) {
      messages.inform(QCoreApplication::translate("QuilloryApp", "データフォルダを用意できませんでした。") +
                      QStringLiteral("\r\n") + seeded.failure);
    }
  }

  RegisterFontSubstitutions();
  AppContext context(location.dataDir, messages);
  context.defaultsDir = location.defaultsDir;

  auto splash = std::make_unique<SplashWindow>(context.state.Title);
  splash->showNow();

  LoadAllData(context);
  DecodeStartBackgroundAhead(context);

  MainWindow window(context);
  window.load(splash.get());
  splash.reset();
  // Decoding the icon's pictures for the window manager is no part of the table's first picture.
  new AfterFirstPaint(window.tableViewport(), [] { QApplication::setWindowIcon(ProgramIcon()); });

  SeedRandomGenerator(context.random, SecondsSinceMidnight());
  // The main loop still runs when ending at once, so the exit saves what is kept as always.
  if (terminated) QTimer::singleShot(0, &application, &QCoreApplication::quit);
  const int status = application.exec();
  return window.exitSaveFailed() ? 1 : status;
}

}  // namespace quillory
