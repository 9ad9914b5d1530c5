/*
 * Keeps one replaceable link opener in a function-local static, the desktop services handler by
 * default. OpenExternalLink calls whichever opener is installed, and replacing one hands back the
 * previous opener.
 */
#include "platform/external_links.h"

#include <QDesktopServices>

#include <utility>

namespace quillory {
namespace {

ExternalLinkOpener& Opener() {
  static ExternalLinkOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}

}  // namespace

bool OpenExternalLink(const QUrl& url) { return Opener()(url); }

ExternalLinkOpener ReplaceExternalLinkOpener(ExternalLinkOpener opener) {
  return std::exchange(Opener(), std::move(opener));
}

}  // namespace quillory
