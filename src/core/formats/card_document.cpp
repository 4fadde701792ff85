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
  LoadPictures();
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
  // A file that is no usable picture tells the user so; it then draws as no wallpaper.
  const PictureResult read = ReadPictureFrom(reader, m_wallpaper);
  if (!read.ok()) messages_.Show(read.message);
}

bool CardDocument::SetWallpaper(std::string_view path, std::string* error) {
  if (path == card.m_wallpaperPath.view()) return true;
  decltype(card.m_wallpaperPath) kept;
  kept = path;
  if (kept.view() == "none") {
    card.m_wallpaperPath = kept;
    m_wallpaperLoaded = false;
    return true;
  }
  // Read aside first: a file that can't be used changes nothing the card shows.
  Dib read;
  const PictureResult result = ReadPictureFile(std::string(kept.view()), read);
  if (!result.ok()) {
    if (error != nullptr) *error = result.message;
    return false;
  }
  m_wallpaper.TakeFrom(read);
  card.m_wallpaperPath = kept;
  m_wallpaperLoaded = true;
  return true;
}

const Dib* CardDocument::LoadedPicture(int slot) const {
  if (slot < 0 || slot >= kPictureSlots) return nullptr;
  const std::string_view path = card.m_pictures[slot].path.view();
  const PictureRead& read = pictureReads_[slot];
  if (path.empty() || read.path != path || !read.result.ok()) return nullptr;
  return &pictures_[slot];
}

void CardDocument::SetPicture(int slot, const PictureElement& picture) {
  if (slot < 0 || slot >= kPictureSlots) return;
  card.m_pictures[slot] = picture;
  LoadPicture(slot);
}

void CardDocument::LoadPictures() {
  for (int slot = 0; slot < kPictureSlots; ++slot) LoadPicture(slot);
}

void CardDocument::LoadPicture(int slot) {
  const std::string path(card.m_pictures[slot].path.view());
  PictureRead& read = pictureReads_[slot];
  if (path.empty()) {
    read = PictureRead{};
    pictures_[slot].ReleaseAll();
    return;
  }
  // A file that failed before is tried again: it may have been put in place since.
  if (read.path == path && read.result.ok()) return;
  read.path = path;
  read.result = ReadPictureFile(path, pictures_[slot]);
}

std::vector<std::string> CardDocument::MissingPictureFiles() const {
  std::vector<std::string> missing;
  for (int slot = 0; slot < kPictureSlots; ++slot) {
    const std::string_view path = card.m_pictures[slot].path.view();
    if (!path.empty() && LoadedPicture(slot) == nullptr) missing.emplace_back(path);
  }
  return missing;
}

std::string CardDocument::PictureProblem(int slot) const {
  if (slot < 0 || slot >= kPictureSlots) return {};
  const std::string_view path = card.m_pictures[slot].path.view();
  if (path.empty() || LoadedPicture(slot) != nullptr) return {};
  const PictureRead& read = pictureReads_[slot];
  // A path that was never read counts as a file not found until LoadPictures reads it.
  if (read.path != path)
    return PictureErrorMessage(PictureError::kNotFound, PictureFormat::kUnknown);
  return read.result.message;
}

std::string CardDocument::MissingPicturesNote() const {
  std::string note;
  for (int slot = 0; slot < kPictureSlots; ++slot) {
    const std::string problem = PictureProblem(slot);
    if (problem.empty()) continue;
    if (!note.empty()) note.append("; ");
    const std::string_view path = card.m_pictures[slot].path.view();
    const std::string notFound =
        PictureErrorMessage(PictureError::kNotFound, PictureFormat::kUnknown);
    if (problem == notFound) {
      note.append(problem).append(": ").append(path);
    } else {
      note.append("Picture file can't be shown: ")
          .append(path)
          .append(" (")
          .append(problem)
          .append(")");
    }
  }
  return note;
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
