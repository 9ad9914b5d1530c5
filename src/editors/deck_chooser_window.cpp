/*
 * Runs the deck chooser dialog. Its list holds the five classic image sets first, then every deck
 * that a library scan could read. Each row stores an entry value under kEntryRole: classic rows
 * hold kClassicBase plus the set number, and deck rows hold an index into library_.decks.
 * chosenDeck and chosenClassicSet decode that value, and showChoice, useChoice and exportChoice
 * branch on their results. Installs and exports run on the work_ pool. Each posts its result back
 * to the application thread as a queued call, guarded by QPointers, and reload then rescans and
 * reselects.
 */
#include "editors/deck_chooser_window.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThreadPool>
#include <QVBoxLayout>

#include <memory>

#include "datafiles/card_meaning_files.h"
#include "datafiles/picture_paths.h"
#include "decks/deck_install.h"
#include "decks/face_pictures.h"
#include "decks/image_set_export.h"
#include "display/card_faces.h"
#include "display/image_sets.h"
#include "editors/loose_scans_window.h"
#include "platform/chosen_paths.h"
#include "platform/message_boxes.h"
#include "session/app_context.h"

namespace quillory {
namespace {

// The list always begins with this many image-set rows, so the first deck row is row 5. reload
// relies on this when it uses ImageSetIndex directly as a row.
constexpr int kClassicSets = 5;
// Set apart from deck indexes, which count from 0.
constexpr int kClassicBase = -100;
// An entry value is decoded by both chooser functions. For example, set 2 is stored as -98:
// chosenClassicSet subtracts -100 and gets 2, while chosenDeck rejects -98 because it is negative.
constexpr int kEntryRole = Qt::UserRole + 1;
// Both preview sizes are logical pixels. They are multiplied by the device pixel ratio before
// decoding or scaling.
const QSize kPreviewCard(72, 124);
const QSize kPreviewBack(90, 155);
// The Fool, the Magician, the Star and the Queen of Cups: majors and minors, with and without numbers.
constexpr int kPreviewCards[] = {21, 1, 17, 63};

// Scales into shown × ratio while keeping the aspect ratio, then tags the pixmap with that ratio
// so it is drawn at the logical size. At ratio 2, a face fits 144×248 pixels and shows as 72×124.
// A null image gives a null pixmap, which clears the label.
QPixmap Fitted(const QImage& image, QSize shown, qreal ratio) {
  if (image.isNull()) return QPixmap();
  QPixmap picture = QPixmap::fromImage(image.scaled(shown * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  picture.setDevicePixelRatio(ratio);
  return picture;
}

// Deck-supplied strings pass through here before they enter the rich-text details label, so markup
// in a deck's metadata is shown as plain text.
QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// "１" … "５", as the menu bar writes the sets' numbers.
QString WideDigit(int digit) { return QString(QChar(0xFF10 + digit)); }

}  // namespace

// Builds the list on the left, the previews and details on the right, and the buttons below. The
// final reload fills the list and sets its current row, and showChoice runs through
// currentRowChanged.
DeckChooserWindow::DeckChooserWindow(AppContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setWindowTitle(tr("デッキを選ぶ"));
  // Closing deletes the dialog, and the destructor then waits for pending jobs.
  setAttribute(Qt::WA_DeleteOnClose);

  list_ = new QListWidget(this);
  list_->setAccessibleName(tr("デッキ"));
  list_->setMinimumWidth(220);

  back_ = new QLabel(this);
  back_->setFixedSize(kPreviewBack);
  back_->setAlignment(Qt::AlignCenter);
  back_->setAccessibleName(tr("裏面"));
  auto* pictures = new QHBoxLayout;
  pictures->addWidget(back_);
  // There is one label per preview card, so faces_ has the same length as kPreviewCards.
  // showChoice indexes kPreviewCards by the faces_ index.
  for (size_t i = 0; i < std::size(kPreviewCards); ++i) {
    auto* face = new QLabel(this);
    face->setFixedSize(kPreviewCard);
    face->setAlignment(Qt::AlignCenter);
    faces_.append(face);
    pictures->addWidget(face);
  }
  pictures->addStretch(1);

  details_ = new QLabel(this);
  details_->setTextFormat(Qt::RichText);
  details_->setWordWrap(true);
  details_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // Lets the user select and copy the shown id and folder.
  details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  details_->setMinimumWidth(420);
  skipped_ = new QLabel(this);
  skipped_->setWordWrap(true);
  skipped_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* right = new QVBoxLayout;
  right->addLayout(pictures);
  right->addWidget(details_, 1);
  right->addWidget(skipped_);

  auto* top = new QHBoxLayout;
  top->addWidget(list_);
  top->addLayout(right, 1);

  use_ = new QPushButton(tr("このデッキを使う"), this);
  use_->setDefault(true);
  auto* addZip = new QPushButton(tr("デッキを追加（ZIP）…"), this);
  auto* addFolder = new QPushButton(tr("デッキを追加（フォルダー）…"), this);
  export_ = new QPushButton(tr("デッキとして書き出す…"), this);
  auto* close = new QPushButton(tr("閉じる"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(addZip);
  buttons->addWidget(addFolder);
  buttons->addWidget(export_);
  buttons->addStretch(1);
  buttons->addWidget(use_);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(buttons);

  // The row number is ignored; showChoice reads the current item again.
  connect(list_, &QListWidget::currentRowChanged, this, &DeckChooserWindow::showChoice);
  // Activating a row and pressing the use button do the same thing.
  connect(list_, &QListWidget::itemActivated, this, &DeckChooserWindow::useChoice);
  connect(use_, &QPushButton::clicked, this, &DeckChooserWindow::useChoice);
  connect(addZip, &QPushButton::clicked, this, &DeckChooserWindow::addZip);
  connect(addFolder, &QPushButton::clicked, this, &DeckChooserWindow::addFolder);
  connect(export_, &QPushButton::clicked, this, &DeckChooserWindow::exportChoice);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  reload();
}

// Waiting here keeps a worker from running while the members are destroyed. The queued result
// calls can still arrive afterwards, which is why they check their QPointers.
DeckChooserWindow::~DeckChooserWindow() { work_.waitForDone(); }

// The library is rescanned on every call. The row is chosen first by selectId, then by the id of
// the deck in use, then by the image-set row. For example, a match at library index 3 selects row
// 5 + 3 = 8.
void DeckChooserWindow::reload(const QString& selectId) {
  // The shipped decks are the classic sets drawn sharp; they are offered as those sets.
  library_ = ScanDeckLibrary(DeckSearchRoots({}));
  const OpenDeck* current = context_.decks.chosen();
  const QString wanted = !selectId.isEmpty() ? selectId : (current != nullptr ? current->id : QString());
  list_->clear();
  int selectRow = context_.state.ImageSetIndex;
  for (int set = 0; set < kClassicSets; ++set) {
    auto* item = new QListWidgetItem(tr("デッキ%1（画像セット）").arg(WideDigit(set + 1)), list_);
    item->setData(kEntryRole, kClassicBase + set);
  }
  for (int i = 0; i < library_.decks.size(); ++i) {
    const OpenDeck& deck = library_.decks[i];
    auto* item = new QListWidgetItem(deck.name, list_);
    item->setData(kEntryRole, i);
    item->setToolTip(QDir::toNativeSeparators(deck.folder));
    // count() - 1 is the row just appended.
    if (!wanted.isEmpty() && deck.id == wanted) selectRow = list_->count() - 1;
  }
  // Decks that fail to read get no row; their errors are listed under the details instead.
  skipped_->setText(library_.errors.isEmpty()
                        ? QString()
                        : tr("読めなかったデッキ（使えません）:\n%1").arg(library_.errors.join(QLatin1Char('\n'))));
  list_->setCurrentRow(selectRow);
}

// Points into library_.decks, so the pointer is only valid until the next reload replaces
// library_.
const OpenDeck* DeckChooserWindow::chosenDeck() const {
  const QListWidgetItem* item = list_->currentItem();
  if (item == nullptr) return nullptr;
  const int entry = item->data(kEntryRole).toInt();
  return entry >= 0 && entry < library_.decks.size() ? &library_.decks[entry] : nullptr;
}

// Gives -1 when there is no current item or the row is a deck. Deck index 0 minus -100 is 100,
// which is out of range.
int DeckChooserWindow::chosenClassicSet() const {
  const QListWidgetItem* item = list_->currentItem();
  if (item == nullptr) return -1;
  const int set = item->data(kEntryRole).toInt() - kClassicBase;
  return set >= 0 && set < kClassicSets ? set : -1;
}

void DeckChooserWindow::showChoice() {
  const qreal ratio = devicePixelRatioF();
  const OpenDeck* deck = chosenDeck();
  const int set = chosenClassicSet();
  // Looks up the card's 'P' stem in the first folder named for the set and loads it from the
  // picture sources in order. A miss gives a null pixmap, which leaves the label blank.
  const auto classicPicture = [&](int card, QSize shown) {
    const QString stem = TarotPictureStem(ImageSetFolderNames(set)[0], QLatin1Char('P'), card);
    const QPixmap picture = LoadPictureInOrder(context_.pictures, context_.appDir, stem, QPixmap());
    return Fitted(picture.toImage(), shown, ratio);
  };
  if (deck != nullptr) {
    // Deck pictures are decoded at physical pixel size and then fitted, so they stay sharp on
    // scaled displays.
    back_->setPixmap(Fitted(DecodeDeckBack(*deck, kPreviewBack * ratio), kPreviewBack, ratio));
  } else if (set >= 0) {
    // For a classic set, the back preview shows the set's picture for card number 79.
    back_->setPixmap(classicPicture(79, kPreviewBack));
  }
  for (int i = 0; i < faces_.size(); ++i) {
    const int card = kPreviewCards[i];
    QPixmap face = deck != nullptr ? Fitted(DecodeDeckFace(*deck, card, kPreviewCard * ratio), kPreviewCard, ratio)
                                   : (set >= 0 ? classicPicture(card, kPreviewCard) : QPixmap());
    faces_[i]->setPixmap(face);
    // Names come from the program's card texts of kind 0 whatever the deck. Alt text is looked up
    // in Japanese first, then English.
    const QString name = CardTexts(context_.cards, 0, card).Name;
    faces_[i]->setAccessibleName(name);
    faces_[i]->setAccessibleDescription(
        deck != nullptr ? deck->cardAltText(card, {QStringLiteral("ja"), QStringLiteral("en")}) : QString());
  }

  QString text;
  if (deck != nullptr) {
    text += QStringLiteral("<b>%1</b> %2<br>").arg(Escaped(deck->name), Escaped(deck->version));
    if (!deck->author.isEmpty()) text += tr("作者: %1").arg(Escaped(deck->author)) + QStringLiteral("<br>");
    text += tr("ライセンス: %1").arg(Escaped(deck->license.isEmpty() ? tr("（記載なし）") : deck->license)) +
            QStringLiteral("<br>");
    if (!deck->attribution.isEmpty())
      text += tr("クレジット: %1").arg(Escaped(deck->attribution)) + QStringLiteral("<br>");
    if (!deck->description.isEmpty()) text += QStringLiteral("<p>%1</p>").arg(Escaped(deck->description));
    // Missing cards are listed by name and drawn from the image set in use. Its number is shown as
    // ImageSetIndex + 1.
    const QList<int> missing = deck->missingCards();
    if (missing.isEmpty()) {
      text += QStringLiteral("<p>") + tr("78枚すべての絵があります。") + QStringLiteral("</p>");
    } else {
      QStringList names;
      for (const int card : missing) names.append(CardTexts(context_.cards, 0, card).Name);
      //: Separates the names of a list.
      const QString separator = tr("、");
      text += QStringLiteral("<p>") +
              tr("このデッキにない %1枚は、デッキ%2 の絵で表示します: %3")
                  .arg(missing.size())
                  .arg(WideDigit(context_.state.ImageSetIndex + 1))
                  .arg(Escaped(names.join(separator))) +
              QStringLiteral("</p>");
    }
    if (deck->backFile.isEmpty())
      text += QStringLiteral("<p>") + tr("裏面の絵がないため、画像セットの裏面を使います。") + QStringLiteral("</p>");
    text += QStringLiteral("<small>%1<br>%2</small>")
                .arg(Escaped(deck->id), Escaped(QDir::toNativeSeparators(deck->folder)));
  } else if (set >= 0) {
    text += QStringLiteral("<b>%1</b><br>").arg(tr("デッキ%1（画像セット）").arg(WideDigit(set + 1)));
    text += tr("プログラムに付属する画像セットです。カード設定で絵を差し替えられます。");
  }
  details_->setText(text);
  // Both actions need a deck or classic row; neither makes sense with no current row.
  export_->setEnabled(deck != nullptr || set >= 0);
  use_->setEnabled(deck != nullptr || set >= 0);
}

// A deck takes precedence over a classic set. Either callback may be empty, in which case nothing
// happens.
void DeckChooserWindow::useChoice() {
  if (const OpenDeck* deck = chosenDeck()) {
    if (useDeck) useDeck(*deck);
  } else if (const int set = chosenClassicSet(); set >= 0) {
    if (useClassicSet) useClassicSet(set);
  }
}

void DeckChooserWindow::addZip() {
  const QString path = QFileDialog::getOpenFileName(this, tr("デッキを追加（ZIP）"), QDir::homePath(),
                                                    tr("ZIP ファイル (*.zip);;すべてのファイル (*)"));
  // A cancelled file dialog returns an empty path, and nothing is added.
  if (!path.isEmpty()) addFrom(path);
}

void DeckChooserWindow::addFolder() {
  const QString path = QFileDialog::getExistingDirectory(this, tr("デッキを追加（フォルダー）"), QDir::homePath());
  if (!path.isEmpty()) addFrom(path);
}

// A folder counts as loose scans when it has no deck.toml at its top and is not a wrapper whose
// only subfolder holds one. For example, X containing only X/mydeck/deck.toml is installed, but a
// folder with two subfolders opens the loose-scans page. When that page reports an install, reload
// selects the new id.
void DeckChooserWindow::addFrom(const QString& path) {
  const QFileInfo info(path);
  if (const auto refused = RefuseSpecialPath(path, info.isDir() ? ChosenPathUse::Folder : ChosenPathUse::ReadFile)) {
    context_.messages.inform(*refused);
    return;
  }
  // Short-circuiting means the lambda runs only for folders without a top-level deck.toml.
  // subfolders[0] is read only when exactly one subfolder exists.
  const bool looseScans = info.isDir() && !QFileInfo::exists(QDir(path).filePath(QStringLiteral("deck.toml"))) && [&] {
    const QStringList subfolders = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return subfolders.size() != 1 ||
           !QFileInfo::exists(QDir(path).filePath(subfolders[0] + QStringLiteral("/deck.toml")));
  }();
  if (looseScans) {
    auto* page = new LooseScansWindow(context_, path, this);
    connect(page, &LooseScansWindow::installed, this, [this](const QString& id) { reload(id); });
    page->open();
    return;
  }

  startInstall(path, false);
}

void DeckChooserWindow::startInstall(const QString& source, bool replace) {
  // Unpacking a large deck takes a while: it runs beside the window, which shows that it works.
  auto* progress = new QProgressDialog(tr("デッキを取り込んでいます…"), QString(), 0, 0, this);
  progress->setWindowModality(Qt::WindowModal);
  progress->setMinimumDuration(300);
  progress->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<DeckChooserWindow> self(this);
  QPointer<QProgressDialog> shown(progress);
  const QString root = UserDeckRoot();
  // Everything is captured by value, and root is resolved on the GUI thread. The result is held in
  // a shared_ptr so the posted lambda can copy it. qApp with a queued connection runs the reply on
  // the application thread.
  work_.start([self, shown, source, root, replace] {
    auto result = std::make_shared<DeckInstallResult>(InstallDeck(source, root, replace));
    QMetaObject::invokeMethod(
        qApp,
        [self, shown, source, result] {
          if (shown) shown->close();
          if (self) self->installFinished(source, *result);
        },
        Qt::QueuedConnection);
  });
}

// Installed shows a message and selects the new deck. AlreadyInstalled asks first, defaulting to
// no; a yes starts the install again with replace set, and that run also ends here. Refused and
// Failed show the reason.
void DeckChooserWindow::installFinished(const QString& source, const DeckInstallResult& result) {
  switch (result.status) {
    case DeckInstallStatus::Installed:
      context_.messages.inform(tr("デッキ「%1」を取り込みました。").arg(result.deckName));
      reload(result.deckId);
      break;
    case DeckInstallStatus::AlreadyInstalled:
      if (context_.messages.confirm(tr("ID「%1」のデッキ「%2」はすでにあります。\n取り込むデッキで置き換えますか？")
                                        .arg(result.deckId, result.deckName),
                                    false)) {
        startInstall(source, true);
      }
      break;
    case DeckInstallStatus::Refused:
    case DeckInstallStatus::Failed:
      context_.messages.inform(tr("デッキを取り込めませんでした。\n%1").arg(result.message));
      break;
  }
}

// The export goes into parent/id and refuses if that path already exists, so nothing is ever
// written into an existing folder. A classic set N gets the id quillory-export-set-N, where N is
// set + 1.
void DeckChooserWindow::exportChoice() {
  const OpenDeck* deck = chosenDeck();
  const int set = chosenClassicSet();
  if (deck == nullptr && set < 0) return;
  const QString parent =
      QFileDialog::getExistingDirectory(this, tr("デッキとして書き出す先のフォルダー"), QDir::homePath());
  if (parent.isEmpty()) return;
  if (const auto refused = RefuseSpecialPath(parent, ChosenPathUse::Folder)) {
    context_.messages.inform(*refused);
    return;
  }

  ExportedDeckInfo info;
  info.id = deck != nullptr ? deck->id : QStringLiteral("quillory-export-set-%1").arg(set + 1);
  info.name = deck != nullptr ? deck->name : tr("Quillory デッキ%1").arg(WideDigit(set + 1));
  info.author = deck != nullptr ? deck->author : QString();
  info.license = deck != nullptr ? deck->license : QString();
  info.attribution = deck != nullptr ? deck->attribution : QStringLiteral("Quillory");
  info.description = deck != nullptr ? deck->description : QString();
  // Card names and common texts go into slots card - 1, so cards 1 to 78 fill slots 0 to 77.
  for (int card = 1; card <= 78; ++card) {
    const CardMeaning& texts = CardTexts(context_.cards, 0, card);
    info.names[size_t(card - 1)] = texts.Name;
    info.commonTexts[size_t(card - 1)] = texts.Common;
  }
  const QString folder = QDir(parent).filePath(info.id);
  if (QFileInfo::exists(folder)) {
    context_.messages.inform(tr("「%1」がすでにあるため、書き出せません。別のフォルダーを選んでください。")
                                 .arg(QDir::toNativeSeparators(folder)));
    return;
  }

  auto* progress = new QProgressDialog(tr("デッキを書き出しています…"), QString(), 0, 0, this);
  progress->setWindowModality(Qt::WindowModal);
  progress->setMinimumDuration(300);
  progress->setAttribute(Qt::WA_DeleteOnClose);
  QPointer<DeckChooserWindow> self(this);
  QPointer<QProgressDialog> shown(progress);
  // Copying the deck lets the worker read its own copy rather than library_, which reload replaces
  // on the GUI thread.
  const std::shared_ptr<const OpenDeck> source = deck != nullptr ? std::make_shared<const OpenDeck>(*deck) : nullptr;
  const QString dataFolder = context_.appDir.root();
  work_.start([self, shown, source, set, info, folder, dataFolder] {
    auto result = std::make_shared<ImageSetExportResult>(source != nullptr
                                                             ? ExportOpenDeck(*source, info, folder)
                                                             : ExportClassicImageSet(dataFolder, set, info, folder));
    QMetaObject::invokeMethod(
        qApp,
        [self, shown, folder, result] {
          if (shown) shown->close();
          if (!self) return;
          // There are three outcomes: an error message, success with every card present, or
          // success with a count of cards left out because they had no picture.
          if (!result->ok()) {
            self->context_.messages.inform(tr("デッキとして書き出せませんでした。\n%1").arg(result->error));
          } else if (result->missingCards.isEmpty()) {
            self->context_.messages.inform(
                tr("デッキとして書き出しました。\n%1").arg(QDir::toNativeSeparators(folder)));
          } else {
            self->context_.messages.inform(tr("デッキとして書き出しました（絵のないカード %1枚は入っていません）。\n%2")
                                               .arg(result->missingCards.size())
                                               .arg(QDir::toNativeSeparators(folder)));
          }
        },
        Qt::QueuedConnection);
  });
  progress->show();
}

}  // namespace quillory
