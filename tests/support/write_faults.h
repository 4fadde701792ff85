#pragma once
// Writes that fail the way they fail on users' machines: a folder without write permission, a disk
// that fills up part way through, a file system with no room left. Each runs in a child process,
// so what makes the write fail (a dropped privilege, a file size limit, a private mount) ends with
// it and never touches the test program or the machine.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace carteo::testing {

enum class WriteFaultKind {
  // The folder's mode bits refuse new files. Root is not stopped by mode bits, so under root the
  // write runs as the user "nobody".
  kReadOnlyFolder,
  // The file to be replaced is read-only, its folder open to everybody: the file is not replaced.
  // Under root the write runs as "nobody" here too.
  kReadOnlyFile,
  // Files may not grow beyond `bytes` (RLIMIT_FSIZE, with SIGXFSZ ignored): writes fail with
  // EFBIG part way through, as on a disk that fills up.
  kFileSizeLimit,
  // The folder is a small tmpfs filled to the last byte: writes fail with ENOSPC. Needs a private
  // mount namespace (root, or user namespaces); skipped where neither is allowed.
  kFullFileSystem,
};

struct WriteFault {
  const char* name;
  WriteFaultKind kind;
  long bytes = 0;  // for kFileSizeLimit
};

inline constexpr WriteFault kWriteFaults[] = {
    {"ReadOnlyFolder", WriteFaultKind::kReadOnlyFolder},
    {"ReadOnlyFile", WriteFaultKind::kReadOnlyFile},
    {"NothingFitsOnTheDisk", WriteFaultKind::kFileSizeLimit, 0},
    {"DiskFullAfterOneByte", WriteFaultKind::kFileSizeLimit, 1},
    {"DiskFullAfter100Bytes", WriteFaultKind::kFileSizeLimit, 100},
    {"FullFileSystem", WriteFaultKind::kFullFileSystem},
};

inline std::string PrintToString(const WriteFault& f) {
  return f.name;
}

// The file that fills a full file system; it is not the writer's.
inline constexpr const char* kFillerName = "filler";

namespace write_faults_detail {

inline bool WriteProcFile(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return ok;
}

// A small tmpfs (room for a few files and a small database) on `dir`, in a mount namespace of this process alone.
inline std::string MountSmallTmpfs(const std::filesystem::path& dir) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid != 0) {
    // Mounting needs a user namespace in which this user is root.
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return "skip: no user namespaces here";
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return "skip: the user namespace can't be set up";
    }
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return "skip: no mount namespaces here";
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("carteo-test", dir.c_str(), "tmpfs", 0, "size=512k,mode=0777") != 0) {
    return std::string("skip: can't mount a tmpfs: ") + std::strerror(errno);
  }
  return {};
}

// Writes a filler file until the file system has no byte left.
inline std::string FillFileSystem(const std::filesystem::path& dir) {
  const int fd = ::open((dir / kFillerName).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (fd < 0) return "the filler file can't be made";
  const char block[4096] = {};
  while (::write(fd, block, sizeof block) == static_cast<ssize_t>(sizeof block)) {
  }
  while (::write(fd, block, 1) == 1) {
  }
  const int error = errno;
  ::close(fd);
  return error == ENOSPC ? "" : std::string("the filler stopped with ") + std::strerror(error);
}

// Sets up `fault` on `dir` in this (child) process; "" when it is in place, "skip: why" when it
// can't be made here, anything else when it went wrong. `before` runs before the writes fail.
inline std::string Arm(const WriteFault& fault, const std::filesystem::path& dir,
                       const std::function<void()>& before) {
  switch (fault.kind) {
    case WriteFaultKind::kReadOnlyFolder:
    case WriteFaultKind::kReadOnlyFile: {
      before();
      const bool folder = fault.kind == WriteFaultKind::kReadOnlyFolder;
      if (::chmod(dir.c_str(), folder ? 0555 : 0777) != 0) return "chmod failed";
      if (!folder) {
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
          if (::chmod(e.path().c_str(), 0444) != 0) return "chmod failed";
        }
      }
      if (::geteuid() == 0) {
        const uid_t nobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
          return "skip: root can't become nobody here";
        }
      }
      if (::access(dir.c_str(), R_OK | X_OK) != 0) return "skip: the folder is out of reach";
      return {};
    }
    case WriteFaultKind::kFileSizeLimit: {
      before();
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(fault.bytes), static_cast<rlim_t>(fault.bytes)};
      return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : "setrlimit failed";
    }
    case WriteFaultKind::kFullFileSystem: {
      if (std::string why = MountSmallTmpfs(dir); !why.empty()) return why;
      before();
      return FillFileSystem(dir);
    }
  }
  return "unknown fault";
}

}  // namespace write_faults_detail

// Runs `before` (which writes the previous file), then `underFault` with `fault` in place on
// `dir`, both in a child process. Returns what `underFault` returned ("" when every check held),
// or "skip: why" when the fault can't be made on this machine.
inline std::string RunUnderWriteFault(const WriteFault& fault, const std::filesystem::path& dir,
                                      const std::function<void()>& before,
                                      const std::function<std::string()>& underFault) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    ::close(fds[0]);
    std::string result = write_faults_detail::Arm(fault, dir, before);
    if (result.empty()) result = underFault();
    std::size_t sent = 0;
    while (sent < result.size()) {
      const ssize_t n = ::write(fds[1], result.data() + sent, result.size() - sent);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    // No exit handlers: they belong to the test program, not to this copy of it.
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string result;
  char buf[512];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) result.append(buf, n);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The folder goes back to normal so that it can be removed.
  ::chmod(dir.c_str(), 0755);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child process did not end normally";
  return result;
}

// The entries of `dir` but the filler of a full file system, by name.
inline std::vector<std::string> EntriesOf(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().filename() != kFillerName) names.push_back(e.path().filename().string());
  }
  return names;
}

// Ends a test with the outcome of RunUnderWriteFault: skipped when the fault can't be made here.
inline void ExpectEveryCheckHeld(const std::string& outcome) {
  if (outcome.starts_with("skip: ")) GTEST_SKIP() << outcome.substr(6);
  EXPECT_EQ(outcome, "");
}

}  // namespace carteo::testing
