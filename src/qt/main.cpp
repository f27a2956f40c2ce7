#include "qt/app.h"

int main(int argc, char** argv) { return qtfront::run(argc, argv); }
