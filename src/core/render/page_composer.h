#pragma once
// A printed page: up to four cards at the template's card origins, each filled with one QSO of the
// list in list order, page after page. The screen shows page 1 composed the same way.

#include "base/message_sink.h"
#include "model/card_template.h"
#include "model/qso_list.h"
#include "render/surface.h"

namespace carteo {

inline constexpr const char* kLabelWarning =
    "WARNING - Label selected, QSO info will not be printed";

// Cards per page. A template file can carry any number; the page needs 1 to 4.
int CardsPerPage(const CardTemplate& card);
// Pages that printing the list takes: one when the list is empty or the block is a label.
int PageCount(const CardTemplate& card, const QsoList& qsos);
// The cards that page `page` carries, at the first card origins: all of them without QSOs or with
// a label (or before page 1), else one for each QSO the page has left.
int CardsOnPage(const CardTemplate& card, const QsoList& qsos, int page);
// A label in place of the info block leaves the QSOs of the list unprinted, which the user is told
// before printing starts.
bool LabelWarningDue(const CardTemplate& card, const QsoList& qsos);

// The QSOs that pages `from` to `to` carry: QSO i goes on page i / c + 1. None when the block is a
// label or the range holds no page with QSOs on it.
QsoSpan PrintedQsos(const CardTemplate& card, const QsoList& qsos, int from, int to);

// Before printing or preview: the number of pages, after the label warning when it is due.
int OnPreparePrinting(const CardTemplate& card, const QsoList& qsos, MessageSink& messages);

// Draws page `page` of printing `qsos` on cards of `card` over `wallpaper` (none when null), the
// QSO values in `qsoStyle`. Screen, printer, preview and files all draw their pages here.
void DrawPage(Surface& surface, const CardTemplate& card, const Dib* wallpaper, const QsoList& qsos,
              const TextStyle& qsoStyle, int page);

}  // namespace carteo
