#include <QString>
#include <cstdio>
#include <memory>

#include "app/app_state.h"
#include "app/batch_commands.h"
#include "app/program_args.h"
#include "app/text_codec.h"
#include "base/fixed_text.h"
#include "formats/qso_cache.h"

namespace carteo {

int RunListQsos(int argc, char**) {
  if (argc != 1) {
    std::fputs(CommandUsage(BatchCommand::kList).c_str(), stderr);
    return 2;
  }
  auto list = std::make_unique<QsoList>();
  LoadQsoCacheIfEmpty(*list, kCacheFileName);
  for (int i = 0; i < list->Count(); ++i) {
    const QsoRecord& r = *list->At(i);
    QString line = FromCp1252(TextOf(r.call));
    for (std::string_view field :
         {TextOf(r.date), TextOf(r.time), TextOf(r.freqMode), TextOf(r.power), TextOf(r.report)}) {
      line += QLatin1Char('\t') + FromCp1252(field);
    }
    std::printf("%s\n", line.toLocal8Bit().constData());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace carteo
