#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPen>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

#include "app/app_context.h"
#include "app/splash_window.h"
#include "datafiles/field_numbers.h"
#include "display/colour_value.h"
#include "platform/pointer.h"
#include "platform/screen_units.h"

namespace quillory {
namespace {

// Windows font name the table falls back to; it maps to the installed IPA gothic.
const QString kWindowFontName = QStringLiteral("ＭＳ Ｐゴシック");
constexpr int kStartMessageFontGroup = 14;
const QSize kDefaultTableSize(1280, 800);

// A plain clickable caption on the table until the full menu bar takes its place.
class CommandItem : public QGraphicsRectItem {
 public:
  CommandItem(const QString& caption, std::function<void()> command)
      : QGraphicsRectItem(0, 0, 121, 15), command_(std::move(command)) {
    setBrush(QColor(0, 0, 64));
    setPen(QPen(QColor(0, 255, 0)));
    auto* text = new QGraphicsSimpleTextItem(caption, this);
    QFont font(kWindowFontName);
    font.setPointSizeF(9);
    text->setFont(font);
    text->setBrush(QColor(0, 255, 0));
    const QRectF box = text->boundingRect();
    text->setPos((121 - box.width()) / 2, (15 - box.height()) / 2);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
  }

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    event->accept();
    command_();
  }

 private:
  std::function<void()> command_;
};

QScreen* ScreenOf(const QWidget* widget) {
  if (QScreen* screen = widget->screen()) return screen;
  return QGuiApplication::primaryScreen();
}

}  // namespace

MainWindow::MainWindow(AppContext& context, QWidget* parent) : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("MAIN_P"));
  scene_ = new QGraphicsScene(this);
  view_ = new QGraphicsView(scene_, this);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);

  // However the program is asked to end (a session logging out included), what is to be kept is saved.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { saveOnce(ExitRoute::WindowClose); });
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { saveOnce(ExitRoute::WindowClose); });
}

void MainWindow::load(SplashWindow* splash) {
  ShowBusyPointer();
  Settings& settings = context_.settings;
  const bool maximise = restoreGeometry();

  for (QString& name : settings.FontNames) {
    if (name.isEmpty()) name = kWindowFontName;
  }
  for (int group = 0; group < kFontGroups; ++group) {
    if (settings.FontSizes[group] == 0.0f && DefaultFontSize(group) > 0.0f) {
      settings.FontSizes[group] = DefaultFontSize(group);
    }
  }
  if (LeadingNumber(settings.LineDrawMode) == 0.0) settings.LineDrawMode = QStringLiteral("13");

  buildTable();
  if (splash != nullptr) splash->close();

  setWindowTitle(context_.state.Title + QStringLiteral("    "));
  if (maximise) {
    showMaximized();
  } else {
    show();
  }
  centreStartMessage();
  ShowNormalPointer();
}

bool MainWindow::restoreGeometry() {
  const Settings& settings = context_.settings;
  const QScreen* screen = ScreenOf(this);
  const QRect screenArea = screen ? screen->geometry() : QRect(QPoint(0, 0), kDefaultTableSize);
  const QRect available = screen ? screen->availableGeometry() : screenArea;

  QSize size = kDefaultTableSize.boundedTo(available.size());
  QPoint place = available.topLeft() + QPoint((available.width() - size.width()) / 2,
                                               (available.height() - size.height()) / 2);
  bool maximise = false;
  if (settings.KeepWindowGeometry == 1) {
    const QSize stored(TwipsToPixels(settings.WindowWidth), TwipsToPixels(settings.WindowHeight));
    if (stored.width() > 0 && stored.height() > 0) {
      size = stored;
      place = QPoint(TwipsToPixels(settings.WindowLeft), TwipsToPixels(settings.WindowTop));
    }
    // A minimised state is not restored: a window that starts hidden looks like one that failed.
    maximise = settings.WindowState == 2 || size.width() > screenArea.width() ||
               size.height() > screenArea.height();
  }
  if (settings.MaximiseAtStart == 1) maximise = true;
  move(place);
  resize(size);
  return maximise;
}

void MainWindow::buildTable() {
  const Settings& settings = context_.settings;
  scene_->setBackgroundBrush(ColourFromSetting(settings.ScreenBackColour));

  startMessage_ = scene_->addSimpleText(settings.StartMessage);
  startMessage_->setData(0, QStringLiteral("StartMessage"));
  QFont font(settings.FontNames[kStartMessageFontGroup]);
  font.setPointSizeF(settings.FontSizes[kStartMessageFontGroup]);
  startMessage_->setFont(font);
  startMessage_->setBrush(ColourFromSetting(settings.MessageColours.Fore));

  const QScreen* screen = ScreenOf(this);
  const int columnWidth = static_cast<int>(std::nearbyint((screen ? screen->geometry().width() : 1280) / 6.0));
  const int half = static_cast<int>(std::nearbyint(columnWidth / 2.0));
  auto* exitItem = new CommandItem(QStringLiteral("終了"), [this] { exitProgram(); });
  exitItem->setPos(columnWidth - half, 6);
  exitItem->setZValue(10);
  scene_->addItem(exitItem);
}

void MainWindow::centreStartMessage() {
  const QSize table = view_->viewport()->size();
  scene_->setSceneRect(0, 0, table.width(), table.height());
  if (startMessage_ == nullptr) return;
  const QRectF box = startMessage_->boundingRect();
  startMessage_->setPos(std::round((table.width() - box.width()) / 2), std::round((table.height() - box.height()) / 2));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  centreStartMessage();
}

WindowGeometry MainWindow::currentGeometry() const {
  WindowGeometry current;
  const Qt::WindowStates states = windowState();
  current.State = states.testFlag(Qt::WindowMinimized) ? 1 : states.testFlag(Qt::WindowMaximized) ? 2 : 0;
  QPoint place = pos();
  QSize size = this->size();
  if (current.State != 0) {
    // Keep the size the user gave the window, so leaving full screen next time goes back to it.
    const QPoint frameOffset = geometry().topLeft() - frameGeometry().topLeft();
    place = normalGeometry().topLeft() - frameOffset;
    size = normalGeometry().size();
  }
  current.Left = PixelsToTwips(place.x());
  current.Top = PixelsToTwips(place.y());
  current.Width = PixelsToTwips(size.width());
  current.Height = PixelsToTwips(size.height());
  return current;
}

void MainWindow::saveOnce(ExitRoute route) {
  if (saved_) return;
  saved_ = true;
  SaveOnExit(context_, currentGeometry(), route);
}

void MainWindow::exitProgram() {
  saveOnce(ExitRoute::Menu);
  close();
  QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  saveOnce(ExitRoute::WindowClose);
  event->accept();
  QCoreApplication::quit();
}

}  // namespace quillory
