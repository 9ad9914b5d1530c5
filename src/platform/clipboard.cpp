/*
 * Thin wrappers over the application clipboard for text and pictures. When there is no clipboard
 * object, each reader returns an empty value and each writer does nothing.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillory {

QString ClipboardText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->text() : QString();
}

void SetClipboardText(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

QImage ClipboardImage() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->image() : QImage();
}

void SetClipboardImage(const QImage& image) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  clipboard->clear();
  clipboard->setImage(image);
}

}  // namespace quillory
