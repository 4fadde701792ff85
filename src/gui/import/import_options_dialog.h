#pragma once
// The "Import Options" dialog on screen, which an ADIF import shows before its file dialog.

#include "dialogs/property_dialog.h"
#include "formats/import_options.h"

namespace carteo {

class ImportOptionsDialog : public PropertyDialogFields<ImportOptionsField> {
  Q_OBJECT

 public:
  ImportOptionsDialog(QWidget* parent, const ImportOptions& initial, Settings& settings,
                      MessageSink& messages);

  // The values the dialog ends with: after OK those of the controls; after Cancel those it was
  // given, but for the QSL-sent choice, which a click on its radio button sets at once.
  const ImportOptions& options() const { return options_; }

 protected:
  std::optional<Refusal<ImportOptionsField>> SaveFields() override;

 private:
  ImportOptionsControls ReadControls();
  void ApplyEnablingRules();

  ImportOptions options_;
};

}  // namespace carteo
