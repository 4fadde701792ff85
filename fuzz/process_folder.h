#pragma once
// A folder of this process under the temporary folder, for the files a target writes, so runs side
// by side don't meet; it goes when the process ends normally (libFuzzer ends that way after its
// runs or its time).

#include <unistd.h>
#include <filesystem>
#include <string>
#include <system_error>

namespace carteo::fuzzing {

class ProcessFolder {
 public:
  // "<temporary folder>/<prefix><pid><suffix>"
  ProcessFolder(const std::string& prefix, const std::string& suffix = {})
      : dir_(std::filesystem::temp_directory_path() /
             (prefix + std::to_string(::getpid()) + suffix)) {
    std::filesystem::create_directories(dir_);
  }
  ~ProcessFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ProcessFolder(const ProcessFolder&) = delete;
  ProcessFolder& operator=(const ProcessFolder&) = delete;
  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace carteo::fuzzing
