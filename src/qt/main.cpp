#include <QtQml/QQmlExtensionPlugin>

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "qt/app.h"

Q_IMPORT_QML_PLUGIN(ChestboundPlugin)

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // A game left open for hours: two malloc arenas, not one per thread that ever allocated (each
  // keeps what its thread freed), and blocks from 128 KiB (pictures, conversions) in their own
  // mappings, handed back when freed. A fixed threshold ends glibc's rising one, which after the
  // first large free puts pictures in the arenas. A setting in the environment wins.
  if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
  if (!std::getenv("MALLOC_MMAP_THRESHOLD_")) mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  return qtfront::run(argc, argv);
}
