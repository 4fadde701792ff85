#include "dialogs/save_modified.h"

namespace carteo {

std::string SaveChangesQuestion(std::string_view name) {
  return "Save changes to " + std::string(name) + "?";
}

bool SaveModified(const CardDocument& doc, std::string_view name,
                  const std::function<SaveAnswer(const std::string& question)>& ask,
                  const std::function<bool()>& save) {
  if (!doc.IsModified()) return true;
  switch (ask(SaveChangesQuestion(name))) {
    case SaveAnswer::Yes:
      return save();
    case SaveAnswer::No:
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

}  // namespace carteo
