#pragma once
// A printed page: up to four cards at the template's card origins, filled with the QSOs of the
// list in list order, page after page. A card takes one QSO, or with several QSOs per card the run
// of consecutive QSOs with the same station, up to that many. The screen shows page 1 composed
// the same way.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/message_sink.h"
#include "model/card_template.h"
#include "model/qso_list.h"
#include "render/card_renderer.h"
#include "render/paper.h"
#include "render/surface.h"

namespace carteo {

inline constexpr const char* kLabelWarning =
    "WARNING - Label selected, QSO info will not be printed";

// Cards per page. A template file can carry any number; the page needs 1 to 4.
int CardsPerPage(const CardTemplate& card);
// The end of the card that begins with QSO `first`: the position after its last QSO. A card holds
// up to QsosPerCard QSOs, consecutive and with the same call.
int CardEnd(const CardTemplate& card, const QsoList& qsos, int first);
// The position of the first QSO of card `index` (counted from 0); the list's count for a card
// past the last, 0 for an index below 0.
int CardStart(const CardTemplate& card, const QsoList& qsos, std::int64_t index);
// Cards that the QSOs of the list fill.
int CardCount(const CardTemplate& card, const QsoList& qsos);
// Printing may start at card place `start` (1 to cards per page) of the first page, on a sheet
// whose first places were used before: those places stay blank paper, the cards fill the first page
// from place `start` on, and every later page from place 1. A start outside 1 to cards per page is
// taken as the nearest of them.
int StartPlace(const CardTemplate& card, int start);
// Why `start` is no card place of `card`'s pages; empty when it is one.
std::string StartPlaceError(const CardTemplate& card, int start);

// Where QSO `index` of the list is printed when page 1 starts at its first card place: the page
// (from 1) and the card on it (from 1). Nothing for an index outside the list, and when the block
// is a label, which prints no QSO.
struct QsoPlace {
  int page = 0;
  int card = 0;
  bool operator==(const QsoPlace&) const = default;
};
std::optional<QsoPlace> PlaceOfQso(const CardTemplate& card, const QsoList& qsos, int index);

// Pages that printing the list takes: one when the list is empty or the block is a label.
int PageCount(const CardTemplate& card, const QsoList& qsos, int start = 1);
// The cards that page `page` carries, at the first card origins: all of them without QSOs or with
// a label (or before page 1), else one for each card of QSOs the page has left.
int CardsOnPage(const CardTemplate& card, const QsoList& qsos, int page);
// The card places, counted from 0, that page `page` draws cards at when page 1 starts at card
// place `start`: from `first` up to before `end`. Cards without QSOs (no QSOs, a label, or before
// page 1) take every place from the start place on.
struct PlaceRange {
  int first = 0;
  int end = 0;
  bool operator==(const PlaceRange&) const = default;
};
PlaceRange PlacesOnPage(const CardTemplate& card, const QsoList& qsos, int page, int start = 1);
// The places of PlacesOnPage that run past the printable area of `paper` (turned on its side when
// `landscape`), which the print preview marks.
std::vector<int> PlacesPastPrintableArea(const CardTemplate& card, const QsoList& qsos, int page,
                                         int start, const Paper& paper, bool landscape);
// A label in place of the info block leaves the QSOs of the list unprinted, which the user is told
// before printing starts.
bool LabelWarningDue(const CardTemplate& card, const QsoList& qsos);

// The QSOs that pages `from` to `to` carry: card k goes on page (k + start - 1) / c + 1. None when
// the block is a label or the range holds no page with QSOs on it.
QsoSpan PrintedQsos(const CardTemplate& card, const QsoList& qsos, int from, int to, int start = 1);

// The card, counted from 0 among the list's cards, that page `page` draws at point (x, y) of the
// page (hundredths of an inch from its top-left corner, y upward); nothing where the page has no
// card with QSOs. Where cards overlap, the one drawn last, which is on top.
std::optional<std::int64_t> CardAt(const CardTemplate& card, const QsoList& qsos, int page, int x,
                                   int y, int start = 1);

// Before printing or preview: the number of pages, after the label warning when it is due.
int OnPreparePrinting(const CardTemplate& card, const QsoList& qsos, MessageSink& messages,
                      int start = 1);

// Draws page `page` of printing `qsos` on cards of `card` with its wallpaper and pictures from
// `resources`, the QSO values in `qsoStyle`, page 1 from card place `start` on, every card moved by
// `offset` (a printer's calibration). Screen, printer, preview and files all draw their pages here.
void DrawPage(Surface& surface, const CardTemplate& card, const CardResources& resources,
              const QsoList& qsos, const TextStyle& qsoStyle, int page, int start = 1,
              PrintOffset offset = {});

}  // namespace carteo
