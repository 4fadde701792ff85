// Reads arbitrary bytes as a country file and as its entity numbers, then looks up calls made of
// the input's own words in every form a lookup takes apart: what is found is always a whole,
// in-range entity. The words are read as frequencies too, as a QSO's call and QSL manager whose
// card goes into a bureau bundle, and as a QSO's e-mail address, which the message must carry
// whole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "formats/adif_bands.h"
#include "formats/bureau.h"
#include "formats/country_file.h"
#include "formats/mail_message.h"
#include "model/qso_list.h"

namespace {

void Check(const carteo::CountryInfo& info) {
  const std::string_view c = info.continent;
  const bool continent =
      c == "AF" || c == "AN" || c == "AS" || c == "EU" || c == "NA" || c == "OC" || c == "SA";
  if (info.name.empty() || info.primaryPrefix.empty() || !continent || info.cqZone < 1 ||
      info.cqZone > 40 || info.ituZone < 1 || info.ituZone > 90 ||
      !(std::fabs(info.latitude) <= 90) || !(std::fabs(info.longitude) <= 180) ||
      !(std::fabs(info.utcOffset) <= 24) || info.dxcc < 0) {
    std::abort();
  }
}

void LookUp(const carteo::CountryFile& file, std::string_view call) {
  if (const auto info = file.Lookup(call)) Check(*info);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  carteo::CountryFile file = carteo::CountryFile::Parse(text);
  file.ReadEntityNumbers(text);
  if (file.EntityCount() > carteo::CountryFile::kMaxEntities) std::abort();

  int words = 0;
  std::size_t i = 0;
  while (i < text.size() && words < 64) {
    const std::size_t end = text.find_first_of(",; \t\r\n", i);
    std::string_view word = text.substr(i, end == std::string_view::npos ? end : end - i);
    i = end == std::string_view::npos ? text.size() : end + 1;
    if (word.empty()) continue;
    ++words;
    const std::string_view band = carteo::BandOfFrequency(word);
    if (!band.empty() && band.back() != 'm') std::abort();
    if (word.front() == '=') word.remove_prefix(1);
    const std::string call(word);
    LookUp(file, call);
    LookUp(file, call + "/P");
    LookUp(file, call + "/4");
    LookUp(file, call + "/MM");
    LookUp(file, "EA8/" + call);
    LookUp(file, call + "/PA3");

    carteo::QsoRecord qso{};
    carteo::StoreTexts(qso, {call, "", "", "", " ", ""});
    qso.fields.Set(carteo::QsoField::kQslVia, text.substr(i, 40));
    const carteo::Bundle bundle = carteo::BundleOf(qso, &file);
    if (bundle.name.empty() || (bundle.entity.empty() != (bundle.name == carteo::kUnknownBundle))) {
      std::abort();
    }
    if (carteo::IsMailAddress(call)) {
      carteo::MailMessage mail;
      mail.to = call;
      mail.subject = call;
      mail.body = text.substr(0, 200);
      mail.attachmentName = call;
      mail.attachmentType = "image/jpeg";
      mail.attachment = text;
      const std::string message = carteo::ComposeMail(mail, "=_carteo");
      // The address and the subject can't add a header; the parts can't end the message early.
      const std::string_view head = std::string_view(message).substr(0, message.find("\r\n\r\n"));
      std::size_t lines = 0;
      for (std::size_t at = 0; (at = head.find("\r\n", at)) != std::string_view::npos; at += 2) {
        ++lines;
      }
      // A boundary counts only at the start of a line of the body: there it stands before each of
      // the two parts and at the end, and nowhere else.
      const std::string_view body = std::string_view(message).substr(head.size());
      std::size_t boundaries = 0;
      for (std::size_t at = 0; (at = body.find("\r\n--=_carteo", at)) != std::string_view::npos;
           at += 2) {
        ++boundaries;
      }
      if (lines != 4 || boundaries != 3 || !message.ends_with("\r\n--=_carteo--\r\n")) {
        std::abort();
      }
    }
  }
  return 0;
}
