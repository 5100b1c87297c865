// Stands in for the updater program: writes the arguments it was started
// with, one a line, and then the file named after --check-result, to the
// file that QUILLSPAN_RECORD_ARGS names.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

int main(int argc, char **argv)
{
    const char *out = std::getenv("QUILLSPAN_RECORD_ARGS");
    if (!out)
        return 2;
    std::ostringstream text;
    const char *handedOver = nullptr;
    for (int i = 1; i < argc; ++i) {
        text << argv[i] << '\n';
        if (std::strcmp(argv[i], "--check-result") == 0 && i + 1 < argc)
            handedOver = argv[i + 1];
    }
    text << "--\n";
    if (handedOver) {
        std::ifstream in(handedOver);
        text << in.rdbuf();
    }
    // Written whole under a temporary name, so the test never reads half of it.
    const std::string partial = std::string(out) + ".part";
    {
        std::ofstream file(partial);
        file << text.str();
    }
    return std::rename(partial.c_str(), out) == 0 ? 0 : 1;
}
