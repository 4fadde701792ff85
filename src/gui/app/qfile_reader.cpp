#include "app/qfile_reader.h"

namespace carteo {

std::size_t QFileReader::Read(void* dst, std::size_t n) {
  const qint64 got = file_.read(static_cast<char*>(dst), static_cast<qint64>(n));
  if (got < 0) {
    failed_ = true;
    return 0;
  }
  return static_cast<std::size_t>(got);
}

}  // namespace carteo
