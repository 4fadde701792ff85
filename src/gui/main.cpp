#include <QApplication>

#include "app/batch.h"

int main(int argc, char** argv) {
  if (auto status = carteo::RunBatch(argc, argv)) return *status;
  QApplication qapp(argc, argv);
  return 0;
}
