/*
 * Hands the command-line arguments, without the program name, to soundgen::run.
 */
#include <iostream>
#include <string>
#include <vector>

#include "clips.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return soundgen::run(args, std::cout, std::cerr);
}
