#pragma once
// The program's pictures and manual are compiled into the GUI library; a static library's
// resources must be registered before the first use.

namespace carteo {

void InitResources();

}  // namespace carteo
