// The program's entry point.
#include "app/application.h"
#include "platform/heap.h"

int main(int argc, char** argv) {
  lumora::keepFreedMemoryForReuse();
  return lumora::runApplication(argc, argv);
}
