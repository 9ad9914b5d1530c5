/*
 * Turns a folder of loose scans into an installed open-format deck. Each scan gets a row with its
 * thumbnail and a combo box whose index is the card it stands for: 0 unused, 1–78 the cards, 79
 * the back. The combo starts on the guess from GuessLooseScans, and every change reruns check,
 * which updates the status line and enables writing. Thumbnails and the deck writing run on the
 * window's own thread pool. Their results come back to the GUI thread through queued calls that
 * are guarded by QPointer, so they are dropped if the window is gone. When an id already exists,
 * writeDeck is run again with replace set.
 */
#include "editors/loose_scans_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

#include "datafiles/card_meaning_files.h"
#include "decks/deck_install.h"
#include "decks/deck_library.h"
#include "decks/deck_writer.h"
#include "decks/face_pictures.h"
#include "platform/message_boxes.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// The back's combo index, after "unused" at 0 and cards 1–78; setCard and the constructor clamp
// indexes into 0..79.
constexpr int kBack = 79;
// Pixel height of the faces written (rasterHeight), and the most a scan is read at.
constexpr int kFaceHeight = 1200;
const QSize kThumbnail(40, 68);

// A scan read no taller than the deck's faces are written; a smaller one stays as it is.
QImage ReadScan(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  // Scaling is done by the reader while decoding. For example, a 2400×4000 scan is scaled to fit
  // 2400×1200 with its aspect kept, and is read at 720×1200.
  if (size.height() > kFaceHeight)
    reader.setScaledSize(size.scaled(QSize(size.width(), kFaceHeight), Qt::KeepAspectRatio));
  return reader.read();
}

}  // namespace

// NFKD splits accented letters into letter and mark, and each run of anything other than a–z or
// 0–9 becomes one hyphen before the ends are trimmed. "Café (2)" becomes "cafe-2"; a name of only
// kana leaves nothing and gives "my-deck".
QString DeckIdFromName(const QString& name) {
  QString id = name.normalized(QString::NormalizationForm_KD).toLower();
  id.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
  id.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
  return id.isEmpty() ? QStringLiteral("my-deck") : id;
}

LooseScansWindow::LooseScansWindow(AppContext& context, const QString& folder, QWidget* parent)
    : QDialog(parent), context_(context), scans_(GuessLooseScans(folder)) {
  setWindowTitle(tr("スキャン画像からデッキを作る"));
  setAttribute(Qt::WA_DeleteOnClose);

  name_ = new QLineEdit(QFileInfo(folder).fileName(), this);
  id_ = new QLineEdit(DeckIdFromName(name_->text()), this);
  // Ids start with a letter or digit and have at most 64 characters; typed ids may use dots and
  // underscores, which DeckIdFromName never produces.
  id_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-z0-9][a-z0-9._-]{0,63}")), id_));
  auto* form = new QFormLayout;
  form->addRow(tr("デッキの名前"), name_);
  form->addRow(tr("ID（フォルダー名）"), id_);
  // textEdited fires only on the reader's typing, so each edit of the name rewrites the id,
  // including one typed by hand.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) { id_->setText(DeckIdFromName(text)); });

  // List position equals card number, so a combo's current index can be used as the card directly;
  // names come from CardTexts with 0 as its second argument.
  QStringList cardNames = {tr("（使わない）")};
  for (int card = 1; card <= 78; ++card) {
    cardNames.append(QStringLiteral("%1 %2").arg(card).arg(CardTexts(context_.cards, 0, card).Name));
  }
  cardNames.append(tr("裏面"));

  table_ = new QTableWidget(int(scans_.size()), 2, this);
  table_->setHorizontalHeaderLabels({tr("ファイル"), tr("カード")});
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  table_->verticalHeader()->setDefaultSectionSize(kThumbnail.height() + 6);
  table_->setIconSize(kThumbnail);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int row = 0; row < scans_.size(); ++row) {
    auto* file = new QTableWidgetItem(QFileInfo(scans_[row].file).fileName());
    table_->setItem(row, 0, file);
    auto* choice = new QComboBox(table_);
    choice->addItems(cardNames);
    // A guess outside 0..79, such as -1, is clamped, so every row starts on a valid entry.
    choice->setCurrentIndex(std::clamp(scans_[row].card, 0, kBack));
    choice->setAccessibleName(tr("%1 のカード").arg(file->text()));
    connect(choice, &QComboBox::currentIndexChanged, this, &LooseScansWindow::check);
    table_->setCellWidget(row, 1, choice);
    choices_.append(choice);
  }

  // Thumbnails are decoded beside the window, so a deck of large scans opens at once.
  QPointer<LooseScansWindow> self(this);
  // Thumbnails are decoded at device pixels: at ratio 2, a 40×68 cell gets an 80×136 image, which
  // is tagged with the ratio so it paints at 40×68.
  const qreal ratio = devicePixelRatioF();
  for (int row = 0; row < scans_.size(); ++row) {
    const QString path = scans_[row].file;
    // Row and path are captured by value; a null decode leaves the row without an icon.
    work_.start([self, row, path, ratio] {
      const QImage small = DecodePictureAtSize(path, kThumbnail * ratio);
      QMetaObject::invokeMethod(
          qApp,
          [self, row, small, ratio] {
            if (!self || small.isNull()) return;
            QPixmap picture = QPixmap::fromImage(small);
            picture.setDevicePixelRatio(ratio);
            if (QTableWidgetItem* item = self->table_->item(row, 0)) item->setIcon(QIcon(picture));
          },
          Qt::QueuedConnection);
    });
  }

  status_ = new QLabel(this);
  status_->setWordWrap(true);
  write_ = new QPushButton(tr("デッキを作って取り込む"), this);
  write_->setDefault(true);
  auto* cancel = new QPushButton(tr("キャンセル"), this);
  connect(write_, &QPushButton::clicked, this, [this] { writeDeck(false); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(status_, 1);
  buttons->addWidget(write_);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  resize(640, 560);
  // Sets the first status line and the enabled state of the write button before the window is
  // shown.
  check();
}

// clear drops queued thumbnails that have not started; the QThreadPool member's destructor then
// waits for tasks already running.
LooseScansWindow::~LooseScansWindow() { work_.clear(); }

QList<int> LooseScansWindow::mapping() const {
  QList<int> cards;
  for (const QComboBox* choice : choices_) cards.append(choice->currentIndex());
  return cards;
}

void LooseScansWindow::setCard(int row, int card) {
  if (row >= 0 && row < choices_.size()) choices_[row]->setCurrentIndex(std::clamp(card, 0, kBack));
}

// A card's first use is counted, and each later use adds its name to the list of duplicates.
// Writing needs no duplicates, at least one face and at least one scan; a mapping with only the
// back gives 0 faces and stays disabled.
void LooseScansWindow::check() {
  QList<int> seen;
  QStringList twice;
  int faces = 0;
  bool back = false;
  for (const int card : mapping()) {
    if (card == 0) continue;
    if (seen.contains(card)) {
      twice.append(card == kBack ? tr("裏面") : CardTexts(context_.cards, 0, card).Name);
      continue;
    }
    seen.append(card);
    if (card == kBack) {
      back = true;
    } else {
      ++faces;
    }
  }
  QString text = tr("割り当て済み: %1 / 78 枚、裏面: %2").arg(faces).arg(back ? tr("あり") : tr("なし"));
  if (faces < 78) text += tr("（足りないカードは画像セットの絵で表示します）");
  if (!twice.isEmpty()) {
    //: Separates the names of a list.
    const QString separator = tr("、");
    text = tr("二つ以上のファイルに割り当てたカードがあります: %1").arg(twice.join(separator));
  }
  status_->setText(text);
  write_->setEnabled(twice.isEmpty() && faces > 0 && !scans_.isEmpty());
}

void LooseScansWindow::writeDeck(bool replace) {
  const QList<int> cards = mapping();
  auto deck = std::make_shared<DeckToWrite>();
  // An empty id falls back to one made from the name, and a blank name falls back to the id.
  deck->id = id_->text().isEmpty() ? DeckIdFromName(name_->text()) : id_->text();
  deck->name = name_->text().trimmed().isEmpty() ? deck->id : name_->text().trimmed();
  for (int card = 1; card <= 78; ++card) deck->names[size_t(card - 1)] = CardTexts(context_.cards, 0, card).Name;
  QHash<int, QString> files;
  // Maps card number (79 for the back) to file; unused rows are left out, so rasterFace returns a
  // null image for cards with no scan.
  for (int row = 0; row < cards.size(); ++row) {
    if (cards[row] != 0) files.insert(cards[row], scans_[row].file);
  }
  // rasterFace counts its calls, and the timer reads the count every 100 ms. The value is capped
  // at 78 while the range is 0–79, so the bar never completes on its own; it is closed when the
  // work ends.
  auto done = std::make_shared<std::atomic<int>>(0);
  deck->rasterFace = [files, done](int card) {
    const QString file = files.value(card);
    ++*done;
    return file.isEmpty() ? QImage() : ReadScan(file);
  };
  deck->rasterHeight = kFaceHeight;

  auto* progress = new QProgressDialog(tr("スキャン画像を読んでいます…"), QString(), 0, 79, this);
  progress->setWindowModality(Qt::WindowModal);
  progress->setMinimumDuration(0);
  progress->setAttribute(Qt::WA_DeleteOnClose);
  auto* timer = new QTimer(progress);
  connect(timer, &QTimer::timeout, progress, [progress, done] { progress->setValue(std::min(78, done->load())); });
  timer->start(100);
  progress->show();

  QPointer<LooseScansWindow> self(this);
  QPointer<QProgressDialog> shown(progress);
  const QString root = UserDeckRoot();
  // Runs on the window's pool: the deck is written into a temporary folder named by its id and
  // installed from there into the user deck root. The temporary folder goes away when scratch
  // leaves scope at the end of the task.
  work_.start([self, shown, deck, root, replace] {
    auto result = std::make_shared<DeckInstallResult>();
    QTemporaryDir scratch;
    const QString folder = QDir(scratch.path()).filePath(deck->id);
    const DeckWriteResult written = scratch.isValid() ? WriteOpenDeck(*deck, folder)
                                                      : DeckWriteResult{{}, tr("一時フォルダーを作れませんでした。")};
    if (!written.error.isEmpty()) {
      result->status = DeckInstallStatus::Failed;
      result->message = written.error;
    } else {
      *result = InstallDeck(folder, root, replace);
    }
    QMetaObject::invokeMethod(
        qApp,
        [self, shown, result] {
          // The progress dialog is closed even when the window is already gone.
          if (shown) shown->close();
          if (!self) return;
          switch (result->status) {
            case DeckInstallStatus::Installed:
              self->context_.messages.inform(tr("デッキ「%1」を作って取り込みました。").arg(result->deckName));
              emit self->installed(result->deckId);
              self->accept();
              break;
            case DeckInstallStatus::AlreadyInstalled:
              if (self->context_.messages.confirm(
                      tr("ID「%1」のデッキはすでにあります。\n置き換えますか？").arg(result->deckId), false)) {
                // The whole deck is written again, this time with replace set, reading the current
                // mapping.
                self->writeDeck(true);
              }
              break;
            case DeckInstallStatus::Refused:
            case DeckInstallStatus::Failed:
              self->context_.messages.inform(tr("デッキを作れませんでした。\n%1").arg(result->message));
              break;
          }
        },
        Qt::QueuedConnection);
  });
}

}  // namespace quillory
