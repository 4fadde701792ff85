#pragma once
// The question asked before a modified document is closed, and what each answer does.

#include <functional>
#include <string>
#include <string_view>

#include "formats/card_document.h"

namespace carteo {

enum class SaveAnswer { Yes, No, Cancel };

// "Save changes to %1?" with `name` in place of %1.
std::string SaveChangesQuestion(std::string_view name);

// True when the document may be closed: it is not modified, the user answers No, or answers Yes
// and `save` succeeds. Cancel, or a save that fails or is abandoned, keeps it open.
bool SaveModified(const CardDocument& doc, std::string_view name,
                  const std::function<SaveAnswer(const std::string& question)>& ask,
                  const std::function<bool()>& save);

}  // namespace carteo
