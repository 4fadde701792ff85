#include "formats/card_document.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/atomic_file.h"
#include "base/fixed_text.h"
#include "base/read_only_file.h"
#include "formats/template_reader.h"
#include "formats/template_writer.h"

namespace carteo {

namespace {
// Whether `a` and `b` name one file, through links and relative paths alike.
bool SameFile(const std::string& a, std::string_view b) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const bool same = fs::equivalent(a, b, ec);
  if (!ec) return same;
  const fs::path ca = fs::weakly_canonical(a, ec);
  if (ec) return false;
  const fs::path cb = fs::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

// What the user is told when the default template file can't be opened.
const char* OpenFailureMessage(int error) {
  switch (error) {
    case ENOENT:
      return "Template file not found, default card cleared.";
    case EACCES:
    case EPERM:
      return "Access Denied to template file";
    default:
      return "Unable to open template file, default card cleared.";
  }
}
}  // namespace

bool CardDocument::OnNewDocument() {
  BuildDefaultCard({});
  return true;
}

void CardDocument::BuildDefaultCard(std::string_view readingPath) {
  pathName_.clear();
  modified_ = false;
  SetBuiltInCard(card, settings_);
  // The bitmap itself stays; with the flag false it is not drawn.
  m_wallpaperLoaded = false;
  ApplyDefaultTemplate(readingPath);
}

void CardDocument::ApplyDefaultTemplate(std::string_view readingPath) {
  // The default template file is applied once: never while it is being read for this document,
  // and never over itself when it is the file being opened.
  if (readingDefault_) return;
  const std::string path(settings_.DefaultCard.view());
  if (path.empty()) return;
  if (!readingPath.empty() && SameFile(path, readingPath)) return;

  ReadOnlyFile file(path);
  if (!file.IsOpen()) {
    ForgetDefaultCard(OpenFailureMessage(file.Error()));
    return;
  }
  FileReader reader(file.get());
  readingDefault_ = true;
  const bool readWhole = ReadTemplate(reader, path);
  readingDefault_ = false;
  if (!readWhole) ForgetDefaultCard("Archive exception, default card cleared.");
}

void CardDocument::ForgetDefaultCard(const char* message) {
  messages_.Show(message);
  settings_.DefaultCard = "";
  settings_.SaveSettings();
}

bool CardDocument::ReadTemplate(ByteReader& in, std::string_view sourcePath) {
  BuildDefaultCard(sourcePath);
  const TemplateReadResult result = ReadTemplateLines(in, card);
  if (result.readError) {
    // No bitmap was handed over for a file that could not be read to its end.
    m_wallpaperLoaded = false;
    return false;
  }
  m_wallpaperLoaded = result.wallpaperNamed;
  if (m_wallpaperLoaded) LoadWallpaper();
  return true;
}

void CardDocument::LoadWallpaper() {
  ReadOnlyFile file{std::string(card.m_wallpaperPath.view())};
  if (!file.IsOpen()) {
    // A wallpaper that is gone is dropped without a word.
    m_wallpaperLoaded = false;
    card.m_wallpaperPath = "none";
    return;
  }
  FileReader reader(file.get());
  // A file that is no usable bitmap has told the user so; it then draws as no wallpaper.
  m_wallpaper.LoadBmp(reader, messages_);
}

void CardDocument::SetWallpaper(std::string_view path) {
  if (path == card.m_wallpaperPath.view()) return;
  card.m_wallpaperPath = path;
  m_wallpaperLoaded = card.m_wallpaperPath.view() != "none";
  if (m_wallpaperLoaded) LoadWallpaper();
}

std::string CardDocument::WriteTemplate() const {
  return WriteTemplateText(card);
}

bool CardDocument::OpenDocument(const std::string& path, std::string* error) {
  ReadOnlyFile file(path);
  if (!file.IsOpen()) {
    if (error != nullptr) *error = std::strerror(file.Error());
    return false;
  }
  FileReader reader(file.get());
  if (!ReadTemplate(reader, path)) {
    if (error != nullptr) *error = std::strerror(EIO);
    return false;
  }
  pathName_ = path;
  modified_ = false;
  return true;
}

bool CardDocument::SaveDocument(const std::string& path, std::string* error) {
  if (!WriteFileAtomically(path, WriteTemplate(), error)) return false;
  pathName_ = path;
  modified_ = false;
  return true;
}

}  // namespace carteo
