#include "platform/text_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <csignal>

#include "platform/cp932.h"

namespace quillory {
namespace {

FileProblem Problem(FileFault fault, int error) { return {fault, error}; }

// What the kind of an existing entry means for a data file.
FileProblem ProblemOfKind(mode_t mode) {
  if (S_ISDIR(mode)) return Problem(FileFault::Folder, EISDIR);
  if (S_ISLNK(mode)) return Problem(FileFault::SymbolicLink, ELOOP);
  if (!S_ISREG(mode)) return Problem(FileFault::NotRegular, ENXIO);
  return {};
}

FileProblem ProblemOfErrno(int error) {
  // A path through something that is not a folder leads nowhere, as a missing file does.
  if (error == ENOENT || error == ENOTDIR) return Problem(FileFault::Missing, error);
  if (error == EISDIR) return Problem(FileFault::Folder, error);
  if (error == ENXIO) return Problem(FileFault::NotRegular, error);
  return Problem(FileFault::System, error);
}

bool ReadAll(int fd, qint64 maxBytes, QByteArray& bytes, FileProblem& problem) {
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      problem = Problem(FileFault::System, errno);
      return false;
    }
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() + got > maxBytes) {
      problem = Problem(FileFault::TooLarge, EFBIG);
      return false;
    }
    bytes.append(buffer, got);
  }
}

QString ShownName(const QString& path) {
  return QStringLiteral("[ ") + QDir::toNativeSeparators(path) + QStringLiteral(" ] ");
}

}  // namespace

FileBytes ReadRegularFile(const QString& path, qint64 maxBytes, LinkPolicy links) {
  FileBytes result;
  const QByteArray name = QFile::encodeName(path);
  // Looked at before it is opened: opening some devices alone has effects.
  struct stat info {};
  const int looked = links == LinkPolicy::Follow ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
  if (looked != 0) {
    result.problem = ProblemOfErrno(errno);
    return result;
  }
  if ((result.problem = ProblemOfKind(info.st_mode))) return result;

  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == LinkPolicy::Refuse ? O_NOFOLLOW : 0);
  const int fd = ::open(name.constData(), flags);
  if (fd < 0) {
    result.problem =
        errno == ELOOP && links == LinkPolicy::Refuse ? Problem(FileFault::SymbolicLink, ELOOP) : ProblemOfErrno(errno);
    return result;
  }
  // Checked again on what was opened, in case the entry was swapped in between.
  if (::fstat(fd, &info) != 0) {
    result.problem = Problem(FileFault::System, errno);
  } else if (!(result.problem = ProblemOfKind(info.st_mode))) {
    if (info.st_size > maxBytes) {
      result.problem = Problem(FileFault::TooLarge, EFBIG);
    } else {
      result.bytes.reserve(static_cast<qsizetype>(info.st_size));
      if (!ReadAll(fd, maxBytes, result.bytes, result.problem)) result.bytes.clear();
    }
  }
  ::close(fd);
  return result;
}

QString FileProblemReason(const FileProblem& problem) {
  switch (problem.fault) {
    case FileFault::None: return {};
    case FileFault::Missing: return QCoreApplication::translate("TextFiles", "が見つかりません。");
    case FileFault::Folder:
      return QCoreApplication::translate("TextFiles", "はフォルダで、データファイルではありません。");
    case FileFault::NotRegular:
      return QCoreApplication::translate("TextFiles", "はパイプやデバイスで、データファイルではありません。");
    case FileFault::SymbolicLink: return QCoreApplication::translate("TextFiles", "はシンボリックリンクです。");
    case FileFault::TooLarge:
      return QCoreApplication::translate("TextFiles", "は大きすぎて、データファイルではありません。");
    case FileFault::ReadOnly:
      return QCoreApplication::translate("TextFiles", "は読取り専用です。書き換えるには書込みを許可してください。");
    case FileFault::System: break;
  }
  switch (problem.error) {
    case EACCES:
    case EPERM: return QCoreApplication::translate("TextFiles", "へのアクセスが許可されていません。");
    case ENOENT: return QCoreApplication::translate("TextFiles", "を置くフォルダがありません。");
    case ENOTDIR: return QCoreApplication::translate("TextFiles", "を置く場所がフォルダではありません。");
    case ENOSPC:
    case EDQUOT: return QCoreApplication::translate("TextFiles", "を書き込む空きがディスクにありません。");
    case EFBIG: return QCoreApplication::translate("TextFiles", "はファイルの大きさの上限を超えます。");
    case EROFS: return QCoreApplication::translate("TextFiles", "は読取り専用のディスクにあります。");
    case ELOOP: return QCoreApplication::translate("TextFiles", "のシンボリックリンクが循環しています。");
    case EIO: return QCoreApplication::translate("TextFiles", "を読み書きする途中で装置のエラーが起きました。");
    default: return QCoreApplication::translate("TextFiles", "を読み書きできませんでした。");
  }
}

TextFileRead ReadTextFileReported(const QString& path) {
  const FileBytes read = ReadRegularFile(path, kMaxTextFileBytes);
  if (read.problem.fault == FileFault::Missing) return {};
  if (read.problem) {
    QString message = QCoreApplication::translate("TextFiles", "ファイル読込みエラー\r\n") + ShownName(path) +
                      FileProblemReason(read.problem);
    if (read.problem.fault == FileFault::System)
      message += QStringLiteral("\r\nERROR CODE = ") + QString::number(read.problem.error);
    return {{}, message};
  }
  // Without its converter a file is unreadable rather than a page of replacement characters.
  return {TryDecodeCp932(read.bytes).value_or(QString()), {}};
}

QString ReadTextFile(const QString& path) { return ReadTextFileReported(path).text; }

bool FileExists(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return regular;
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

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The rename reaches the disk only with the folder's entry; a failure here loses nothing that
// was there before, so it is not reported.
void SyncFolderOf(const QByteArray& target) {
  const int fd = ::open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a chain of symbolic links ends at (which need not exist yet), so that the link itself is
// kept and its file is the one replaced.
QByteArray FollowLinks(const QByteArray& path, FileProblem& problem) {
  QByteArray current = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (::lstat(current.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(current.constData(), target, sizeof target);
    if (length < 0 || static_cast<size_t>(length) == sizeof target) {
      problem = Problem(FileFault::System, length < 0 ? errno : ENAMETOOLONG);
      return current;
    }
    const QByteArray next(target, length);
    current = next.startsWith('/') ? next : FolderOf(current) + '/' + next;
  }
  problem = Problem(FileFault::System, ELOOP);
  return current;
}

}  // namespace

FileProblem ReplaceFile(const QString& path, const QByteArray& bytes) {
  FileProblem problem;
  const QByteArray target = FollowLinks(QFile::encodeName(path), problem);
  if (problem) return problem;

  struct stat existing {};
  const bool exists = ::lstat(target.constData(), &existing) == 0;
  if (!exists && errno != ENOENT) return Problem(FileFault::System, errno);
  if (exists && (problem = ProblemOfKind(existing.st_mode))) return problem;
  // The owner's write bit, not access(): a program run by root could otherwise replace anything.
  if (exists && (existing.st_mode & S_IWUSR) == 0) return Problem(FileFault::ReadOnly, EACCES);

  // A size limit would otherwise kill the process with SIGXFSZ instead of failing the write.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &previous);

  int error = 0;
  QByteArray tempName;
  const int fd = CreateTemporaryBeside(target, tempName);
  if (fd < 0) {
    error = errno;
  } else {
    if (!WriteAll(fd, bytes.constData(), static_cast<size_t>(bytes.size()))) error = errno;
    // A replaced file keeps the permissions it had.
    if (error == 0 && exists && ::fchmod(fd, existing.st_mode & 07777) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(tempName.constData(), target.constData()) != 0) error = errno;
    if (error != 0) ::unlink(tempName.constData());
    if (error == 0) SyncFolderOf(target);
  }

  sigaction(SIGXFSZ, &previous, nullptr);
  return error == 0 ? FileProblem{} : Problem(FileFault::System, error);
}

int ReplaceFileContents(const QString& path, const QByteArray& bytes) { return ReplaceFile(path, bytes).error; }

FileReport WriteTextFile(const QString& text, const QString& path) {
  const std::optional<QByteArray> bytes = TryEncodeCp932(text);
  const FileProblem problem = bytes ? ReplaceFile(path, *bytes) : Problem(FileFault::System, errno != 0 ? errno : EIO);
  if (!problem) return {true, {}};
  return {false, WriteFailureMessage(path, problem)};
}

QString WriteFailureMessage(const QString& path, const FileProblem& problem) {
  return QCoreApplication::translate("TextFiles", "ファイル書込みエラー\r\nERROR CODE = ") +
         QString::number(problem.error) + QStringLiteral("\r\n") + ShownName(path) + FileProblemReason(problem);
}

void SyncFolderOf(const QString& file) { SyncFolderOf(QFile::encodeName(file)); }

bool IsReadableMediaFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.size() > 0 && info.size() <= kMaxMediaFileBytes;
}

}  // namespace quillory
