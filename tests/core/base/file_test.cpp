// Writing whole-or-nothing and opening files for reading.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>

#include "base/atomic_file.h"
#include "base/byte_stream.h"
#include "base/read_only_file.h"
#include "support/temp_dir.h"

namespace carteo {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;

std::size_t CountEntries(const std::filesystem::path& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}

TEST(WriteFileAtomically, CreatesAndReplacesWithoutLeavingATemporaryFile) {
  TempDir dir;
  const std::string path = dir.Path("out.bin");
  ASSERT_TRUE(WriteFileAtomically(path, std::string("a\0b", 3)));
  EXPECT_EQ(ReadFileBytes(path), std::string("a\0b", 3));
  ASSERT_TRUE(WriteFileAtomically(path, ""));
  EXPECT_EQ(ReadFileBytes(path), "");
  EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(WriteFileAtomically, RemovesOnlyStaleTemporariesOfItsOwnTarget) {
  TempDir dir;
  const std::string path = dir.Path("out.bin");
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  struct Planted {
    const char* name;
    bool old;
    bool removed;
  };
  const Planted planted[] = {
      {"out.bin.tmp0123abcd", true, true},    // left by a write that was cut off
      {"out.bin.tmpdeadbeef", false, false},  // may be another process's write in progress
      {"out.bin.tmp0123abc", true, false},    // not one of our names
      {"out.bin.tmpzzzzzzzz", true, false},
      {"other.bin.tmp0123abcd", true, false},  // another file's
  };
  for (const Planted& p : planted) {
    dir.Write(p.name, "partial");
    if (p.old) std::filesystem::last_write_time(dir.Path(p.name), old);
  }
  ASSERT_TRUE(WriteFileAtomically(path, "whole"));
  EXPECT_EQ(ReadFileBytes(path), "whole");
  for (const Planted& p : planted) {
    EXPECT_EQ(std::filesystem::exists(dir.Path(p.name)), !p.removed) << p.name;
  }
}

TEST(WriteFileAtomically, AReplacedFileKeepsItsPermissionBits) {
  namespace fs = std::filesystem;
  TempDir dir;
  const std::string path = dir.Write("private.bin", "old");
  for (const fs::perms p :
       {fs::perms::owner_read | fs::perms::owner_write,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
    fs::permissions(path, p);
    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(fs::status(path).permissions(), p);
    EXPECT_EQ(ReadFileBytes(path), "new");
  }
}

TEST(WriteFileAtomically, FailureLeavesTheTargetAsItWas) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string target;
  };
  std::filesystem::create_directory(dir.Path("folder"));
  dir.Write("folder/inside.txt", "keep");
  const Case cases[] = {
      {"a directory in place of the file", dir.Path("folder")},
      {"a folder that does not exist", dir.Path("missing/out.bin")},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(c.target, "new bytes", &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path("folder")));
  EXPECT_EQ(ReadFileBytes(dir.Path("folder/inside.txt")), "keep");
  EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(ReadOnlyFile, OpensOnlyRegularFiles) {
  TempDir dir;
  dir.Write("plain.txt", "text");
  std::filesystem::create_directory(dir.Path("folder"));
  ASSERT_EQ(::mkfifo(dir.Path("pipe").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string path;
    int error;
  };
  const Case cases[] = {
      {"regular file", dir.Path("plain.txt"), 0},
      {"missing file", dir.Path("none.txt"), ENOENT},
      {"directory", dir.Path("folder"), EISDIR},
      {"named pipe, which would block", dir.Path("pipe"), EINVAL},
      {"file below a file", dir.Path("plain.txt/x"), ENOTDIR},
      {"name too long", dir.Path(std::string(300, 'n')), ENAMETOOLONG},
  };
  for (const Case& c : cases) {
    ReadOnlyFile f(c.path);
    EXPECT_EQ(f.IsOpen(), c.error == 0) << c.name;
    EXPECT_EQ(f.Error(), c.error) << c.name;
  }
}

TEST(ReadOnlyFile, RefusesAnUnreadableFile) {
  if (testing::RunningAsRoot()) GTEST_SKIP() << "permission bits don't apply to root";
  TempDir dir;
  const std::string path = dir.Write("secret.txt", "x");
  std::filesystem::permissions(path, std::filesystem::perms::none);
  ReadOnlyFile f(path);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(f.Error(), EACCES);
}

TEST(ReadWholeFile, ReadsUpToTheLimitAndRefusesLargerFilesAndDirectories) {
  TempDir dir;
  const std::string big(70000, 'x');
  const std::string path = dir.Write("big.txt", big);
  std::string out;
  ASSERT_TRUE(ReadWholeFile(path, out, big.size()));
  EXPECT_EQ(out, big);
  EXPECT_FALSE(ReadWholeFile(path, out, big.size() - 1));
  EXPECT_FALSE(ReadWholeFile(dir.path().string(), out, 100));
  EXPECT_FALSE(ReadWholeFile(dir.Path("missing"), out, 100));
}

TEST(FileReader, ReportsReadErrorsApartFromTheEnd) {
  TempDir dir;
  ReadOnlyFile plain(dir.Write("two.txt", "ab"));
  ASSERT_TRUE(plain.IsOpen());
  FileReader reader(plain.get());
  char buf[8];
  EXPECT_EQ(reader.Read(buf, sizeof buf), 2u);
  EXPECT_EQ(reader.Read(buf, sizeof buf), 0u);
  EXPECT_FALSE(reader.Failed());

  // The process's own memory file is a regular file whose first page can't be read.
  ReadOnlyFile broken("/proc/self/mem");
  ASSERT_TRUE(broken.IsOpen());
  FileReader failing(broken.get());
  EXPECT_EQ(failing.Read(buf, sizeof buf), 0u);
  EXPECT_TRUE(failing.Failed());
}

}  // namespace
}  // namespace carteo
