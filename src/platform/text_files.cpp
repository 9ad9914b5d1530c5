#include "platform/text_files.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp932.h"
#include "platform/message_boxes.h"

namespace quillory {

QString ReadTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  if (file.size() > kMaxTextFileBytes) return {};
  return DecodeCp932(file.readAll());
}

bool FileExists(const QString& path) {
  if (QFileInfo(path).isDir()) return false;
  QFile file(path);
  return file.open(QIODevice::ReadOnly);
}

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

int ReplaceFileContents(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);
  QByteArray tempName = target + ".XXXXXX";

  // A size limit would otherwise kill the process with SIGXFSZ instead of failing the write.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &previous);

  int error = 0;
  const int fd = ::mkstemp(tempName.data());
  if (fd < 0) {
    error = errno;
  } else {
    struct stat existing {};
    const mode_t mode = ::stat(target.constData(), &existing) == 0
                            ? (existing.st_mode & 07777)
                            : static_cast<mode_t>(0666 & ~[] {
                                const mode_t mask = ::umask(0);
                                ::umask(mask);
                                return mask;
                              }());
    if (!WriteAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()))) error = errno;
    if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(tempName.constData(), target.constData()) != 0) error = errno;
    if (error != 0) ::unlink(tempName.constData());
  }

  sigaction(SIGXFSZ, &previous, nullptr);
  return error;
}

bool WriteTextFile(const QString& text, const QString& path, MessageBoxes& messages) {
  const int error = ReplaceFileContents(path, EncodeCp932(text));
  if (error == 0) return true;
  messages.inform(QStringLiteral("ファイル書込みエラー\r\nERROR CODE = ") + QString::number(error));
  return false;
}

}  // namespace quillory
