// check-content [RESOURCE_FOLDER]: prints every fault in the content, and fails when there is one.

#include <cstdlib>

#include "check-content/Checks.h"
#include "engine/base/Files.h"

int main(int argc, char** argv) {
    try {
        const ms::Files files(argc > 1 ? ms::Path(argv[1]) : ms::defaultResourceDir(), {});
        const auto faults = ms::check::checkContent(ms::Database::load(files), ms::check::Resources::load(files));
        for (const ms::check::Fault& fault : faults) fmt::print("{}\n", fault.text());
        fmt::print("content: {} faults\n", faults.size());
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
