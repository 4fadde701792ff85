// Writes a benchmark ADIF log: gen_adif RECORDS FILE [RECENT]. Prints the date (YYYYMMDD) from
// which a date test keeps only the last RECENT records (default 900).
#include <cstdio>
#include <cstdlib>

#include "adif_log_generator.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RECORDS FILE [RECENT]\n", argv[0]);
    return 2;
  }
  const int records = std::atoi(argv[1]);
  const int recent = argc > 3 ? std::atoi(argv[3]) : 900;
  if (records < 1 || recent < 1 || recent > records) {
    std::fprintf(stderr, "RECORDS and RECENT must be positive, RECENT at most RECORDS\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) {
    std::perror(argv[2]);
    return 1;
  }
  const int from = carteo::bench::WriteAdifLog(out, records, recent);
  if (std::fclose(out) != 0) {
    std::perror(argv[2]);
    return 1;
  }
  std::printf("%d\n", from);
  return 0;
}
