#pragma once

#include <QUrl>

#include <functional>

namespace quillory {

// Opens a web or mail link in the user's own browser or mail program; false when none took it.
bool OpenExternalLink(const QUrl& url);

// Who opens external links; the desktop's handler unless replaced. Returns the one replaced, so a
// test can watch the links without starting a browser and put it back afterwards.
using ExternalLinkOpener = std::function<bool(const QUrl&)>;
ExternalLinkOpener ReplaceExternalLinkOpener(ExternalLinkOpener opener);

}  // namespace quillory
