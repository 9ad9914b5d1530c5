// Opens every sub-window over a program folder and saves a picture of each, to compare the windows
// with their layout by eye: window_gallery <program folder> <output folder>.
#include <QApplication>
#include <QDir>
#include <QTimer>
#include "display/bevel_button.h"

#include "app/load_all_data.h"
#include "app/main_window.h"
#include "editors/card_settings_window.h"
#include "editors/description_window.h"
#include "editors/spread_list_window.h"
#include "editors/version_window.h"
#include "engine/spread_start.h"
#include "platform/fonts.h"
#include "platform/qt_message_boxes.h"
#include "session/app_context.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Both the program folder and the output folder are required; with fewer arguments the program
  // returns 2 before any data is loaded.
  if (argc < 3) return 2;
  using namespace quillory;
  // Substitutions are registered before any window is built, so the pictures are drawn with them.
  RegisterFontSubstitutions();
  QtMessageBoxes messages(QStringLiteral("Quillory"));
  AppContext context(QString::fromLocal8Bit(argv[1]), messages);
  LoadAllData(context);
  const QString out = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(out);

  MainWindow window(context);
  window.load(nullptr);
  // Starting spread 1 fills the table so the sub-windows open over a running spread; start keeps
  // the result until main returns.
  [[maybe_unused]] auto start = StartSpread(context, window.table(), 1);

  // The [&] lambdas refer to locals of main, which live until exec returns; this first timer opens
  // all four windows 500 ms after the loop starts.
  QTimer::singleShot(500, [&] {
    window.showVersion();
    window.showDescription();
    window.showCardSettings();
    window.showSpreadList();
    // A further 800 ms lets the windows lay out and paint before grab() copies each one.
    QTimer::singleShot(800, [&] {
      window.versionWindow()->grab().save(out + QStringLiteral("/version.png"));
      window.descriptionWindow()->grab().save(out + QStringLiteral("/description.png"));
      window.cardSettingsWindow()->grab().save(out + QStringLiteral("/card_settings.png"));
      window.spreadListWindow()->grab().save(out + QStringLiteral("/spread_list.png"));
      // Two more pictures follow: the description window after fillTemplate, and card settings
      // after a click on its kind toggle, each saved under its own name.
      window.descriptionWindow()->fillTemplate();
      window.descriptionWindow()->grab().save(out + QStringLiteral("/description_template.png"));
      window.cardSettingsWindow()->kindToggle()->setFocus();
      emit window.cardSettingsWindow()->kindToggle()->clicked();
      window.cardSettingsWindow()->grab().save(out + QStringLiteral("/card_settings_rune.png"));
      // Left on the screen a while for a picture of the whole screen.
      const int linger = qEnvironmentVariableIntValue("GALLERY_LINGER_MS");
      // An unset or non-numeric GALLERY_LINGER_MS reads as 0, so the program then exits 300 ms
      // after the last picture.
      QTimer::singleShot(300 + linger, [&] { QApplication::exit(0); });
    });
  });
  return application.exec();
}
