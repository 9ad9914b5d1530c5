#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace quillory {
namespace {

// A signal handler reaches nothing but what is static: the two ends of a socket pair, the handler
// writing a byte into one and the event loop reading it from the other.
int gSignalFds[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gSignalFds[0], &byte, 1);
}

}  // namespace

void CatchTerminationSignals() {
  if (gSignalFds[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gSignalFds) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void QuitOnTerminationSignals(QObject& scope, std::function<void()> noted) {
  if (gSignalFds[1] < 0) return;
  auto* notifier = new QSocketNotifier(gSignalFds[1], QSocketNotifier::Read, &scope);
  QObject::connect(notifier, &QSocketNotifier::activated, &scope, [noted = std::move(noted)] {
    char buffer[16];
    while (::read(gSignalFds[1], buffer, sizeof buffer) > 0) {
    }
    if (noted) noted();
    QCoreApplication::quit();
  });
}

}  // namespace quillory
