#include "app/quillory_app.h"

#include <QApplication>
#include <QTimer>

#include <memory>

#include "app/app_context.h"
#include "app/load_all_data.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "platform/app_directory.h"
#include "platform/clock.h"
#include "platform/data_location.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/pointer.h"
#include "platform/single_instance.h"
#include "platform/termination_signals.h"

namespace quillory {

int RunQuillory(QApplication& application) {
  CatchTerminationSignals();
  const QString title = AppState().Title;
  ShowBusyPointer();
  QtMessageBoxes messages(title);

  // A signal during start-up (while a message box waits, say) ends the program once it is up.
  QObject signalScope;
  bool terminated = false;
  QuitOnTerminationSignals(signalScope, [&terminated, &messages] {
    terminated = true;
    messages.closeForTermination();
  });

  // The instance check comes before any data file is touched, the seeding of a new data folder too.
  const QString programDir = ProgramDirectory(messages);
  const DataLocation location =
      ChooseDataLocation(programDir, InstalledDefaultsFolder(programDir), UserDataFolder());
  SingleInstanceGuard instance(InstanceLockPath(location.dataDir));
  if (!instance.acquire()) {
    ShowNormalPointer();
    messages.inform(QStringLiteral("既に Quillory は起動されています。"));
    return 0;
  }
  if (!location.portable) {
    const SeedOutcome seeded = SeedDataFolder(location.defaultsDir, location.dataDir);
    if (!seeded.failure.isEmpty()) {
      messages.inform(QStringLiteral("データフォルダを用意できませんでした。") + QStringLiteral("\r\n") +
                      seeded.failure);
    }
  }

  RegisterFontSubstitutions();
  AppContext context(location.dataDir, messages);
  context.defaultsDir = location.defaultsDir;

  auto splash = std::make_unique<SplashWindow>(context.state.Title);
  splash->showNow();

  LoadAllData(context);

  MainWindow window(context);
  window.load(splash.get());
  splash.reset();

  SeedRandomGenerator(context.random, SecondsSinceMidnight());
  // The main loop still runs when ending at once, so the exit saves what is kept as always.
  if (terminated) QTimer::singleShot(0, &application, &QCoreApplication::quit);
  return application.exec();
}

}  // namespace quillory
