#pragma once
// Cards as pictures: one picture file a card, drawn as printing draws it, and an e-mail beside
// each picture whose card has an address.

#include <QString>
#include <QStringList>
#include <optional>

#include "formats/card_document.h"
#include "model/qso_list.h"
#include "render/card_pictures.h"

namespace carteo {

struct CardPictureExport {
  int cards = 0;
  int mails = 0;
  // The pictures of cards without an address, with --eml.
  QStringList withoutAddress;
};

// Writes the cards of `qsos` into the folder `dir` (made when missing) as `options` asks: all the
// files, replacing earlier ones of the same names, or, when one can't be drawn, encoded within
// the size bound or written, none, with the reason in `error`. Nothing without QSOs.
std::optional<CardPictureExport> ExportCardPictures(const CardDocument& doc, const QsoList& qsos,
                                                    const TextStyle& qsoStyle,
                                                    const CardPictureOptions& options,
                                                    const QString& dir, QString* error);

}  // namespace carteo
