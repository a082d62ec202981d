// oxcui-host: the stand-in host program. It lists, opens, drives and renders the library's
// editor views on stand-in filters. Each command lives in its own file (see CommandLine.cpp).
#include <iostream>

#include "Command.hpp"

int main(int argc, char** argv) {
    return oxcuihost::RunHostProgram(argc, argv, std::cout, std::cerr);
}
