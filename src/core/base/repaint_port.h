#pragma once
// After the QSO list has changed, the active document window (the main window while no document is
// open) is repainted, so the card view shows the list as it now is.

namespace carteo {

class RepaintPort {
 public:
  virtual ~RepaintPort() = default;
  virtual void RepaintActiveView() = 0;
};

}  // namespace carteo
