// The transfer socket under load and attack. Fifty sending processes at once send twenty messages
// each: well-formed ones of random sizes, ones that announce more than 160,000 bytes, ones cut
// short, ones that send half a header and stall past the receiver's time-out, and garbage. The list
// must then hold exactly the records of the well-formed messages, none twice, up to 1000; the cache
// file must equal the list; a new sender must still be answered within a second; and memory must
// not have grown past what a full list explains. Then a new sender must be answered within a
// second while more idle connections are held than the receiver keeps, and a message that trickles
// in byte by byte is answered when it is whole within the time allowed for a message.
//
// The senders are forked from this test and use plain POSIX sockets: everything they send is built
// before the fork, so the children call nothing but system calls.

#include <grp.h>
#include <malloc.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "base/fixed_text.h"
#include "base/memory_profile.h"
#include "formats/qso_cache.h"
#include "formats/qso_transfer.h"
#include "formats/transfer_framing.h"
#include "formats/transfer_limits.h"
#include "qso/transfer_receiver.h"
#include "qso/transfer_socket.h"
#include "support/numbered.h"
#include "support/transfer_record.h"

using namespace carteo;

namespace {

constexpr int kStallMs = 500;     // the receiver's time-out for a sender that stops sending
constexpr int kMessageMs = 3000;  // and for a message that is not whole after its first byte

enum class Kind {
  kWellFormed,  // answered; its whole records reach the list
  kTooLong,     // announces more than 160,000 bytes: dropped unanswered
  kCutShort,    // the sender closes before the announced bytes are there
  kStall,       // half a header, then silence: dropped unanswered, the rest comes too late
  kGarbage,     // random bytes that never start a QSO message
  kTimed,       // well-formed, sent after `holdMs`, and must be answered within a second
  kHold,        // half a header, then holds the connection open for `holdMs`
  kTrickle,     // well-formed, one byte at a time, `holdMs` apart: answered
  kCrawl,       // one byte at a time, slower than a message may take: dropped unanswered
};

struct Message {
  Kind kind = Kind::kWellFormed;
  std::string bytes;
  std::size_t cut = 0;  // bytes sent before stalling or closing
  int holdMs = 0;
};

using Plan = std::vector<Message>;

void SleepMs(int ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&t, &t) != 0) {
  }
}

long NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

bool SendAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t k = send(fd, p, n, MSG_NOSIGNAL);
    if (k <= 0) return false;
    p += k;
    n -= static_cast<std::size_t>(k);
  }
  return true;
}

// What the receiver sent back before it closed the connection or `timeoutMs` passed: the number of
// bytes read, or -1 when the connection was neither answered nor closed in time.
int AnswerBytes(int fd, int timeoutMs, char* answer) {
  int got = 0;
  const long end = NowMs() + timeoutMs;
  while (got < 4) {
    pollfd p{fd, POLLIN, 0};
    const long left = end - NowMs();
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return -1;
    const ssize_t k = recv(fd, answer + got, static_cast<std::size_t>(4 - got), 0);
    if (k <= 0) return got;  // closed (or reset) by the receiver
    got += static_cast<int>(k);
  }
  return got;
}

// Runs in the child: true when the receiver behaved as `m` requires.
bool SendOne(const sockaddr_un& address, const Message& m) {
  if (m.kind == Kind::kTimed) SleepMs(m.holdMs);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const long start = NowMs();
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return false;
  }
  char answer[4] = {};
  const auto answeredZero = [fd, &answer] {
    return AnswerBytes(fd, 30000, answer) == 4 && answer[0] == 0 && answer[1] == 0 &&
           answer[2] == 0 && answer[3] == 0;
  };
  // Sends the message one byte at a time, `holdMs` apart; false once the receiver has closed.
  const auto trickle = [fd, &m] {
    for (std::size_t i = 0; i < m.bytes.size(); ++i) {
      if (i > 0) SleepMs(m.holdMs);
      if (!SendAll(fd, m.bytes.data() + i, 1)) return false;
    }
    return true;
  };
  bool ok = true;
  switch (m.kind) {
    case Kind::kWellFormed:
    case Kind::kTimed: {
      ok = SendAll(fd, m.bytes.data(), m.bytes.size()) && answeredZero();
      if (m.kind == Kind::kTimed) ok = ok && NowMs() - start < 1000;
      break;
    }
    case Kind::kTrickle:
      ok = trickle() && answeredZero();
      break;
    case Kind::kCrawl:
      trickle();
      ok = AnswerBytes(fd, 30000, answer) == 0;
      break;
    case Kind::kTooLong:
      // The rest may no longer be taken: the receiver may have closed already.
      SendAll(fd, m.bytes.data(), m.bytes.size());
      ok = AnswerBytes(fd, 30000, answer) == 0;
      break;
    case Kind::kCutShort:
    case Kind::kGarbage:
      SendAll(fd, m.bytes.data(), m.cut);
      break;
    case Kind::kStall:
      // Silent until the receiver closes the connection: a busy receiver reads late and so counts
      // the silence from later than it began, so any fixed pause here could end too soon.
      SendAll(fd, m.bytes.data(), m.cut);
      ok = AnswerBytes(fd, 30000, answer) == 0;
      SendAll(fd, m.bytes.data() + m.cut, m.bytes.size() - m.cut);
      break;
    case Kind::kHold:
      SendAll(fd, m.bytes.data(), m.cut);
      SleepMs(m.holdMs);
      break;
  }
  close(fd);
  return ok;
}

// Runs in the child: opens `idle` connections that send nothing and holds them while it sends `m`
// on one more; true when the receiver behaved as `m` requires.
bool SendPastIdle(const sockaddr_un& address, int idle, const Message& m) {
  std::vector<int> held;
  bool ok = true;
  for (int i = 0; i < idle && ok; ++i) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ok = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) held.push_back(fd);
  }
  ok = ok && SendOne(address, m);
  for (const int fd : held) close(fd);
  return ok;
}

// The sender that a call of Call() names; -1 for any other call.
int SenderOf(const std::string& call) {
  if (call.size() < 2 || call[0] != 'S' || call[1] < '0' || call[1] > '9') return -1;
  return std::atoi(call.c_str() + 1);
}

QByteArray Bytes(const std::string& s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::string Call(int sender, int message, int record) {
  return carteo::testing::Numbered("S", sender, "M", message, "R", record);
}

std::size_t ResidentBytes() {
  malloc_trim(0);
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').first().toULongLong() * 1024;
  }
  return 0;
}

}  // namespace

class TransferLoadTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir runtime_;
  QTemporaryDir work_;
  MemoryProfile profile_;
  std::unique_ptr<AppState> app_;
  std::unique_ptr<TransferReceiver> receiver_;
  sockaddr_un address_{};
  std::mt19937 random_{160000};
  // Per sender, the calls of its well-formed messages' whole records in sending order.
  std::map<int, std::vector<std::string>> sent_;

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  Message WellFormed(int sender, int message, int records) {
    std::string block;
    for (int r = 0; r < records; ++r) {
      block += test::TransferRecord(Call(sender, message, r));
      sent_[sender].push_back(Call(sender, message, r));
    }
    // Now and then a remainder of less than a record, which is not a record.
    if (Below(4) == 0) block.append(static_cast<std::size_t>(Below(160)), 'x');
    return {Kind::kWellFormed, EncodeTransferMessage(kQsoTransferId, block)};
  }

  Message Misbehaving(Kind kind, int sender, int message) {
    // Records that must never arrive, should the receiver take the message after all.
    std::string block;
    for (int r = 0; r < 1 + Below(3); ++r) {
      block += test::TransferRecord(carteo::testing::Numbered("BAD", sender, "M", message));
    }
    Message m{kind, EncodeTransferMessage(kQsoTransferId, block)};
    switch (kind) {
      case Kind::kTooLong: {
        const std::uint32_t announced =
            160001 + static_cast<std::uint32_t>(random_() % 4000000000u);
        for (int b = 0; b < 4; ++b)
          m.bytes[4 + b] = static_cast<char>((announced >> (8 * b)) & 0xFF);
        m.bytes.resize(8 + static_cast<std::size_t>(Below(70000)), 'z');
        break;
      }
      case Kind::kCutShort:
        m.cut = static_cast<std::size_t>(Below(static_cast<int>(m.bytes.size())));
        break;
      case Kind::kStall:
        m.cut = static_cast<std::size_t>(1 + Below(7));
        break;
      case Kind::kGarbage: {
        m.bytes.resize(static_cast<std::size_t>(1 + Below(400)));
        for (char& c : m.bytes) c = static_cast<char>(random_());
        m.bytes[0] = 'G';  // never the identifier 200 of a QSO message
        m.cut = m.bytes.size();
        break;
      }
      default:
        break;
    }
    return m;
  }

  // Forks one process per job and runs the receiver until they have all ended; returns their exit
  // statuses, -1 for one that did not end normally or in time.
  std::vector<int> RunChildren(const std::vector<std::function<int()>>& jobs) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::fflush(nullptr);
    std::map<pid_t, std::size_t> children;
    std::vector<int> statuses(jobs.size(), -1);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        // The receiver's sockets stay with the receiver: a copy held here would keep open a
        // connection that it closes.
        for (int fd = 3; fd < 1024; ++fd) close(fd);
        _exit(jobs[i]());
      }
      if (pid > 0) children.emplace(pid, i);
    }
    QElapsedTimer clock;
    clock.start();
    while (!children.empty() && clock.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      int status = 0;
      const pid_t pid = waitpid(-1, &status, WNOHANG);
      const auto it = pid > 0 ? children.find(pid) : children.end();
      if (it == children.end()) continue;
      statuses[it->second] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      children.erase(it);
    }
    for (const auto& [pid, i] : children) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    // Let the receiver finish what the last senders left.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    return statuses;
  }

  // Sends each plan from a process of its own, each message on a connection of its own; returns
  // the plans whose receiver did not behave, as "sender S, message M" (M -1: the sender did not
  // end in time).
  QStringList RunSenders(const std::vector<Plan>& plans) {
    std::vector<std::function<int()>> jobs;
    for (const Plan& plan : plans) {
      jobs.push_back([this, &plan] {
        for (std::size_t k = 0; k < plan.size(); ++k) {
          if (!SendOne(address_, plan[k])) return static_cast<int>(k) + 1;
        }
        return 0;
      });
    }
    const std::vector<int> statuses = RunChildren(jobs);
    QStringList failures;
    for (std::size_t i = 0; i < statuses.size(); ++i) {
      if (statuses[i] != 0)
        failures << QStringLiteral("sender %1, message %2").arg(i).arg(statuses[i]);
    }
    return failures;
  }

  std::vector<std::string> ListCalls() const {
    std::vector<std::string> calls;
    for (int i = 0; i < app_->qsos.Count(); ++i) calls.emplace_back(TextOf(app_->qsos.At(i)->call));
    return calls;
  }

  void CompareCacheWithList() {
    QFile cache(QString::fromLatin1(kCacheFileName));
    QVERIFY(cache.open(QIODevice::ReadOnly));
    QCOMPARE(cache.readAll(), Bytes(EncodeQsoCache(app_->qsos)));
  }

 private slots:
  void initTestCase() {
    QVERIFY(runtime_.isValid());
    QVERIFY(work_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    QVERIFY(QDir::setCurrent(work_.path()));
    app_ = std::make_unique<AppState>(profile_);
    app_->qsos.Reset();
    receiver_ = std::make_unique<TransferReceiver>(CopyDataHandler(*app_));
    receiver_->setStallTimeout(kStallMs);
    receiver_->setMessageTimeout(kMessageMs);
    QString error;
    QVERIFY2(receiver_->Listen(&error), qPrintable(error));
    const QByteArray path = QFile::encodeName(TransferServerName());
    QVERIFY(static_cast<std::size_t>(path.size()) < sizeof address_.sun_path);
    address_.sun_family = AF_UNIX;
    std::memcpy(address_.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  }

  void cleanupTestCase() { receiver_.reset(); }

  // The socket lies in the user's runtime folder, which is the user's alone; the socket file is
  // too.
  void theSocketAndItsFolderRefuseOtherUsers() {
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFileInfo socket(TransferServerName());
    QCOMPARE(socket.permissions() & others, QFile::Permissions());
    QCOMPARE(QFileInfo(socket.path()).permissions() & others, QFile::Permissions());
    // A runtime folder that was opened to others is not used: the socket is named in a private
    // folder instead (Qt falls back to one of its own making), or nowhere.
    const QByteArray folder = QFile::encodeName(socket.path());
    QCOMPARE(::chmod(folder.constData(), 0755), 0);
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("wrong permissions on runtime directory")));
    const QString name = TransferServerName();
    QCOMPARE(::chmod(folder.constData(), 0700), 0);
    if (!name.isEmpty()) {
      const QFileInfo chosen(QFileInfo(name).path());
      QVERIFY(chosen.absoluteFilePath() != socket.absolutePath());
      QCOMPARE(chosen.ownerId(), static_cast<uint>(geteuid()));
      QCOMPARE(chosen.permissions() & others, QFile::Permissions());
    }
    QCOMPARE(TransferServerName(), socket.absoluteFilePath());
  }

  // Another account can't send: the folder refuses it, and should its modes have been opened, the
  // receiver still turns away a peer that is not its own user. Needs root to be another user.
  void anotherUserCanNotSend() {
    if (geteuid() != 0) QSKIP("only root can act as another user here");
    enum { kRefused = 10, kDropped, kAnswered, kNoOtherUser };
    const std::string message = EncodeTransferMessage(kQsoTransferId, test::TransferRecord("EVE"));
    const auto asNobody = [this, &message] {
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
        return +kNoOtherUser;
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) != 0)
        return +kRefused;
      char answer[4];
      const bool sent = SendAll(fd, message.data(), message.size());
      return sent && AnswerBytes(fd, 10000, answer) > 0 ? +kAnswered : +kDropped;
    };
    const int before = app_->qsos.Count();
    std::vector<int> status = RunChildren({asNobody});
    if (status[0] == kNoOtherUser) QSKIP("root can't become nobody here");
    QCOMPARE(status[0], +kRefused);

    // Folder and socket open to everybody: the connection is made, and dropped unanswered.
    const QByteArray folder = QFile::encodeName(runtime_.path());
    const QByteArray socketPath = folder + "/" + kTransferSocketName;
    QCOMPARE(::chmod(folder.constData(), 0777), 0);
    QCOMPARE(::chmod(socketPath.constData(), 0777), 0);
    status = RunChildren({asNobody});
    QCOMPARE(::chmod(socketPath.constData(), 0600), 0);
    QCOMPARE(::chmod(folder.constData(), 0700), 0);
    QCOMPARE(status[0], +kDropped);
    QCOMPARE(app_->qsos.Count(), before);
  }

  void fiftySendersOfEveryKindLeaveExactlyTheWellFormedRecords() {
    const std::size_t residentBefore = ResidentBytes();
    std::vector<Plan> plans(50);
    int stalls = 0;
    for (int s = 0; s < 50; ++s) {
      for (int m = 0; m < 20; ++m) {
        const int pick = Below(20);
        if (pick < 10) {
          plans[s].push_back(WellFormed(s, m, Below(3)));
        } else {
          const Kind kind = pick < 12   ? Kind::kTooLong
                            : pick < 15 ? Kind::kCutShort
                            : pick < 17 ? Kind::kStall
                                        : Kind::kGarbage;
          stalls += kind == Kind::kStall;
          plans[s].push_back(Misbehaving(kind, s, m));
        }
      }
    }
    std::size_t total = 0;
    for (const auto& [s, calls] : sent_) total += calls.size();
    QVERIFY2(total < 1000 && stalls > 0, "the plan must fit the list and contain every kind");

    const QStringList failures = RunSenders(plans);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));

    // Exactly the well-formed records, none twice, each sender's in the order it sent them.
    const std::vector<std::string> calls = ListCalls();
    QCOMPARE(calls.size(), total);
    QCOMPARE(std::set<std::string>(calls.begin(), calls.end()).size(), total);
    std::map<int, std::vector<std::string>> bySender;
    for (const std::string& c : calls) bySender[SenderOf(c)].push_back(c);
    for (auto& [s, expected] : sent_) QCOMPARE(bySender[s], expected);
    CompareCacheWithList();
    QVERIFY(receiver_->droppedCount() >= stalls);

    // Then more than the list can hold: it fills to exactly 1000, and what each sender got in is
    // the start of what it sent.
    const std::vector<std::string> before = calls;
    sent_.clear();
    std::vector<Plan> bursts(5);
    for (int s = 0; s < 5; ++s) {
      for (int m = 0; m < 4; ++m) bursts[s].push_back(WellFormed(100 + s, m, 60));
    }
    const QStringList burstFailures = RunSenders(bursts);
    QVERIFY2(burstFailures.isEmpty(), qPrintable(burstFailures.join(QStringLiteral(", "))));
    const std::vector<std::string> full = ListCalls();
    QCOMPARE(full.size(), std::size_t{1000});
    QVERIFY(std::equal(before.begin(), before.end(), full.begin()));
    QCOMPARE(std::set<std::string>(full.begin(), full.end()).size(), std::size_t{1000});
    std::map<int, std::vector<std::string>> added;
    for (std::size_t i = before.size(); i < full.size(); ++i) {
      added[SenderOf(full[i])].push_back(full[i]);
    }
    for (auto& [s, got] : added) {
      const std::vector<std::string>& all = sent_[s];
      QVERIFY(got.size() <= all.size());
      QVERIFY(std::equal(got.begin(), got.end(), all.begin()));
    }
    CompareCacheWithList();

    // While senders stall with half a header, a new sender is still answered within a second.
    std::vector<Plan> late(6);
    for (int s = 0; s < 5; ++s) {
      Message hold = Misbehaving(Kind::kStall, 200 + s, 0);
      hold.kind = Kind::kHold;
      hold.holdMs = kStallMs / 2;
      late[s].push_back(hold);
    }
    Message timed = WellFormed(300, 0, 1);
    timed.kind = Kind::kTimed;
    timed.holdMs = kStallMs / 5;  // once the others hold their connections
    late[5].push_back(timed);
    const QStringList lateFailures = RunSenders(late);
    QVERIFY2(lateFailures.isEmpty(), qPrintable(lateFailures.join(QStringLiteral(", "))));
    QCOMPARE(app_->qsos.Count(), 1000);

#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine; leaks are its own to report.
    Q_UNUSED(residentBefore);
#else
    // The list's 1000 records live in the application object from the start, and what the
    // connections took is given back. The margin is for the peak of 50 connections at once, each
    // buffering up to a message (measured: about 4 MiB, the same after a second flood).
    const std::size_t residentAfter = ResidentBytes();
    QVERIFY2(residentAfter < residentBefore + 8 * 1024 * 1024,
             qPrintable(QStringLiteral("resident memory grew from %1 to %2 bytes")
                            .arg(residentBefore)
                            .arg(residentAfter)));
#endif
  }

  // More idle connections than the receiver keeps: the ones idle longest make room, and a new
  // sender is answered within a second.
  void aNewSenderIsAnsweredPastTwoHundredIdleConnections() {
    const int idle = 200;
    QVERIFY(static_cast<std::size_t>(idle) > kMaxTransferConnections);
    receiver_->setStallTimeout(60000);  // the idle connections outlast this case
    Message timed = WellFormed(400, 0, 1);
    timed.kind = Kind::kTimed;
    const int droppedBefore = receiver_->droppedCount();
    const std::vector<int> status =
        RunChildren({[this, &timed, idle] { return SendPastIdle(address_, idle, timed) ? 0 : 1; }});
    receiver_->setStallTimeout(kStallMs);
    QCOMPARE(status[0], 0);
    QVERIFY(receiver_->droppedCount() - droppedBefore >=
            idle + 1 - static_cast<int>(kMaxTransferConnections));
  }

  // Bytes that keep arriving keep a connection open, up to the time a message may take.
  void aTricklingMessageIsAnsweredWhileItIsWholeInTime() {
    // 168 bytes 10 ms apart: longer than kStallMs, well within kMessageMs.
    Message trickle{Kind::kTrickle,
                    EncodeTransferMessage(kQsoTransferId, test::TransferRecord("T1"))};
    trickle.holdMs = 10;
    Message crawl = Misbehaving(Kind::kCrawl, 501, 0);  // 100 ms apart: longer than kMessageMs
    crawl.holdMs = 100;
    const int trickleMs = static_cast<int>(trickle.bytes.size()) * trickle.holdMs;
    QVERIFY(trickleMs > 2 * kStallMs && trickleMs < kMessageMs * 2 / 3);
    QVERIFY(crawl.holdMs < kStallMs / 2 &&
            static_cast<int>(crawl.bytes.size()) * crawl.holdMs > kMessageMs);
    const QStringList failures = RunSenders({{trickle}, {crawl}});
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral(", "))));
  }
};

QTEST_GUILESS_MAIN(TransferLoadTest)
#include "transfer_load_test.moc"
