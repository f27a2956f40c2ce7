/*
 * Hands the arguments to sim::run and exits with its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "sim.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return sim::run(args, std::cout, std::cerr);
}
