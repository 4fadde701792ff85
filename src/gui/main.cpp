/*
 * Runs a batch command when the arguments ask for one, else opens the window.
 */
#include "app/batch.h"
#include "app/window_program.h"

int main(int argc, char** argv) {
  if (auto status = carteo::RunBatch(argc, argv, carteo::RunFileCommand)) return *status;
  return carteo::StartWindowProgram(argc, argv);
}
