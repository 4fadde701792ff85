#pragma once
// What one editing command did to a document's card: the card as it was before the command and
// as the command left it, so the change can be taken back and made again.

#include "formats/card_document.h"
#include "model/card_template.h"

namespace carteo {

class CardChange {
 public:
  // Takes the card as it is before the command runs.
  explicit CardChange(const CardDocument& doc) : before_(doc.card), after_(doc.card) {}

  // Takes the card as the command left it.
  void Finish(const CardDocument& doc) { after_ = doc.card; }

  // The card as it was before, or after, the command. The wallpaper and the pictures are read
  // again from their files when they differ from the ones the document shows.
  void Undo(CardDocument& doc) const { Restore(doc, before_); }
  void Redo(CardDocument& doc) const { Restore(doc, after_); }

  const CardTemplate& before() const { return before_; }
  const CardTemplate& after() const { return after_; }

 private:
  static void Restore(CardDocument& doc, const CardTemplate& card);

  CardTemplate before_;
  CardTemplate after_;
};

}  // namespace carteo
