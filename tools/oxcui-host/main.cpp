// oxcui-host: the stand-in host program. Commands are added as the library grows.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "list") != 0) {
        std::fprintf(stderr, "usage: oxcui-host list\n");
        return 2;
    }
    return 0;
}
