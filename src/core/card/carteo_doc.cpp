#include "card/carteo_doc.h"

// TEMPORARY: replaced by the template file reader and writer.
namespace carteo {
bool CCarteoDoc::OnNewDocument() {
  SetBuiltInCard(*this, m_app);
  return true;
}
void CCarteoDoc::ReadTemplate(ByteReader&, std::string_view) {}
std::string CCarteoDoc::WriteTemplate() const { return {}; }
bool CCarteoDoc::OpenDocument(const std::string&, std::string*) { return false; }
bool CCarteoDoc::SaveDocument(const std::string&, std::string*) { return false; }
}  // namespace carteo
