#include "app/application.h"

int main(int argc, char** argv) {
  return lumora::runApplication(argc, argv);
}
