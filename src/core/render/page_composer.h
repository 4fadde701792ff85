#pragma once
// A printed page: up to four cards at the template's card origins, each filled with one QSO of the
// list in list order, page after page. The screen shows page 1 composed the same way.

#include "base/message_sink.h"
#include "formats/carteo_doc.h"
#include "model/card_template.h"
#include "model/qso_list.h"
#include "render/card_renderer.h"
#include "render/surface.h"

namespace carteo {

inline constexpr const char* kLabelWarning =
    "WARNING - Label selected, QSO info will not be printed";

// Cards per page. A template file can carry any number; the page needs 1 to 4.
int CardsPerPage(const CardTemplate& card);
// Pages that printing the list takes: one when the list is empty or the block is a label.
int PageCount(const CardTemplate& card, const QSOList& qsos);
// A label in place of the info block leaves the QSOs of the list unprinted, which the user is told
// before printing starts.
bool LabelWarningDue(const CardTemplate& card, const QSOList& qsos);

class PageComposer {
 public:
  PageComposer(const QSOList& qsos, const TextStyle& qsoStyle)
      : m_renderer(qsos, qsoStyle), m_qsos(qsos) {}

  // Before printing or preview: the number of pages, after the label warning when it is due.
  int OnPreparePrinting(const CardTemplate& card, MessageSink& messages) const;
  // Composes page m_currentPage.
  void OnDraw(Surface& surface, const CCarteoDoc& doc);
  void OnPrint(Surface& surface, const CCarteoDoc& doc, int page) {
    m_currentPage = page;
    OnDraw(surface, doc);
  }
  // After printing or preview the screen shows page 1 again.
  void OnEndPrinting() { m_currentPage = 1; }

  int m_currentPage = 1;
  CardRenderer m_renderer;

 private:
  const QSOList& m_qsos;
};

}  // namespace carteo
