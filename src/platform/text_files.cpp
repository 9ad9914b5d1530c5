#include "platform/text_files.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp932.h"

namespace quillory {

QString ReadTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  if (file.size() > kMaxTextFileBytes) return {};
  // Without its converter a file is unreadable rather than a page of replacement characters.
  return TryDecodeCp932(file.readAll()).value_or(QString());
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

// Creates a new file beside target; the kernel applies the umask to 0666 as for any new file.
int CreateTemporaryBeside(const QByteArray& target, QByteArray& tempName) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempName = target + kTemporarySuffix + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The rename reaches the disk only with the folder's entry; a failure here loses nothing that
// was there before, so it is not reported.
void SyncFolderOf(const QByteArray& target) {
  const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

int ReplaceFileContents(const QString& path, const QByteArray& bytes) {
  const QByteArray target = QFile::encodeName(path);

  // A size limit would otherwise kill the process with SIGXFSZ instead of failing the write.
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &previous);

  int error = 0;
  QByteArray tempName;
  const int fd = CreateTemporaryBeside(target, tempName);
  if (fd < 0) {
    error = errno;
  } else {
    struct stat existing {};
    if (!WriteAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()))) error = errno;
    // A replaced file keeps the permissions it had.
    if (error == 0 && ::stat(target.constData(), &existing) == 0 && ::fchmod(fd, existing.st_mode & 07777) != 0) {
      error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(tempName.constData(), target.constData()) != 0) error = errno;
    if (error != 0) ::unlink(tempName.constData());
    if (error == 0) SyncFolderOf(target);
  }

  sigaction(SIGXFSZ, &previous, nullptr);
  return error;
}

FileReport WriteTextFile(const QString& text, const QString& path) {
  const std::optional<QByteArray> bytes = TryEncodeCp932(text);
  const int error = bytes ? ReplaceFileContents(path, *bytes) : (errno != 0 ? errno : EIO);
  if (error == 0) return {true, {}};
  return {false, QStringLiteral("ファイル書込みエラー\r\nERROR CODE = ") + QString::number(error)};
}

}  // namespace quillory
